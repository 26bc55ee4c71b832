#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "editor/ResponseStageData.h"

namespace vantor {

/// Listed maps by id, in the order in which their ids first arrived.
class MapCache {
public:
    using const_iterator = std::vector<ResponseStageData>::const_iterator;

    /// Null when that map is not cached. The next `add` may move it.
    ResponseStageData* find(int id) {
        if (places_.empty()) return nullptr;
        const std::size_t bucket = places_.bucket(id);
        for (auto place = places_.begin(bucket); place != places_.end(bucket); ++place) {
            ++idsCompared_;
            if (place->first == id) return &maps_[place->second];
        }
        return nullptr;
    }

    /// At the end; the id must not be cached yet.
    void add(ResponseStageData map) {
        places_.emplace(map.id, maps_.size());
        maps_.push_back(std::move(map));
    }

    void clear() {
        maps_.clear();
        places_.clear();
    }

    std::size_t size() const { return maps_.size(); }
    bool empty() const { return maps_.empty(); }
    const ResponseStageData& front() const { return maps_.front(); }
    const_iterator begin() const { return maps_.begin(); }
    const_iterator end() const { return maps_.end(); }

    /// The cached ids that lookups have compared with the one they looked for, since the cache was made: the
    /// work of storing a list reply, whose every entry is looked up first.
    std::size_t idsCompared() const { return idsCompared_; }

private:
    std::vector<ResponseStageData> maps_;
    /// Only looked up, never walked, so its order is of no account.
    std::unordered_map<int, std::size_t> places_;
    std::size_t idsCompared_ = 0;
};

}  // namespace vantor
