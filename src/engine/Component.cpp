/*
 * Keeps a component's hooks and its places on the engine's lists in line with its node and its
 * switch. `sync` compares the wanted state with `isLive_` and acts only on a difference.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace vantor {

Component::~Component() {
    if (!engine_) return;
    leaveRosters();
    stopRoutines();
}

void Component::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    sync();
}

RoutineId Component::start(Routine routine) {
    if (!node_->isActive()) return RoutineId::None;
    mayHaveRoutines_ = true;
    return engine_->scheduler_.start(*this, std::move(routine));
}

void Component::stop(RoutineId routine) {
    engine_->scheduler_.stop(routine);
}

void Component::stopRoutines() {
    if (std::exchange(mayHaveRoutines_, false)) engine_->scheduler_.stopAll(*this);
}

const Handler* Component::findHandler(std::string_view name) const {
    const auto found = std::ranges::find(handlers_, name, &NamedHandler::name);
    return found == handlers_.end() ? nullptr : &found->handler;
}

void Component::update() {
    // Reached only without an override: the first call takes the component off the list.
    stopUpdates();
}

void Component::stopUpdates() {
    hasUpdate_ = false;
    engine_->updatesOf(*this).remove(*this);
}

void Component::fixedUpdate() {
    hasFixedUpdate_ = false;
    engine_->fixedUpdates_.remove(*this);
}

void Component::sync() {
    // Depends on the node alone, so a disabled component wakes too.
    if (node_->isActive() && !std::exchange(isAwake_, true)) awake();

    if (isLive_ == (isEnabled_ && node_->isActive())) return;
    // Flipped before the hooks, so one that calls `setEnabled` re-enters `sync` with the state up
    // to date.
    isLive_ = !isLive_;
    if (isLive_) {
        // A component that has started before passes through here again only to resume its
        // updates; `started` is not repeated.
        if (!hasStarted_ || hasUpdate_) engine_->arrivals_.add(*this);
        if (hasStarted_ && hasFixedUpdate_) engine_->fixedUpdates_.add(*this);
        activated();
    } else {
        leaveRosters();
        deactivated();
    }
}

void Component::leaveRosters() {
    engine_->arrivals_.remove(*this);
    engine_->updatesOf(*this).remove(*this);
    engine_->fixedUpdates_.remove(*this);
}

}  // namespace vantor
