/*
 * Opens an SDL window and drives an engine in it. System holds the library, window and renderer
 * for as long as the Window lives, while a Session exists for one call of run. Each frame passes
 * SDL's events to the engine's input, updates focus and screen size, runs the engine, carries out
 * what it asked of the desktop, and draws unless minimised. Slow work, such as opening the
 * loudspeakers and painting the icon, starts after the first frame.
 */
#include "engine/Window.h"

#include <future>

#include "engine/Engine.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpritePainter.h"
#include "engine/draw/Sprites.h"
#include "engine/draw/Typesetter.h"
#include "engine/window/BestRenderer.h"
#include "engine/window/Keys.h"
#include "engine/window/Pacer.h"
#include "engine/window/Speakers.h"

namespace vantor {
namespace {

constexpr int iconSide = 128;
constexpr int smallestWidth = 320;
constexpr int smallestHeight = 180;
constexpr int usualRefreshRate = 60;
constexpr Seconds minimisedPeriod = 50ms;

struct Video {
    Video() {
        // The hints come before SDL_Init because the video subsystem reads the screensaver one as
        // it starts. The last hint lets the click that focuses the window also count as a click in
        // the game.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
        // SDL falls back on a driver that shows nothing, which is of use only to whoever asked for it.
        if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
            !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // A constructor that throws gets no destructor call, so SDL has to be shut down here.
            SDL_Quit();
            throw std::runtime_error("Cannot open a window: there is no display");
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SDL_Window* createWindow(const WindowDef& def) {
    const auto create = [&](Uint32 flags) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (def.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        return SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                def.height, flags);
    };
    // Without the flag, an OpenGL renderer would have to make the window a second time.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    // If the first attempt fails, the second does without OpenGL, so a machine that lacks it can
    // still get a window.
    return required(window ? window : create(0), "open a window");
}

}  // namespace

// The order of the members matters: SDL starts before the window is made, and destruction runs
// backwards, from renderer to window to SDL. If a later step throws, the members already built are
// released in that same order.
struct Window::System {
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;

    explicit System(const WindowDef& def) : window(createWindow(def)) {
        // A window defined smaller than the limits keeps its own size as the minimum: a width of
        // 200 gives 200, one of 1280 gives 320.
        SDL_SetWindowMinimumSize(window.get(), std::min(def.width, smallestWidth),
                                 std::min(def.height, smallestHeight));
        renderer = createBestRenderer(window.get());
        required(renderer.get(), "draw in the window");
    }
};

/// One engine's time in the window.
class Window::Session {
public:
    Session(const WindowDef& def, System& system, Engine& engine)
        : def_(def),
          window_(system.window.get()),
          target_{system.renderer.get()},
          engine_(engine),
          renderer_(engine, target_) {}

    // This body runs before the members are destroyed, so the audio loses its output first. If
    // `speakers_` is still pending, its destructor then waits for openSpeakers to return.
    ~Session() { engine_.get<Audio>().setOutput(nullptr); }

    void runFrame(Seconds elapsed) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        engine_.reportFocus(!isMinimised_);
        if (const Vec2 size = target_.size(); def_.screenFollowsWindow && size.x > 0 && size.y > 0) {
            engine_.screen().follow(toInt(size.x), toInt(size.y));
        }
        // Polls without blocking the frame. The future is invalid before finishOpening, and again
        // once get has taken the result, so the output is handed over once.
        if (speakers_.valid() && speakers_.wait_for(0s) == std::future_status::ready)
            engine_.get<Audio>().setOutput(speakers_.get());

        engine_.runFrame(elapsed);
        grantWishes();
        if (isMinimised_) return;
        renderer_.draw();
        SDL_RenderPresent(target_.renderer);
    }

    /// What the first picture should not wait for.
    void finishOpening() {
        engine_.get<Typesetter>().preload();
        speakers_ = std::async(std::launch::async, openSpeakers);
        const SpriteInfo* sprite = engine_.get<Sprites>().find(def_.icon);
        if (!sprite) return;
        const Picture icon = paintSprite(engine_, *sprite, iconSide, iconSide);
        const Handle<SDL_Surface, SDL_FreeSurface> surface(
            required(SDL_CreateRGBSurfaceWithFormat(0, iconSide, iconSide, 32, SDL_PIXELFORMAT_ARGB8888),
                     "make the icon"));
        // One copy fills the whole surface because its rows have no padding: 128 pixels of 4 bytes
        // make 512 bytes. SDL keeps its own copy of the icon, so the surface can be freed on
        // return.
        std::ranges::copy(icon.pixels(), static_cast<Picture::Pixel*>(surface->pixels));
        SDL_SetWindowIcon(window_, surface.get());
    }

