#pragma once

#include "engine/ui/Widget.h"

namespace vantor {

/// The lines between the cells that a player may draw on, however many columns the screen has.
/// Properties: a widget's, and "shade" (the colour of the screen beside the grid).
class GridGuide : public Widget {
public:
    Rect bounds() const override;
    void draw(Canvas& canvas) const override;

private:
    void load(const Properties& properties) override;

    Color shade_;
};

}  // namespace vantor
