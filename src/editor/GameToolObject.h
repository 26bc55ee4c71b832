#pragma once

#include "common/GridMapData.h"
#include "engine/Component.h"

namespace vantor {

/// An object placed in the editor: its kind, sub-kind and cell.
struct GameToolObject : Component, StageCell {
    void setData(int kind, int subKind, int column, int row) {
        static_cast<StageCell&>(*this) = {kind, subKind, column, row};
    }
};

}  // namespace vantor
