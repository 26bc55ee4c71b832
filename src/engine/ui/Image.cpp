/*
 * Draws a picture over a box that `bounds` may first narrow to the picture's proportions.
 */
#include "engine/ui/Image.h"

#include "engine/Properties.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Picture.h"

namespace vantor {

void Image::load(const Properties& properties) {
    Widget::load(properties);
    properties.read("keepsAspect", keepsAspect_);
}

Rect Image::bounds() const {
    const Rect box = Widget::bounds();
    if (!picture || !keepsAspect_) return box;
    const Vec2 own = picture->size();
    // The tighter axis decides: 200 by 100 in a box of 100 by 100 scales by 0.5, to 100 by 50. The
    // pivot stays on the node.
    const Vec2 extent = own * std::min(box.size().x / own.x, box.size().y / own.y);
    return {-extent * pivot, extent - extent * pivot};
}

void Image::draw(Canvas& canvas) const {
    if (picture) canvas.drawPicture(*picture, bounds(), color);
}

}  // namespace vantor
