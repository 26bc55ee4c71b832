#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Roster.h"
#include "engine/Scheduler.h"
#include "engine/Tweens.h"

namespace vantor {

class Mailbox;
class SceneLoad;
class Templates;

/// What the game sees of its window, and asks of it.
struct Screen {
    /// In pixels.
    int width = 1280;
    int height = 720;
    bool keepAwake = false;
    /// A text for the window to put on the clipboard.
    std::optional<std::string> textToCopy;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float aspect() const { return size().x / size().y; }

    /// Takes a window's size, but gets no narrower than 4:3, where the layouts run out of room. A taller
    /// window has bars above and below.
    void follow(int windowWidth, int windowHeight) {
        width = windowWidth;
        height = std::min(windowHeight, std::max(1, windowWidth * 3 / 4));
    }
};

struct EngineDef {
    std::string resourceFolder = Resources::defaultFolder();
    Screen screen;
    std::uint64_t seed = 0;
    /// The calendar's time.
    std::function<std::chrono::system_clock::time_point()> wallClock = [] {
        return std::chrono::system_clock::now();
    };
    /// Loads scenes on another thread. Off, a load takes the same frames in every run.
    bool loadsInBackground = false;
};

/// Owns all state of a running game: the scene, the clock and every service.
class Engine {
public:
    explicit Engine(EngineDef def = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, all but its drawing.
    void runFrame(Seconds elapsed);

    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    Screen& screen() { return def_.screen; }
    Random& random() { return random_; }
    Tweens& tweens() { return tweens_; }
    const Resources& resources() const { return resources_; }
    Templates& templates() { return *templates_; }
    std::chrono::system_clock::time_point wallTime() const { return def_.wallClock(); }
    /// Shared, so that a thread may outlive the engine; what it posts then is dropped.
    const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }

    // Scenes

    /// The root of the current scene; before the first is loaded, an empty one.
    Node& scene() const { return *scene_; }
    /// Replaces the scene with "Scenes/NAME" at once. From within a frame, use `loadSceneInBackground`.
    void loadScene(const std::string& name);
    /// The scene takes over at the start of the frame after its activation is allowed.
    std::shared_ptr<SceneLoad> loadSceneInBackground(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    /// Hears of each load of a scene as it begins, by the scene's name.
    std::function<void(const std::string&)> onLoadScene;
    /// The parent of the nodes that outlast scenes.
    Node& persistent() const { return *persistent_; }

    // Services

    /// The one `T` of this engine, made on first use: a component on a persistent node named after its class,
    /// anything else from the engine or from nothing. Services end after all nodes, the latest first.
    template <class T>
    T& get() {
        if (T* service = find<T>()) return *service;
        if constexpr (std::is_base_of_v<Component, T>) {
            Node& holder = persistent_->addChild(className(typeid(T)), false);
            T& service = holder.add<T>();
            setService(slotOf<T>(), &service, nullptr);
            holder.setActive(true);
            return service;
        } else if constexpr (std::is_constructible_v<T, Engine&> && !std::is_aggregate_v<T>) {
            return provide(std::make_shared<T>(*this));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return provide(std::make_shared<T>());
        } else {
            throw std::logic_error(className(typeid(T)) + " was not provided");
        }
    }

    /// Hands over a service that has to be made outside; name `T` to provide it as its base class.
    template <class T>
    T& provide(std::shared_ptr<T> service) {
        setService(slotOf<T>(), service.get(), service);
        return *service;
    }

    /// The service, or null when nobody has used it yet.
    template <class T>
    T* find() const {
        const std::size_t slot = slotOf<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }

    // The world outside

    /// Live components hear of a change at the start of the next frame.
    void reportFocus(bool hasFocus);

    /// Asks whoever runs the frames to end the app in order.
    void quit() { isQuitting_ = true; }
    bool isQuitting() const { return isQuitting_; }

    /// Held by whatever waits for the real world (a request, a match), which a simulated clock must not
    /// outrun.
    std::shared_ptr<const void> holdRealTime() const { return realTimeHold_; }
    bool needsRealTime() const { return realTimeHold_.use_count() > 1; }

private:
    friend class Component;
    friend class Node;

    static std::size_t newSlot();
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = newSlot();
        return slot;
    }
    void setService(std::size_t slot, void* service, std::shared_ptr<void> ownership);

    Roster<Component>& updatesOf(const Component& component);
    void activate(SceneLoad& load);
    void startArrivals();
    void deliverFocus(bool hasFocus);
    void freeDestroyed();

    EngineDef def_;
    Clock clock_;
    Input input_;
    Random random_;
    Resources resources_;
    Scheduler scheduler_{clock_};
    Tweens tweens_{clock_};
    std::unique_ptr<Templates> templates_;
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<const void> realTimeHold_ = std::make_shared<char>();

    /// Components that turned live since the last frame began.
    Roster<Component> arrivals_{&Component::arrivalPlace_};
    Roster<Component> rootUpdates_{&Component::updatePlace_};
    Roster<Component> updates_{&Component::updatePlace_};
    Roster<Component> fixedUpdates_{&Component::fixedUpdatePlace_};

    std::vector<void*> services_;
    std::vector<std::shared_ptr<void>> ownedServices_;

    std::unique_ptr<Node> persistent_;
    std::unique_ptr<Node> scene_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    std::string sceneName_;
    std::shared_ptr<SceneLoad> sceneLoad_;
    bool hasFocus_ = true;
    bool isQuitting_ = false;
};

}  // namespace vantor
