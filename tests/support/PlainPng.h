#pragma once

#include "engine/draw/Picture.h"

namespace vantor::test {

/// A PNG file of one colour.
inline std::string plainPng(int width = 8, int height = 8) {
    return Picture(width, height, std::vector<Picture::Pixel>(width * height, 0xff35c97c)).encodePng();
}

}  // namespace vantor::test
