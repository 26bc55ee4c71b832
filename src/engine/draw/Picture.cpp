/*
 * Decodes and encodes PNG through cairo's stream functions. Decoding passes a check of size and
 * header, then cairo, then a Surface, which turns whatever pixel format cairo chose into
 * straight-alpha pixels. Input that fails the check or the decoder gives an empty optional, while
 * a wrong pixel count or a failed encoding throws.
 */
#include "engine/draw/Picture.h"

#include <stdexcept>

#include "engine/Files.h"
#include "engine/draw/Surface.h"

namespace vantor {
namespace {

/// A PNG begins with its signature and the chunk that holds its width and height.
bool hasAcceptableHeader(std::string_view png, int sideLimit) {
    // The length is given because the text holds zero bytes, at which it would otherwise end.
    constexpr std::string_view start{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    const auto isSide = [&](std::size_t at) {
        std::uint32_t side = 0;
        // The bytes come highest first: 00 00 02 80 gives 640. Without the cast, a byte from 0x80
        // up could spread its sign over the others.
        for (const char byte : png.substr(at, 4)) side = side << 8 | static_cast<unsigned char>(byte);
        return side >= 1 && std::int64_t{side} <= sideLimit;
    };
    return png.size() >= start.size() + 8 && png.starts_with(start) && isSide(start.size()) &&
           isSide(start.size() + 4);
}

cairo_status_t takeBytes(void* source, unsigned char* into, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(into), count));
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* target, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Picture::Picture(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::make_shared<std::vector<Pixel>>(std::move(pixels))) {
    if (width < 1 || height < 1 || pixels_->size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("A picture's pixels do not match its size");
}

std::optional<Picture> Picture::decodePng(std::string_view bytes, int sideLimit) {
    if (bytes.size() > mostBytes || !hasAcceptableHeader(bytes, sideLimit)) return std::nullopt;
    const Handle<cairo_surface_t, cairo_surface_destroy> decoded(
        cairo_image_surface_create_from_png_stream(takeBytes, &bytes));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    Surface surface(cairo_image_surface_get_width(decoded.get()),
                    cairo_image_surface_get_height(decoded.get()));
    surface.cover(decoded.get());
    return surface.toPicture();
}

std::optional<Picture> Picture::readPng(const std::filesystem::path& file) {
    std::error_code error;
    // The size is asked first, so that an oversized file is not loaded. A failed query yields the
    // largest value and is refused as well.
    if (std::filesystem::file_size(file, error) > mostBytes || error) return std::nullopt;
    return decodePng(readFile(file).value_or(""));
}

std::string Picture::encodePng() const {
    std::string png;
    // The temporary surface lives to the end of this whole condition, so its image outlasts the
    // call.
    if (cairo_surface_write_to_png_stream(Surface(*this).image(), appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot encode a picture as PNG");
    return png;
}

}  // namespace vantor
