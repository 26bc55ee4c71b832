#pragma once

#include <array>
#include <ranges>
#include <vector>

#include "gameplay/Cell.h"

namespace vantor {

class GamePlayObject;

/// The objects in play. Their order decides every query: it is the order of entry, except that a newcomer
/// takes the place that was vacated last. Each is entered under the key of a cell, and found by the cell that
/// it occupies now.
class ObjectTable {
public:
    ObjectTable();

    /// The object that holds the key, or null.
    GamePlayObject* find(int key) const;
    bool contains(int key) const { return find(key); }
    /// The first object in that cell, of those that it `accepts` if that is given; or null.
    GamePlayObject* at(Cell cell, bool (*accepts)(const GamePlayObject&) = nullptr) const;
    /// The nearest object beyond `from`, along its row or column, that `accepts`; of equals the first.
    GamePlayObject* nearest(Cell from, Direction direction, bool (*accepts)(const GamePlayObject&)) const;
    /// Whether none of its kind comes after an object of the table.
    bool isLastOfKind(const GamePlayObject& object) const;

    /// Pointers to all objects, in order. Nothing may enter the table during the walk.
    auto objects() const {
        return entries_ | std::views::transform(&Entry::object) |
               std::views::filter([](const GamePlayObject* object) { return object != nullptr; });
    }

    /// An object that held the key already hands over its place, and is entered anew under `occupantKey`.
    void enter(GamePlayObject& object, int key, int occupantKey);
    /// Harmless for an object that is not in the table.
    void remove(GamePlayObject& object);
    /// Starts the order afresh; every object must have been removed.
    void restart();

private:
    friend class GamePlayObject;

    struct Entry {
        GamePlayObject* object = nullptr;
        int key = 0;
    };
    struct Occupant {
        Cell cell;
        int place;
    };
    /// The occupants of each row or column. Lines that lie `size()` apart share a list.
    using Lines = std::array<std::vector<Occupant>, 64>;

    int vacantPlace();
    void occupy(int place, GamePlayObject& object, int key);
    void index(const GamePlayObject& object);
    void unindex(const GamePlayObject& object);

    std::vector<Entry> entries_;
    std::vector<int> vacated_;
    std::vector<GamePlayObject*> byKey_;
    Lines rows_;
    Lines columns_;
};

}  // namespace vantor