    // The time one frame should take: 50 ms when minimised, otherwise one refresh of the display
    // the window is on. If the query fails, `mode` stays zero and 60 Hz is assumed.
    Seconds period() const {
        if (isMinimised_) return minimisedPeriod;
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
        return Seconds(1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate));
    }

private:
    void handle(const SDL_Event& event) {
        Input& input = engine_.input();
        switch (event.type) {
        case SDL_QUIT: return engine_.quit();
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_TEXTINPUT: return input.reportText(event.text.text);
        case SDL_MOUSEMOTION: return reportPointer(event.motion.x, event.motion.y);
        // Both wheel axes become one value, in which scrolling right counts like scrolling down.
        case SDL_MOUSEWHEEL: return input.reportWheel(event.wheel.preciseY - event.wheel.preciseX);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym)) input.reportKey(*key, event.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handle(event.button);
        default: return;
        }
    }

    void handle(const SDL_MouseButtonEvent& event) {
        // The position goes first, so that the press is reported with the pointer already where it
        // happened.
        reportPointer(event.x, event.y);
        const bool isDown = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_LEFT) engine_.input().reportKey(Key::PrimaryButton, isDown);
        if (event.button == SDL_BUTTON_RIGHT) engine_.input().reportKey(Key::SecondaryButton, isDown);
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised_ = true; return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimised_ = false; return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Their releases will go to another window.
            for (int key = 0; key < static_cast<int>(Key::Count); ++key)
                engine_.input().reportKey(static_cast<Key>(key), false);
            return;
        case SDL_WINDOWEVENT_LEAVE:
            // During a drag the pointer keeps its last position. Otherwise it moves to a point
            // outside the screen, so that nothing stays under it.
            if (!engine_.input().isHeld(Key::PrimaryButton)) engine_.input().reportPointer({-1, -1});
            return;
        default: return;
        }
    }

    /// From the window's points, which on a dense display are several pixels each, to the screen's pixels.
    void reportPointer(int x, int y) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const Vec2 screen = engine_.screen().size();
        const Rect viewport = target_.viewport(screen);
        if (width == 0 || viewport.isEmpty()) return;
        // With a window 1280 points wide on a target of 2560 by 1440 pixels, x = 640 becomes pixel
        // 1280. If the viewport fills the target and the screen is 720 high, the factor 720 / 1440
        // turns that into 640 again.
        const Vec2 pixels = toVec2(x, y) * (target_.size().x / static_cast<float>(width));
        engine_.input().reportPointer((pixels - viewport.min) * (screen.y / viewport.size().y));
    }

    void grantWishes() {
        Screen& screen = engine_.screen();
        // Taking the text out of the screen leaves the request empty, so it is copied once and not
        // on every frame.
        if (const auto text = std::exchange(screen.textToCopy, std::nullopt))
            SDL_SetClipboardText(text->c_str());
        screen.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        // An input method would swallow the keys that steer.
        if (const bool edits = engine_.input().isEditingText();
            edits != (SDL_IsTextInputActive() == SDL_TRUE))
            edits ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    const WindowDef& def_;
    SDL_Window* window_;
    RenderTarget target_;
    Engine& engine_;
    Renderer renderer_;
    // Invalid until finishOpening starts the job, and again after runFrame has collected its
    // result.
    std::future<std::unique_ptr<AudioOutput>> speakers_;
    bool isMinimised_ = false;
};

// `system_` is built from the member, since the parameter has been moved from by then. This relies
// on `def_` being declared first.
Window::Window(WindowDef def) : def_(std::move(def)), system_(std::make_unique<System>(def_)) {}

// Defined here because the unique_ptr needs the complete System to delete it.
Window::~Window() = default;

// The session ends with the call but the window stays open, so another run can follow. An engine
// that is already quitting gets no frame.
void Window::run(Engine& engine, const std::function<void()>& afterEachFrame) {
    Session session(def_, *system_, engine);
    Pacer pacer;
    for (bool isFirst = true; !engine.isQuitting(); isFirst = false) {
        // The first frame has no predecessor to measure from, so it takes the nominal period as
        // its elapsed time.
        session.runFrame(isFirst ? session.period() : pacer.next(session.period()));
        if (afterEachFrame) afterEachFrame();
        if (isFirst) session.finishOpening();
    }
}

}  // namespace vantor
