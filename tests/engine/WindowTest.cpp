/*
 * Runs the window's loop without a display or a speaker, feeds it SDL events and checks what the
 * engine makes of them. run() calls one step after each frame, so the events that a step pushes
 * are handled in the next frame and checked by the step that follows.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "support/Paths.h"

namespace vantor {
namespace {

struct WindowTest : testing::Test {
    WindowTest() {
        // The override priority beats environment variables that name another driver. The drivers
        // have to be chosen before SDL opens its devices.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        // The disk driver writes the samples to this file instead of playing them.
        SDL_setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), true);
    }

    /// Takes one step after each frame, and closes the window after the last.
    void run(const WindowDef& def, const std::vector<std::function<void()>>& steps) {
        std::size_t next = 0;
        // With no step left, the quit event ends the loop. The check after it catches a loop that
        // ended before its last step.
        Window(def).run(engine, [&] { next < steps.size() ? steps[next++]() : push({.type = SDL_QUIT}); });
        EXPECT_EQ(next, steps.size());
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushKey(SDL_Keycode key) { push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }
    static void pushWindowEvent(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    test::TempFolder folder;
    Engine engine;
    Input& input = engine.input();
};

struct FocusListener : Component {
    void focusChanged(bool hasFocus) override { changes.push_back(hasFocus); }
    std::vector<bool> changes;
};

TEST_F(WindowTest, RepeatsAreNoPressesAndOnlyMinimisingTakesTheAppsFocus) {
    const auto& listener = engine.scene().add<FocusListener>();
    run({.width = 320, .height = 180},
        {[] { pushKey(SDLK_KP_ENTER); },
         [&] {
             EXPECT_TRUE(input.wasPressed(Key::Enter));
             // A second key down without a key up between them is a repeat.
             pushKey(SDLK_KP_ENTER);
         },
         [&] {
             EXPECT_TRUE(input.wasTyped(Key::Enter) && !input.wasPressed(Key::Enter));
             pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
         },
         [&] {
             // Losing the keyboard lets go of the held key, but the listener hears nothing until
             // the window is minimised.
             EXPECT_FALSE(input.isHeld(Key::Enter));
             EXPECT_TRUE(listener.changes.empty());
             pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
         },
         [] { pushWindowEvent(SDL_WINDOWEVENT_RESTORED); }});
    EXPECT_EQ(listener.changes, (std::vector{false, true}));
}

TEST_F(WindowTest, ThePointerIsInTheScreensPixelsBetweenTheBars) {
    run({.width = 320, .height = 380}, {[] {
                                            push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                                                             .button = SDL_BUTTON_LEFT,
                                                             .state = SDL_PRESSED,
                                                             .x = 80,
                                                             .y = 110}});
                                        },
                                        [&] {
                                            EXPECT_TRUE(input.wasPressed(Key::PrimaryButton));
                                            // A screen of 1280 by 720 fits a window 320 wide at a
                                            // quarter of its size, 180 high, which leaves bars of
                                            // (380 - 180) / 2 = 100. So x is 80 * 4 = 320 and y is
                                            // (110 - 100) * 4 = 40.
                                            EXPECT_EQ(input.pointer(), (Vec2{320, 40}));
                                            EXPECT_EQ(engine.screen().size(), (Vec2{1280, 720}));
                                        }});
}

TEST_F(WindowTest, GrantsWhatTheGameAsksOfTheScreen) {
    engine.screen().textToCopy = "별";
    engine.screen().keepAwake = true;
    run({.width = 320, .height = 380, .screenFollowsWindow = true}, {[&] {
            EXPECT_EQ(engine.screen().size(), (Vec2{320, 240})) << "no narrower than 4:3";
            EXPECT_FALSE(SDL_IsScreenSaverEnabled());
            // SDL allocates the text, and the caller has to give it back with SDL_free.
            const std::unique_ptr<char, decltype(&SDL_free)> copied(SDL_GetClipboardText(), SDL_free);
            EXPECT_STREQ(copied.get(), "별");
        }});
}

TEST_F(WindowTest, AVoiceReachesTheDeviceAndTheLoopNeverSpins) {
    Audio& audio = engine.get<Audio>();
    const auto voice = audio.addVoice("Sound/sn1");
    // Silence is written as zero bytes, so another value means that the voice was heard.
    const auto isHeard = [&] { return folder.read("heard").find_first_not_of('\0') != std::string::npos; };
    const auto start = std::chrono::steady_clock::now();
    Window({.width = 320, .height = 180}).run(engine, [&] {
        if (!audio.isPlaying(voice)) audio.play(voice);
        const auto frame = engine.clock().frame();
        // At least 11 frames give the time check below something to measure, and the limit of 1000
        // ends the run if nothing is heard.
        if (frame > 1000 || (frame > 10 && isHeard())) engine.quit();
    });
    EXPECT_TRUE(isHeard());
    // More than 10 ms a frame on average shows that the loop waits between frames.
    EXPECT_GT(std::chrono::steady_clock::now() - start, engine.clock().frame() * 10ms);
}

}  // namespace
}  // namespace vantor
