/*
 * Plays the game with random input and checks afterwards that the lobby can still be reached.
 * act() draws one weighted habit, which reports keys, pointer, text or window changes to the
 * input, and frames() then lets the game take them in, calls the meanwhile hook and notes which
 * screens show. Clicks go to targets gathered afresh from the scene, so they follow whatever
 * dialog is open. The draws share one generator seeded in the constructor, so an added, dropped or
 * reordered draw changes the whole run of a given seed.
 */
#include "Monkey.h"

#include <thread>

#include "editor/FrameMainGameTool.h"
#include "engine/Camera.h"
#include "engine/ui/WidgetEvents.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "platform/GameServices.h"
#include "services/MgrGPG.h"
#include "shell/RootBase.h"

namespace vantor::test {
namespace {

// The samples include a lone space, several scripts, markup and format signs, bytes that are not
// valid UTF-8 and a run of 300 letters.
const std::string texts[] = {
    "a", "Hills", " ", "한글", "%00/../?#", "{0}[-]<b>&", "\U0001F600", "\xff\xc3", std::string(300, 'W')};
constexpr std::pair<int, int> windowSizes[] = {{1280, 720}, {960, 720},  {1600, 720}, {760, 720},
                                               {480, 900},  {2400, 400}, {321, 241}};
// Zero stands here twice among six, so a third of the acts are followed by the next one without a
// frame of their own.
constexpr int pausesInFrames[] = {0, 0, 1, 2, 8, 20};
constexpr Seconds longFrame = 0.1s;

// Goes from the box's own space through the scene to window pixels, the unit that reportPointer()
// takes.
Vec2 middleOf(const TouchBox& box) {
    return Camera::current(box.engine())->toPixels(box.node().sceneTransform().apply(box.bounds().center()));
}

// Asks which widget would catch a pointer at the middle. A box whose middle lies under another
// widget counts as covered, even if its edge still shows.
bool isUncovered(const TouchBox& box) {
    return box.engine().get<WidgetEvents>().catcherAt(middleOf(box)) == &box;
}

}  // namespace

void Monkey::act() {
    const auto anyKey = [this] { return static_cast<Key>(random_.below(static_cast<int>(Key::Count))); };
    // The numbers are relative weights, not percentages. They add up to 209, so clickAButton()
    // gets 90 of 209 draws; a new habit needs no change to the others.
    const std::pair<int, std::function<void()>> habits[] = {
        {90, [&] { clickAButton(); }},
        {30, [&] { click(anywhere()); }},
        {4, [&] { click(anywhere(), Key::SecondaryButton); }},
        {10, [&] { drag(); }},
        {5, [&] { input().reportWheel(random_.between(-20, 20)); }},
        {6, [&] { press(Key::Escape); }},
        {5, [&] { press(Key::Enter); }},
        {6, [&] { press(anyKey()); }},
        {3, [&] { input().reportKey(anyKey(), true); }},
        {10, [&] { input().reportKey(random_.below(2) ? Key::Left : Key::Right, random_.below(2)); }},
        {10, [&] { input().reportText(oneOf(texts)); }},
        {3, [&] { resize(); }},
        {4, [&] { game_.engine().reportFocus(random_.below(3)); }},
        {8, [&] { frames(random_.below(30), longFrame); }},
        {15, [&] { haveLuck(); }},
    };
    int total = 0;
    for (const auto& [weight, habit] : habits) total += weight;
    int draw = random_.below(total);
    // Takes weights off the draw until it falls below zero. A draw of 100 becomes 10 after the
    // first habit and -20 after the second, so the second one runs. As the draw is less than the
    // total, some habit is always found and the result can be dereferenced.
    std::ranges::find_if(habits, [&](const auto& habit) { return (draw -= habit.first) < 0; })->second();

    // Without a frame between them, two things happen at once.
    frames(oneOf(pausesInFrames));
    // frames() runs nothing while the engine is quitting, so a game left in that state would stand
    // still for all later acts.
    if (game_.engine().isQuitting()) game_.stop();
}

bool Monkey::findsTheLobby() {
    // A habit may have reported a key as down without ever letting it go. Keys, focus and window
    // size are put back first, so that the search starts from a usable state.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) input().reportKey(Key(key), false);
    game_.engine().reportFocus(true);
    game_.resize(1280, 720);

    for (int attempt = 0; attempt < 300; ++attempt) {
        awaitReplies();
        frames(4, longFrame);
        const GameState state = game_.state();
        if (game_.engine().isQuitting()) {
            // Only the first scene and the lobby offer to end the game.
            if (state.scene != "Entry" && state.screen != "MainLobby") return false;
            game_.stop();
        } else if (state.screen == "MainLobby" &&
                   isUncovered(game_.findNode("button_mapEditor")->at<TouchBox>())) {
            // The lobby counts only when this button would catch a click itself. A dialog or
            // overlay above it still has to be closed by further attempts.
            return true;
        } else {
            // One attempt in three presses Escape and the others click, so a screen that ignores
            // one of the two can still be left by the other.
            random_.below(3) == 0 ? press(Key::Escape) : clickAButton();
        }
    }
    return false;
}

// The result points into the live scene, so it has to be used before another frame can change the
// nodes. clickAButton() therefore gathers it anew on each call.
Monkey::Buttons Monkey::buttonsOnScreen() {
    Engine& engine = game_.engine();
    Buttons buttons;
    engine.scene().forEach([&](const Node& node) {
        const TouchBox* box = node.isActive() ? node.get<TouchBox>() : nullptr;
        // Cutting the name at its first digit puts "item_0_0" and "item_1_1" both under "item_",
        // so a long list weighs no more in the draw than a single button. A name without digits
        // stays whole.
        if (box && Rect{{}, engine.screen().size()}.contains(middleOf(*box)))
            buttons[node.name().substr(0, node.name().find_first_of("0123456789"))].push_back(box);
    });
    return buttons;
}

/// Also just outside the window, where a held pointer can go.
Vec2 Monkey::anywhere() {
    return game_.engine().screen().size() *
           Vec2{random_.between(-0.02f, 1.02f), random_.between(-0.02f, 1.02f)};
}

void Monkey::clickAButton() {
    // Each pass either clicks and returns or drops one name, so the loop ends even if every button
    // is covered. In that case nothing is clicked.
    for (Buttons buttons = buttonsOnScreen(); !buttons.empty();) {
        // Curiosity gets further than pure chance.
        const std::string first = oneOf(buttons).first;
        // Both draws may give the same name. With three clicks on the first and one on the second,
        // the second is taken; a tie goes to the first.
        const std::string second = oneOf(buttons).first;
        const std::string& name = clickCounts_[first] <= clickCounts_[second] ? first : second;
        // Only one button of the row is tried. If that one is covered, the whole row is dropped
        // for this call.
        if (const TouchBox* button = oneOf(buttons[name]); isUncovered(*button)) {
            ++clickCounts_[name];
            return click(middleOf(*button));
        }
        buttons.erase(name);
    }
}

void Monkey::click(Vec2 pixels, Key button) {
    // The pointer has to move before the button goes down, or the press would land at the old
    // place.
    input().reportPointer(pixels);
    press(button);
}

void Monkey::drag() {
    input().reportKey(Key::PrimaryButton, true);
    // Visits two to five points, with one to three frames at each, while the button stays down.
    for (int points = 2 + random_.below(4); points > 0; --points) {
        input().reportPointer(anywhere());
        frames(1 + random_.below(3));
    }
    input().reportKey(Key::PrimaryButton, false);
}

void Monkey::press(Key key) {
    input().reportKey(key, true);
    // May be no frame at all, and then the key goes down and up within the same frame.
    frames(random_.below(3));
    input().reportKey(key, false);
}

void Monkey::resize() {
    const auto [width, height] = oneOf(windowSizes);
    game_.resize(width, height);
}

/// No monkey builds a map or steers through one, so now and then the editor simply holds both flags, or the
/// ball is at the end flag.
void Monkey::haveLuck() {
    if (game_.root().isShowing(FRAME_NAME::MainGameTool))
        game_.root().frame<FrameMainGameTool>()->setGridTextData(
            GridMapData(stageText({"", "", "", ".S.E", "####"})));

    // The ball is touched only while a stage is being played. With several end flags it ends up at
    // the last one listed.
    const MgrGamePlay& manager = game_.get<MgrGamePlay>();
    if (!game_.root().isShowing(FRAME_NAME::MainGamePlay) || !manager.isPlaying()) return;
    for (const ObjectState& object : game_.objects()) {
        if (object.kind == kindNumber(GAME_PLAY_OBJECT_TYPE::EndFlag))
            manager.ballObject->setPosition(object.position);
    }
}

void Monkey::frames(int count, Seconds each) {
    // Quitting is checked before each frame, so a frame that ends the game is the last one.
    for (; count > 0 && !game_.engine().isQuitting(); --count) {
        if (isPatient_) awaitReplies();
        game_.engine().runFrame(each);
        if (meanwhile) meanwhile();
    }
    // This runs once after the loop, even for a count of zero. A screen that comes and goes within
    // one call is not noted.
    if (const FrameBase* screen = game_.root().GetActiveMainFrame())
        seen.emplace(nameOf(screen->GetFrameName()));
    for (const FrameBase* dialog : game_.root().showingModals()) seen.emplace(nameOf(dialog->GetFrameName()));
}

/// No time passes in the game. Each wait ends by a request's own time limit at the latest.
void Monkey::awaitReplies() {
    Engine& engine = game_.engine();
    for (; engine.needsRealTime(); std::this_thread::sleep_for(200us)) {
        if (!engine.get<GameServices>().isRoomOpen()) continue;
        // An open room stays open, and it takes frames to enter.
        if (gameService(engine).State() != RoomState::Connecting) return;
        // A frame of zero length lets the room go on connecting without moving the game's clock.
        engine.runFrame(0s);
    }
}

}  // namespace vantor::test
