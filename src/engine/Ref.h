#pragma once

#include <memory>

namespace vantor {

/// The base of what a `Ref` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the moment of destruction, although the memory lasts until the end of the frame, or for a
    /// collider that a trigger is still to hear leave, until the step after.
    bool isDestroyed() const { return !*alive_; }

protected:
    ~Tracked() { markDestroyed(); }
    void markDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to a node or component that turns null when that is destroyed. A plain pointer serves for what
/// lives at least as long as its holder, such as the holder's own children.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace vantor
