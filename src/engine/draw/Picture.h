#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace vantor {

/// Pixels that never change. Copies share them, so a copy is cheap.
class Picture {
public:
    /// 0xAARRGGBB, with the colour not multiplied by the alpha.
    using Pixel = std::uint32_t;

    /// A PNG may come from anywhere, so one beyond these is refused before it is decoded.
    static constexpr std::size_t mostBytes = 16 << 20;
    static constexpr int longestSide = 4096;

    /// Rows from the top.
    Picture(int width, int height, std::vector<Pixel> pixels);

    /// None for what is no PNG, damaged or too large.
    static std::optional<Picture> decodePng(std::string_view bytes, int sideLimit = longestSide);
    static std::optional<Picture> readPng(const std::filesystem::path& file);
    std::string encodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    std::span<const Pixel> pixels() const { return *pixels_; }
    /// From the top left.
    Pixel at(int x, int y) const { return (*pixels_)[static_cast<std::size_t>(y) * width_ + x]; }

    /// The same for all copies, and never that of another picture while it is held.
    std::weak_ptr<const void> identity() const { return pixels_; }

private:
    int width_;
    int height_;
    std::shared_ptr<const std::vector<Pixel>> pixels_;
};

}  // namespace vantor
