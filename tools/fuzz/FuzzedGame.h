#pragma once

#include <memory>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace vantor::fuzz {

/// The real game in a folder of its own. Without a server, each request fails at once.
///
/// Starting a game takes longer than most inputs, so a target keeps one and puts it back between inputs:
/// `keepBaseline` once it stands in the lobby, and `returnToBaseline` after each input.
class FuzzedGame : private ScratchFolder, public Driver {
public:
    explicit FuzzedGame(std::string server = "none");
    ~FuzzedGame();

    using ScratchFolder::path;

    /// Plays the open stage for a moment: right, left, and a double tap.
    void steer();
    /// Puts the ball on the end flag, if there is one.
    void finishStage();
    /// Presses each button that can be reached, as a hurried player would: one that no dialog or loading
    /// overlay hides.
    void tryToClick(std::initializer_list<std::string_view> buttons);

    /// Far from every button. Under the pointer, each change of screen has the game look for the topmost
    /// button, which took nearly half of an input's time; the targets press buttons without it.
    void keepPointerAway();
    /// Settles in the lobby and takes what an input may change there: the player's record and ids, the
    /// tuning, the shop's values and the defaults that the override files replace. Keeps the pointer away.
    void keepBaseline();
    /// Lets the replies of this input arrive, leaves whatever screen, dialog or ad is showing for the lobby,
    /// and puts back what `keepBaseline` took, the random numbers and the time scale too, so that the next
    /// input plays as if it came first.
    void returnToBaseline();

private:
    struct Baseline;
    /// A dialog and the loading overlay hide everything beneath them.
    bool isCovered(const Node& node);
    void restoreValues();

    std::unique_ptr<Baseline> baseline_;
};

}  // namespace vantor::fuzz
