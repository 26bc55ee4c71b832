#include "engine/ui/Image.h"

#include "engine/draw/Canvas.h"

namespace vantor {

void Image::draw(Canvas& canvas) const {
    if (picture) canvas.drawPicture(*picture, bounds(), color);
}

}  // namespace vantor
