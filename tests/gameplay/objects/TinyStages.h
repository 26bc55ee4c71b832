#pragma once

#include <optional>

#include "support/Game.h"

namespace vantor::test {

using Rows = std::vector<std::string>;

/// A stage that is played with one key held, or none, until the time is up or the attempt is over.
struct TinyStage {
    std::string what;
    Rows rows;
    std::optional<Key> held;
    /// The play state at the end.
    std::string outcome = "PLAY";
    /// Where the objects stand at the end, unless this is empty.
    Rows after = {};
    Seconds time = 3s;
};

/// The objects in their present cells, in a picture of the size of `like`; of two in a cell, the higher kind.
inline Rows drawnStage(Game& game, const Rows& like, const Legend& legend) {
    Rows rows(like.size(), std::string(like.front().size(), '.'));
    auto objects = game.objects();
    std::ranges::sort(objects, {}, &ObjectState::kind);
    for (const ObjectState& object : objects) {
        if (object.y < 0 || object.y >= std::ssize(rows) || object.x < 0 || object.x >= std::ssize(rows[0]))
            continue;
        for (const auto& [letter, cell] : withPlainKinds(legend)) {
            if (cell.type == object.kind && cell.subType == object.subKind) rows[object.y][object.x] = letter;
        }
    }
    return rows;
}

/// Plays them all in one game, so that each also shows that pooled objects come back as new.
inline void expectOutcomes(const Legend& legend, const std::vector<TinyStage>& stages) {
    Game game;
    for (const TinyStage& stage : stages) {
        SCOPED_TRACE(stage.what);
        game.playRows(stage.rows, legend);
        if (stage.held) game.keyDown(*stage.held);
        std::ignore = game.runUntil([&] { return game.state().playState != "PLAY"; }, stage.time);
        EXPECT_EQ(game.outcome(), stage.outcome);
        if (!stage.after.empty()) {
            EXPECT_EQ(drawnStage(game, stage.after, legend), stage.after);
        }
        if (stage.held) game.keyUp(*stage.held);
    }
}

/// As `expectOutcomes`, with an empty row over each stage: a bounce off the second row would leave the map.
inline void expectOutcomesUnderSky(const Legend& legend, std::vector<TinyStage> stages) {
    for (TinyStage& stage : stages) {
        for (Rows* rows : {&stage.rows, &stage.after}) {
            if (!rows->empty()) rows->insert(rows->begin(), std::string(rows->front().size(), '.'));
        }
    }
    expectOutcomes(legend, stages);
}

}  // namespace vantor::test
