#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace vantor {

/// The name of a class without its namespaces.
std::string className(const std::type_info& type);

/// A named place in a scene's tree, which owns its components and its children.
class Node : public Tracked {
public:
    Node(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    ~Node();

    Engine& engine() const { return engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// The names from the root down, joined by "/".
    std::string path() const;
    /// The file that the node was made from, for error messages.
    const std::string& source() const { return source_.empty() && parent_ ? parent_->source() : source_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag) { tag_ = tag; }

    // The tree

    Node* parent() const { return parent_; }
    /// Makes the node the parent's last child and keeps its local transform.
    void setParent(Node& parent);
    std::size_t childCount() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_[index]; }
    Node& addChild(std::string name, bool active = true);

    /// The node at a path such as "panel/button" or "../label", active or not; null when there is none.
    Node* find(std::string_view path) const;
    /// As `find`, for a node that a template has to supply: its absence is a `ResourceError`.
    Node& at(std::string_view path) const;
    /// The first node of that name in this subtree, an active one before any other.
    Node* search(std::string_view name);

    /// Visits this node and all below it, parents first. The visitor must not move or destroy nodes.
    template <class Visit>
    void forEach(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->forEach(visit);
    }

    /// Deactivates the node and takes it out of the tree at once; it is freed at the end of the frame.
    void destroy();
    void destroyChildren();

    // Activation

    /// Switched on, as are all its ancestors.
    bool isActive() const { return isActive_; }
    bool isActiveSelf() const { return isActiveSelf_; }
    void setActive(bool active);

    // Placement, relative to the parent

    Vec2 position() const { return local_.position; }
    void setPosition(Vec2 position);
    Vec2 scale() const { return local_.scale; }
    void setScale(Vec2 scale) { local_.scale = scale; }
    void setScale(float scale) { setScale({scale, scale}); }
    /// In degrees, counter-clockwise.
    float rotation() const { return local_.rotation; }
    void setRotation(float degrees) { local_.rotation = degrees; }

    /// From this node's units to the scene's.
    Transform sceneTransform() const;
    /// A point of another node, by default its origin, in this node's units.
    Vec2 fromUnitsOf(const Node& other, Vec2 point = {}) const {
        return sceneTransform().unapply(other.sceneTransform().apply(point));
    }
    /// The local transform to draw with: between the last two positions of what moves in fixed steps.
    Transform smoothedTransform() const;

    /// Names the one component (a physics body) whose `nodeMoved` follows each `setPosition`.
    void watchPosition(Component* watcher) { positionWatcher_ = watcher; }
    /// For the watcher's own moves, of which it need not be told.
    void setPositionUnwatched(Vec2 position);

    // Components

    /// On an active node the component wakes inside this call.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& add(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The nearest `T` on this node or above it, or null.
    template <class T>
    T* getInAncestors() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInAncestors<T>();
    }

    /// The `T` that a template has to supply at a path, by default on this node: `at<Label>("title")`.
    template <class T>
    T& at(std::string_view path = {}) const {
        const Node& holder = at(path);
        if (T* match = holder.get<T>()) return *match;
        holder.failToFind(className(typeid(T)));
    }

    /// Runs the handler of that name in each component that offers one. An inactive node gets nothing.
    void send(std::string_view name, const Message& message = {});

private:
    friend class Engine;
    friend class Templates;

    [[noreturn]] void failToFind(std::string_view what) const;
    std::unique_ptr<Node> detach();
    void refreshActivity();
    void markActivity(bool active);
    void syncComponents();

    Engine& engine_;
    std::string name_;
    std::string tag_;
    /// Set only on a template's root.
    std::string source_;
    Node* parent_ = nullptr;
    Transform local_;
    Vec2 positionBeforeStep_;
    std::int64_t movedInStep_ = -1;
    Component* positionWatcher_ = nullptr;
    bool isActiveSelf_ = false;
    bool isActive_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    /// A deque, because pools hand their children over from the front, thousands at a time.
    std::deque<std::unique_ptr<Node>> children_;
};

}  // namespace vantor
