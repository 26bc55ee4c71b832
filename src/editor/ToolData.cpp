/*
 * Builds the palette's table of object kinds and answers questions about it. Initialize() gives
 * each kind a plain entry and then lays the differences listed in `peculiarities` over it; before
 * that, findInfo() has nothing to find. The sprite functions turn an entry and a sub-kind into a
 * sprite name.
 */
#include "editor/ToolData.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/ObjectType.h"
#include "editor/GameToolObject.h"
#include "engine/Engine.h"
#include "platform/Settings.h"

namespace vantor {
namespace {

using enum GAME_PLAY_OBJECT_TYPE;

/// How a kind differs from the rule: no limit, one look, and a sprite named after its number.
struct Peculiarity {
    GAME_PLAY_OBJECT_TYPE type;
    int maxCount = 0;
    SequenceType sequence = SequenceType::None;
    std::string_view spriteSuffix;
};

// Each kind listed here must be one that Initialize() has entered, as its at() throws for a
// missing one.
constexpr Peculiarity peculiarities[] = {
    {.type = StartFlag, .maxCount = 1},
    {.type = EndFlag, .maxCount = 1},
    {.type = NormalBlock, .sequence = SequenceType::Variant},
    {.type = StarItem, .maxCount = 3},
    {.type = MineBlock, .sequence = SequenceType::Variant},
    {.type = SwitchElectricShockBlock, .spriteSuffix = "_1"},
    {.type = SwitchElectricShockRemoteBlock, .spriteSuffix = "_1"},
    {.type = SwitchNormalBlock, .sequence = SequenceType::Wall},
    {.type = SwitchNormalRemoteBlock, .sequence = SequenceType::Switch},
    {.type = SwitchStarItem, .maxCount = 3, .spriteSuffix = "_0"},
    {.type = SwitchStarRemoteBlock, .spriteSuffix = "_0"},
    {.type = PortalInBlock, .sequence = SequenceType::Variant},
    {.type = PortalOutBlock, .sequence = SequenceType::Variant},
    {.type = FlickBlock, .sequence = SequenceType::Counted, .spriteSuffix = "_0"},
    {.type = SaveBlock, .spriteSuffix = "_1"},
};

}  // namespace

// For a Switch, 5 gives "_2_1", which is group 2 turned on, and 4 gives "_2_0". For a Wall, 3
// gives "_3_0". Variant 0 has the bare name, and kinds with None or Counted ignore the sub-kind.
std::string ToolGridObjectInfo::previewSprite(int subKind) const {
    switch (sequenceType) {
    case SequenceType::Variant: return subKind > 0 ? fmt::format("{}_{}", spriteName, subKind) : spriteName;
    case SequenceType::Switch: return fmt::format("{}_{}_{}", spriteName, subKind / 2, subKind % 2);
    case SequenceType::Wall: return fmt::format("{}_{}_0", spriteName, subKind);
    default: return spriteName;
    }
}

std::string ToolGridObjectInfo::editorSprite(int subKind) const {
    const bool isFlyer = type == kindNumber(DisturbHorizontalBlock) || type == kindNumber(DistrubVertical);
    return isFlyer ? spriteName + "_tool" : previewSprite(subKind);
}

ToolData& ToolData::instance(Engine& engine) {
    return engine.get<ToolData>();
}

void ToolData::awake() {
    if (engine().get<Settings>().developer) currentToolType = TOOL_TYPE::DEVELOPENT;
}

void ToolData::Initialize() {
    if (!gridObjectInfoList.empty()) return;
    for (int type = kindNumber(StartFlag); type <= kindNumber(Powerful); ++type) {
        // A number that is no object kind gets no entry, so findInfo() answers null for it.
        if (!isObjectKind(type)) continue;
        gridObjectInfoList[type] = {.type = type, .spriteName = fmt::format("gameplay_object_{}", type)};
    }
    for (const Peculiarity& peculiarity : peculiarities) {
        ToolGridObjectInfo& info = gridObjectInfoList.at(kindNumber(peculiarity.type));
        info.maxCount = peculiarity.maxCount;
        info.sequenceType = peculiarity.sequence;
        // Becomes part of the base name, to which previewSprite() adds the parts for a sub-kind.
        info.spriteName += peculiarity.spriteSuffix;
    }
}

// The pointer leads into the map, where later insertions do not move an entry.
const ToolGridObjectInfo* ToolData::findInfo(int type) const {
    const auto found = gridObjectInfoList.find(type);
    return found == gridObjectInfoList.end() ? nullptr : &found->second;
}

// Counts afresh on each call, so there is no tally to keep in step with objectHistory.
int ToolData::getObjectCount(int type) const {
    return static_cast<int>(std::ranges::count(objectHistory, type, &GameToolObject::type));
}

}  // namespace vantor
