#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace vantor {

class Engine;
class Node;
class Properties;

/// What a handler is told: the widget that was used, or a number.
struct Message {
    Node* sender = nullptr;
    int number = 0;
};

using Handler = std::function<void(const Message&)>;

/// Behaviour on a node. Its constructor sets fields and offers handlers; it has no node or engine yet.
class Component : public Tracked {
public:
    virtual ~Component();

    Node& node() const { return *node_; }
    Engine& engine() const { return *engine_; }

    /// A disabled component gets no updates; its routines go on.
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active node.
    bool isLive() const { return isLive_; }

    /// Runs the routine up to its first wait. It ends when the node is deactivated, and on an inactive
    /// node it does not run at all.
    RoutineId start(Routine routine);
    void stop(RoutineId routine);
    void stopRoutines();

    /// The handler offered under that name, or null.
    const Handler* findHandler(std::string_view name) const;

protected:
    /// Takes the properties from a template. All its nodes and components exist by now, but none is awake.
    virtual void load(const Properties&) {}
    /// Once, inside the call that first makes the node active; parents wake before their children.
    virtual void awake() {}
    /// Each time the component turns live, and ceases to be. The engine's own end calls neither.
    virtual void activated() {}
    virtual void deactivated() {}
    /// Once, at the start of the frame after the component first turned live.
    virtual void started() {}
    /// The app gained or lost the focus.
    virtual void focusChanged(bool /*hasFocus*/) {}
    /// Code set the position of the node; only for the component that the node's `watchPosition` names.
    virtual void nodeMoved() {}

    /// Ends the calls of `update` for good, for a component that finds that it has nothing to do in them.
    void stopUpdates();

    /// Lets buttons and messages reach a method by name. It takes nothing, the sender (`Node&`) or the number
    /// (`int`); one that returns a routine is started.
    template <class Self, class Result, class... Argument>
    void offer(std::string_view name, Result (Self::*method)(Argument...)) {
        handlers_.push_back({name, [this, method]([[maybe_unused]] const Message& message) {
                                 auto& self = static_cast<Self&>(*this);
                                 if constexpr (std::is_same_v<Result, Routine>) {
                                     start((self.*method)(argumentOf<Argument>(message)...));
                                 } else {
                                     (self.*method)(argumentOf<Argument>(message)...);
                                 }
                             }});
    }

private:
    friend class Engine;
    friend class Node;
    friend class Templates;

    struct NamedHandler {
        std::string_view name;
        Handler handler;
    };

    template <class Argument>
    static Argument argumentOf(const Message& message) {
        if constexpr (std::is_same_v<Argument, int>) {
            return message.number;
        } else {
            return *message.sender;
        }
    }

    // Private, so that no override calls them: these take the component off the list for good.
    /// On every frame after the one in which the component turned live.
    virtual void update();
    /// On every fixed step, before the physics.
    virtual void fixedUpdate();

    /// Brings the component in line with its node and its switch, calling the hooks that are due.
    void sync();
    void leaveRosters();

    Node* node_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<NamedHandler> handlers_;
    int arrivalPlace_ = -1;
    int updatePlace_ = -1;
    int fixedUpdatePlace_ = -1;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isLive_ = false;
    bool hasStarted_ = false;
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
    bool mayHaveRoutines_ = false;
};

}  // namespace vantor
