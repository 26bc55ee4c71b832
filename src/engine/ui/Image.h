#pragma once

#include <memory>

#include "engine/ui/Widget.h"

namespace vantor {

class Picture;

/// Stretches a picture that was made at run time, such as a download, over its box.
/// Properties: a widget's, and "keepsAspect", which shrinks the box to the picture's shape.
class Image : public Widget {
public:
    /// Null shows nothing.
    std::shared_ptr<const Picture> picture;

    Rect bounds() const override;
    void draw(Canvas& canvas) const override;

private:
    void load(const Properties& properties) override;

    bool keepsAspect_ = false;
};

}  // namespace vantor
