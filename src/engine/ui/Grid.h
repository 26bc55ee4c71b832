#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace vantor {

/// Lays out the children that are switched on in rows, to the right and downward, with the first on the node.
/// Properties: "cell" (the distance between neighbours), "columns" (0 is a single row) and "centered" (puts
/// the middle of each row, and the middle row, on the node).
class Grid : public Component {
public:
    Vec2 cell{100, 100};
    int columns = 0;
    bool isCentered = false;

    /// Happens by itself on activation; call it after the children change.
    void reposition();

private:
    void load(const Properties& properties) override;
    void activated() override { reposition(); }
};

}  // namespace vantor
