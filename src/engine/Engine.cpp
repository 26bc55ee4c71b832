/*
 * Runs the game frame by frame and owns its scenes and services. A frame delivers mail, swaps in a
 * scene that is due and starts new components; then come fixed steps, updates, routines and
 * tweens. Nodes in `destroyed_` are freed last, after the frame's callbacks have run.
 */
#include "engine/Engine.h"

#include <atomic>

#include "engine/EngineComponents.h"
#include "engine/Mailbox.h"
#include "engine/SceneLoad.h"
#include "engine/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/ui/WidgetEvents.h"

namespace vantor {

Engine::Engine(EngineDef def)
    : def_(std::move(def)),
      random_(def_.seed),
      resources_(def_.resourceFolder),
      templates_(std::make_unique<Templates>(resources_)),
      mailbox_(std::make_shared<Mailbox>()),
      persistent_(std::make_unique<Node>(*this, "Persistent")),
      scene_(std::make_unique<Node>(*this, "Empty")) {
    persistent_->setActive(true);
    scene_->setActive(true);
    addEngineComponents(*templates_);
}

Engine::~Engine() {
    // Routines go first, while the nodes and services they may use still exist.
    scheduler_.clear();
    destroyed_.clear();
    scene_.reset();
    persistent_.reset();
    while (!ownedServices_.empty()) ownedServices_.pop_back();
}

void Engine::runFrame(Seconds elapsed) {
    clock_.beginFrame(elapsed);
    input_.beginFrame();
    mailbox_->deliver();
    // Emptied before the call, so a load requested while the new scene wakes is kept for a later
    // frame.
    if (sceneLoad_ && sceneLoad_->isDue()) activate(*std::exchange(sceneLoad_, nullptr));
    startArrivals();

    while (clock_.nextFixedStep()) {
        fixedUpdates_.forEach([](Component& component) { component.fixedUpdate(); });
        if (auto* physics = find<Physics>()) physics->step();
    }

    get<WidgetEvents>().deliver();
    rootUpdates_.forEach([](Component& component) { component.update(); });
    updates_.forEach([](Component& component) { component.update(); });
    scheduler_.resumeTimed();
    tweens_.advance();
    scheduler_.resumeAtEndOfFrame();
    freeDestroyed();
}

void Engine::freeDestroyed() {
    const auto* physics = find<Physics>();
    // A trigger that it overlapped hears it leave in the next step, which names it, so it lasts until then.
    auto kept = destroyed_.begin();
    // Swaps the nodes to keep to the front: of A, B, C with only C awaited, the order becomes C,
    // B, A and the last two are freed.
    for (std::unique_ptr<Node>& node : destroyed_) {
        if (physics && physics->awaitsExitOf(*node)) std::swap(*kept++, node);
    }
    destroyed_.erase(kept, destroyed_.end());
}

void Engine::loadScene(const std::string& name) {
    if (onLoadScene) onLoadScene(name);
    SceneLoad load(resources_, name, false);
    activate(load);
}

std::shared_ptr<SceneLoad> Engine::loadSceneInBackground(const std::string& name) {
    if (onLoadScene) onLoadScene(name);
    return sceneLoad_ = std::make_shared<SceneLoad>(resources_, name, def_.loadsInBackground);
}

void Engine::reportFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) != hasFocus)
        mailbox_->post([this, hasFocus] { deliverFocus(hasFocus); });
}

// Numbers are shared by all engines in the process, hence the atomic counter.
std::size_t Engine::newSlot() {
    static std::atomic<std::size_t> count;
    return count++;
}

void Engine::setService(std::size_t slot, void* service, std::shared_ptr<void> ownership) {
    // The gaps that this opens are null, which `find` reports as a service not yet used.
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = service;
    if (ownership) ownedServices_.push_back(std::move(ownership));
}

Roster<Component>& Engine::updatesOf(const Component& component) {
    return component.node().parent() ? updates_ : rootUpdates_;
}

void Engine::activate(SceneLoad& load) {
    // Finished before the old scene is touched, so an exception here leaves that scene running.
    const Blueprint& blueprint = load.finish();
    scene_->setActive(false);
    destroyed_.push_back(std::exchange(scene_, std::make_unique<Node>(*this, load.name())));
    sceneName_ = load.name();
    templates_->build(*scene_, blueprint);
    // Only now, so that no component wakes in a half-built scene.
    scene_->setActive(true);
}

// Passes repeat until one meets no arrivals.
void Engine::startArrivals() {
    // What a start brings to life starts in this frame too, so a new scene is whole before it is drawn.
    for (bool any = true; std::exchange(any, false);) {
        arrivals_.forEach([&](Component& component) {
            any = true;
            arrivals_.remove(component);
            // Joins the lists before `started`, because a component that disables itself there is
            // taken off them by `sync`; added afterwards, it would stay on.
            if (component.hasUpdate_) updatesOf(component).add(component);
            if (component.hasFixedUpdate_) fixedUpdates_.add(component);
            if (!std::exchange(component.hasStarted_, true)) component.started();
        });
    }
}

void Engine::deliverFocus(bool hasFocus) {
    // Collected first, so that listeners may change the tree; each is checked again before its
    // call, as an earlier one may have switched it off.
    std::vector<Component*> listeners;
    for (Node* root : {persistent_.get(), scene_.get()}) {
        root->forEach([&](Node& node) {
            for (const auto& component : node.components()) {
                if (component->isLive()) listeners.push_back(component.get());
            }
        });
    }
    for (Component* listener : listeners) {
        if (listener->isLive()) listener->focusChanged(hasFocus);
    }
}

}  // namespace vantor
