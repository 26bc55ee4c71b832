#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace vantor {

/// Groups the widgets below it, up to the next panel, into one layer of the picture.
/// Properties: "depth", "alpha", "clip" (the size of the region outside which nothing shows) and
/// "clipCenter".
class Panel : public Component {
public:
    /// Added to the depth of the panel above it in the tree, so that raising a dialog raises its lists too.
    int depth = 0;
    /// Fades all that is below it, inner panels too. At 0 nothing is drawn, but the pointer is still caught.
    float alpha = 1;
    /// In the node's units.
    std::optional<Rect> clip;

protected:
    void load(const Properties& properties) override;
};

}  // namespace vantor
