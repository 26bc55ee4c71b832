/*
 * Keeps the tree of nodes: who owns whom, which nodes are active and where they stand. Each change
 * of parent or switch ends in `refreshActivity`, which first marks the whole subtree and then lets
 * the components catch up through `sync`. Hooks run in that second pass may change the tree, so
 * the loops there recheck what they walk over. Moves made in fixed steps are remembered for smooth
 * drawing.
 */
#include "engine/Node.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Engine.h"

namespace vantor {

// The demangled name is allocated with `malloc`, hence `std::free`. "vantor::Label" gives "Label";
// without a colon, `rfind` returns `npos`, and adding 1 wraps to 0, which keeps the whole name.
std::string className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full.get();
    return std::string(name.substr(name.rfind(':') + 1));
}

Node::~Node() {
    // Children first and later components first, so that each may still use what it was built on.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Node::setParent(Node& parent) {
    // A node without a parent, such as a root, cannot be moved under another.
    if (parent_ == &parent || !parent_) return;
    parent.children_.push_back(detach());
    parent_ = &parent;
    refreshActivity();
}

Node& Node::addChild(std::string name, bool active) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(engine_, std::move(name)));
    child.parent_ = this;
    // Comes after `parent_` is set, because activity depends on the parent's.
    child.setActive(active);
    return child;
}

Node* Node::find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::string_view first = path.substr(0, path.find('/'));
    // "panel/button" splits into "panel" and "button". For a last name the rest is empty, which
    // ends the recursion; the `min` keeps `substr` from starting past the end and throwing.
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    if (first == "..") return parent_ ? parent_->find(rest) : nullptr;
    for (const auto& child : children_) {
        // The first child of that name decides: a later sibling of the same name is not tried,
        // even if the rest is missing here.
        if (child->name_ == first) return child->find(rest);
    }
    return nullptr;
}

Node& Node::at(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    failToFind("node \"" + std::string(path) + "\"");
}

Node* Node::search(std::string_view name) {
    Node* found = nullptr;
    forEach([&](Node& node) {
        if (node.name_ == name && (!found || node.isActive_ > found->isActive_)) found = &node;
    });
    return found;
}

void Node::destroy() {
    // Hooks run here while the node is still in the tree. One of them may destroy this very node,
    // so `parent_` is checked only afterwards. A root is merely deactivated.
    setActive(false);
    if (!parent_) return;
    engine_.destroyed_.push_back(detach());
    forEach([](Node& node) {
        node.markDestroyed();
        for (const auto& component : node.components_) component->markDestroyed();
    });
}

void Node::destroyChildren() {
    while (!children_.empty()) children_.back()->destroy();
}

void Node::setActive(bool active) {
    isActiveSelf_ = active;
    refreshActivity();
}

void Node::setPosition(Vec2 position) {
    setPositionUnwatched(position);
    if (positionWatcher_) positionWatcher_->nodeMoved();
}

void Node::setPositionUnwatched(Vec2 position) {
    const Clock& clock = engine_.clock();
    if (!clock.isInFixedStep() || !isActive_) {
        // A move outside a fixed step, or while inactive, is a jump: -1 matches no step, so
        // nothing is blended.
        if (position != local_.position) movedInStep_ = -1;
    } else if (std::exchange(movedInStep_, clock.step()) != clock.step()) {
        // Only the first move in a step gets here, so several moves in one step still blend from
        // where the step began.
        positionBeforeStep_ = local_.position;
    }
    local_.position = position;
}

Transform Node::sceneTransform() const {
    return parent_ ? parent_->sceneTransform() * local_ : local_;
}

Transform Node::smoothedTransform() const {
    const Clock& clock = engine_.clock();
    Transform smoothed = local_;
    // A move from x 0 to 10 at fraction 0.25 draws at 2.5; one from 0 to 60 exceeds `unitsPerCell`
    // and is drawn at 60 at once.
    if (movedInStep_ == clock.step() && distance(positionBeforeStep_, local_.position) <= unitsPerCell) {
        smoothed.position = lerp(positionBeforeStep_, local_.position, clock.stepFraction());
    }
    return smoothed;
}

Component& Node::add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    added.engine_ = &engine_;
    added.sync();
    return added;
}

void Node::send(std::string_view name, const Message& message) {
    // Both conditions are checked anew each round, as a handler may add components or deactivate
    // the node.
    for (std::size_t i = 0; i < components_.size() && isActive_; ++i) {
        if (const Handler* handler = components_[i]->findHandler(name)) (*handler)(message);
    }
}

void Node::failToFind(std::string_view what) const {
    throw ResourceError(source() + ": " + path() + " has no " + std::string(what));
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // From both ends: among very many siblings, it is mostly the oldest or the newest that leaves.
    auto place = siblings.begin();
    // With five siblings and this one at index 3, the first round moves `place` to 1 and `last` to
    // 3, and the second finds it from the back. The node must have a parent.
    for (auto last = siblings.end() - 1; place->get() != this; --last) {
        place = last->get() == this ? last : place + 1;
    }
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::refreshActivity() {
    // A destroyed node stays inactive, whatever `setActive` is told.
    const bool active = isActiveSelf_ && !isDestroyed() && (!parent_ || parent_->isActive_);
    if (active == isActive_) return;
    // The whole subtree changes before any hook runs, so that each hook sees it as it will be.
    markActivity(active);
    syncComponents();
}

void Node::markActivity(bool active) {
    isActive_ = active;
    if (!active) {
        for (const auto& component : components_) component->stopRoutines();
        engine_.tweens().stop(*this);
    }
    for (const auto& child : children_) {
        if (child->isActiveSelf_) child->markActivity(active);
    }
}

void Node::syncComponents() {
    // By index: a hook may add components and children, or take children away.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->sync();
    for (std::size_t i = 0; i < children_.size();) {
        Node* child = children_[i].get();
        // One that is switched off itself stayed off, as `markActivity` left it.
        if (child->isActiveSelf_) child->syncComponents();
        // If the hooks shifted the children, the index means nothing any more and the walk starts
        // over, so some children may be synced more than once.
        i = i < children_.size() && children_[i].get() == child ? i + 1 : 0;
    }
}

}  // namespace vantor
