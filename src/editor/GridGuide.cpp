/*
 * Draws the cell lines of the editor's field and shades the screen to its left and right, working
 * everything out from the current grid and screen size at each draw.
 */
#include "editor/GridGuide.h"

#include "editor/ToolScreens.h"
#include "engine/Properties.h"
#include "engine/draw/Canvas.h"
#include "gameplay/MgrGamePlay.h"
#include "shell/RootData.h"

namespace vantor {
namespace {

constexpr float lineWidth = 2;

}  // namespace

Rect GridGuide::bounds() const {
    return Rect::around({}, RootData::instance(engine()).m_realScreenSize);
}

void GridGuide::draw(Canvas& canvas) const {
    const MgrGamePlay& grid = MgrGamePlay::Instance(engine());
    // The upper left corner of a cell, half a cell away from its position; passing the column or
    // row count gives the far edge of the field.
    const auto corner = [&](int x, int y) {
        return grid.getPosition(x, y) + Vec2{-1, 1} * (grid.screenCellSize / 2);
    };
    const Rect field{corner(0, grid.screenCellCountY), corner(grid.screenCellCountX, toolbarRows)};
    canvas.drawRect({bounds().min, {field.min.x, field.max.y}}, shade_);
    canvas.drawRect({{field.max.x, field.min.y}, {bounds().max.x, field.max.y}}, shade_);

    // Runs up to and including the count, as 3 columns need 4 lines.
    for (int x = 0; x <= grid.screenCellCountX; ++x) {
        canvas.drawRect(Rect::around({corner(x, 0).x, field.center().y}, {lineWidth, field.size().y}), color);
    }
    for (int y = toolbarRows; y <= grid.screenCellCountY; ++y) {
        canvas.drawRect(Rect::around({field.center().x, corner(0, y).y}, {field.size().x, lineWidth}), color);
    }
}

void GridGuide::load(const Properties& properties) {
    Widget::load(properties);
    properties.read("shade", shade_);
}

}  // namespace vantor
