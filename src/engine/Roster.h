#pragma once

#include <cstddef>
#include <vector>

namespace vantor {

/// A list in order of joining that members may join and leave while it is walked. Each member keeps its
/// place in an `int` field that starts at -1, so both take constant time.
template <class T>
class Roster {
public:
    explicit Roster(int T::*place) : place_(place) {}

    void add(T& member) {
        if (member.*place_ >= 0) return;
        member.*place_ = static_cast<int>(members_.size());
        members_.push_back(&member);
    }

    void remove(T& member) {
        if (member.*place_ < 0) return;
        members_[static_cast<std::size_t>(member.*place_)] = nullptr;
        member.*place_ = -1;
        hasGaps_ = true;
    }

    /// Visits those who were members when the walk began and have not left since. Walks do not nest.
    template <class Visit>
    void forEach(Visit visit) {
        if (hasGaps_) closeGaps();
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i]) visit(*member);
        }
    }

private:
    void closeGaps() {
        std::erase(members_, nullptr);
        int place = 0;
        for (T* member : members_) member->*place_ = place++;
        hasGaps_ = false;
    }

    int T::*place_;
    std::vector<T*> members_;
    bool hasGaps_ = false;
};

}  // namespace vantor
