#pragma once

#include <map>
#include <set>

#include "engine/ui/TouchBox.h"
#include "support/Game.h"

namespace vantor::test {

/// A player who acts at random, with nothing but the pointer, the keys and the window.
class Monkey {
public:
    /// A patient monkey lets each reply arrive before the next frame, so that a seed gives the same run
    /// however busy the machine is. An impatient one acts while requests are under way.
    Monkey(Game& game, std::uint64_t seed, bool isPatient)
        : game_(game), random_(seed), isPatient_(isPatient) {}

    /// Does one thing, and lets a few frames pass. Starts the game again if that ended it.
    void act();
    /// Tries the back key and the buttons in sight until the lobby can be used.
    [[nodiscard]] bool findsTheLobby();

    /// Runs after each frame.
    std::function<void()> meanwhile;
    /// The names of all screens and dialogs that have shown.
    std::set<std::string> seen;

private:
    /// A row of like buttons goes under one name.
    using Buttons = std::map<std::string, std::vector<const TouchBox*>>;

    Buttons buttonsOnScreen();
    Vec2 anywhere();
    void clickAButton();
    void click(Vec2 pixels, Key button = Key::PrimaryButton);
    void drag();
    void press(Key key);
    void resize();
    void haveLuck();
    void frames(int count, Seconds each = 1s / 60.0);
    void awaitReplies();

    Input& input() { return game_.engine().input(); }
    template <class List>
    const auto& oneOf(const List& list) {
        return *std::next(std::begin(list), random_.below(static_cast<int>(std::size(list))));
    }

    Game& game_;
    Random random_;
    bool isPatient_;
    std::map<std::string, int> clickCounts_;
};

}  // namespace vantor::test
