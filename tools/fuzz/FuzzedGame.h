#pragma once

#include <memory>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace vantor::fuzz {

/// The real game in a folder of its own. Without a server, each request fails at once.
///
/// Starting a game takes longer than most inputs, so a target that fuzzes no start-up keeps one and puts it
/// back between inputs: `keepBaseline` once it stands in the lobby, and `returnToBaseline` after each input.
/// A target that fuzzes the start-up has the game start afresh for each input instead, from the folder that
/// `keepFolder` took.
class FuzzedGame : private ScratchFolder, public Driver {
public:
    explicit FuzzedGame(std::string server = "none");
    ~FuzzedGame();

    using ScratchFolder::path;

    /// Plays the open stage for a moment: right, left, and a double tap.
    void steer();
    /// Puts the ball on the end flag, if there is one.
    void finishStage();
    /// Clicks each button that the pointer can reach, as a hurried player would, and lets what it started
    /// settle. The pointer then goes away again.
    void tryToClick(std::initializer_list<std::string_view> buttons);

    /// Far from every button. Under the pointer, each change of screen has the game look for the topmost
    /// button.
    void keepPointerAway();
    /// Settles in the lobby and takes what an input may change there: the player's record and ids, the
    /// tuning and the opponent's details, the shop's values and the defaults. Keeps the pointer away.
    void keepBaseline();
    /// Lets the replies of this input arrive, leaves whatever screen, dialog or ad is showing for the lobby,
    /// and puts back what `keepBaseline` took, the random numbers and the time scale too, so that the next
    /// input plays as if it came first.
    void returnToBaseline();

    /// Settles in the lobby once, so that the terms and the consent are answered, ends the game and keeps
    /// what it left in its folder, and the calendar.
    void keepFolder();
    /// Ends the game, and puts back its folder and its calendar as `keepFolder` kept them: the next call
    /// starts the game as a player would start it again.
    void startOver();

private:
    struct Baseline;
    void restoreValues();

    std::unique_ptr<Baseline> baseline_;
    std::unique_ptr<ScratchFolder> keptFolder_;
    std::chrono::system_clock::time_point keptDate_;
};

}  // namespace vantor::fuzz
