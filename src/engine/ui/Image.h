#pragma once

#include <memory>

#include "engine/ui/Widget.h"

namespace vantor {

class Picture;

/// Stretches a picture that was made at run time, such as a download, over its box. Properties: a widget's.
class Image : public Widget {
public:
    /// Null shows nothing.
    std::shared_ptr<const Picture> picture;

    void draw(Canvas& canvas) const override;
};

}  // namespace vantor
