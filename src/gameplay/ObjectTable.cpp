/*
 * Keeps the objects in an array of places that sets their order, and indexes them by key, row and
 * column. Entering and removing update the array and the indexes together, and queries compare
 * places to find the first match. An object's coordinates must not change while it is indexed:
 * whoever moves it has to call unindex before and index after.
 */
#include "gameplay/ObjectTable.h"

#include <cstdint>

#include "gameplay/GamePlayObject.h"

namespace vantor {
namespace {

constexpr int keyCount = GridMapData::maxCellCount * GridMapData::maxCellCount;
constexpr std::size_t usualLineLength = 32;

// The cast keeps negative coordinates in range: -1 falls in list 63 of 64. As 0 and 64 share a
// list, callers must still compare the real coordinate.
auto& lineAt(auto& lines, int coordinate) {
    return lines[static_cast<unsigned>(coordinate) % lines.size()];
}

}  // namespace

ObjectTable::ObjectTable() {
    for (Lines* lines : {&rows_, &columns_}) {
        for (auto& line : *lines) line.reserve(usualLineLength);
    }
}

GamePlayObject* ObjectTable::find(int key) const {
    return key >= 0 && key < std::ssize(byKey_) ? byKey_[key] : nullptr;
}

GamePlayObject* ObjectTable::at(Cell cell, bool (*accepts)(const GamePlayObject&)) const {
    int first = -1;
    for (const Occupant& occupant : lineAt(columns_, cell.x)) {
        // The lists are in no particular order, so the whole line is scanned for the lowest place.
        if (occupant.cell != cell || (first >= 0 && occupant.place > first)) continue;
        if (!accepts || accepts(*entries_[occupant.place].object)) first = occupant.place;
    }
    return first < 0 ? nullptr : entries_[first].object;
}

GamePlayObject* ObjectTable::nearest(Cell from, Direction direction,
                                     bool (*accepts)(const GamePlayObject&)) const {
    const bool alongRow = isHorizontal(direction);
    const Cell step = Cell{} + direction;
    GamePlayObject* found = nullptr;
    std::pair<std::int64_t, int> foundRank;
    for (const auto& [cell, place] : alongRow ? lineAt(rows_, from.y) : lineAt(columns_, from.x)) {
        if (alongRow ? cell.y != from.y : cell.x != from.x) continue;
        // Counts the cells in the direction asked for. From x = 5 with a step of -1, an object at
        // x = 2 is 3 ahead and one at x = 7 is -2, which is behind.
        const std::int64_t ahead =
            std::int64_t{cell.x - from.x} * step.x + std::int64_t{cell.y - from.y} * step.y;
        // Pairs compare by distance first and place second, so the earlier of two equally distant
        // objects wins.
        const std::pair rank(ahead, place);
        if (ahead <= 0 || (found && rank > foundRank) || !accepts(*entries_[place].object)) continue;
        found = entries_[place].object;
        foundRank = rank;
    }
    return found;
}

bool ObjectTable::isLastOfKind(const GamePlayObject& object) const {
    // The object must be in the table, since the search starts just after its place. Vacated
    // entries hold null and are skipped.
    return std::none_of(entries_.begin() + object.tablePlace_ + 1, entries_.end(), [&](const Entry& later) {
        return later.object && later.object->type == object.type;
    });
}

void ObjectTable::enter(GamePlayObject& object, int key, int occupantKey) {
    GamePlayObject* occupant = find(key);
    if (!occupant) return occupy(vacantPlace(), object, key);
    const int place = occupant->tablePlace_;
    // This must happen while the occupant still has its old place, by which unindex finds it. The
    // newcomer is entered last, so the key ends up with it even if both keys are equal. With ten
    // entries and none vacant, an occupant of place 3 moves to place 10 and the newcomer gets 3.
    unindex(*occupant);
    occupy(vacantPlace(), *occupant, occupantKey);
    occupy(place, object, key);
}

void ObjectTable::remove(GamePlayObject& object) {
    if (object.tablePlace_ < 0) return;
    unindex(object);
    const int key = std::exchange(entries_[object.tablePlace_], {}).key;
    // Another object may have taken over the key since, and its entry must stay.
    if (find(key) == &object) byKey_[key] = nullptr;
    vacated_.push_back(std::exchange(object.tablePlace_, -1));
}

void ObjectTable::restart() {
    // The indexes need no clearing, because removing each object has already emptied them.
    entries_.clear();
    vacated_.clear();
}

int ObjectTable::vacantPlace() {
    if (vacated_.empty()) {
        entries_.emplace_back();
        // There can never be more vacated places than entries, so remove can record one without
        // allocating.
        vacated_.reserve(entries_.capacity());
        return static_cast<int>(entries_.size()) - 1;
    }
    const int place = vacated_.back();
    vacated_.pop_back();
    return place;
}

void ObjectTable::occupy(int place, GamePlayObject& object, int key) {
    entries_[place] = {&object, key};
    object.tablePlace_ = place;
    index(object);
    // An object that loses its key to another, or is off every map, stays in the table without one.
    if (key < 0 || key >= keyCount) return;
    if (key >= std::ssize(byKey_)) byKey_.resize(key + 1);
    byKey_[key] = &object;
}

void ObjectTable::index(const GamePlayObject& object) {
    const Occupant occupant{object.cell(), object.tablePlace_};
    lineAt(rows_, object.y()).push_back(occupant);
    lineAt(columns_, object.x()).push_back(occupant);
}

void ObjectTable::unindex(const GamePlayObject& object) {
    // The last occupant overwrites the one that leaves, which is quick but loses the list's order.
    // The object must be listed under its present coordinates, or the search runs off the end.
    for (auto* line : {&lineAt(rows_, object.y()), &lineAt(columns_, object.x())}) {
        *std::ranges::find(*line, object.tablePlace_, &Occupant::place) = line->back();
        line->pop_back();
    }
}

}  // namespace vantor
