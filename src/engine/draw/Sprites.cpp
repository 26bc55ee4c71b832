/*
 * Indexes the SVG files by name at construction, and reads a file's size and margins only when
 * `find` first meets it. The header is read as plain text from the root's opening tag, without an
 * SVG parser. A size of zero marks an entry whose header is still to be read; a glyph brings its
 * own size and needs no file.
 */
#include "engine/draw/Sprites.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/Files.h"

namespace vantor {
namespace {

/// Reads the numbers of one attribute, and leaves those alone that it lacks.
void readAttribute(std::string_view tag, const std::string& name, std::initializer_list<float*> numbers) {
    std::size_t at = 0;
    do {
        at = tag.find(name + "=\"", at + 1);
        if (at == std::string_view::npos) return;
    } while (tag[at - 1] > ' ');

    const char* end = tag.data() + tag.size();
    // This is the opening quote. Each pass skips one character, first the quote and then a
    // separator, so numbers must stand exactly one character apart, as in "8 8 4 4". A unit after
    // the number, as in "64px", is ignored.
    const char* next = tag.data() + at + name.size() + 1;
    for (float* number : numbers) {
        if (next != end) next = std::from_chars(next + 1, end, *number).ptr;
    }
}

void readHeader(SpriteInfo& sprite) {
    const std::string svg = readFile(sprite.file).value_or("");
    // Without a root the tag comes out empty, and the size check below reports the file.
    const std::size_t begin = std::min(svg.find("<svg"), svg.size());
    const auto tag = std::string_view(svg).substr(begin, svg.find('>', begin) - begin);
    readAttribute(tag, "width", {&sprite.size.x});
    readAttribute(tag, "height", {&sprite.size.y});
    readAttribute(tag, "data-slice",
                  {&sprite.slice.left, &sprite.slice.top, &sprite.slice.right, &sprite.slice.bottom});
    // Negated so that a NaN, which from_chars can read, is refused too.
    if (!(sprite.size.x > 0 && sprite.size.y > 0))
        throw ResourceError(sprite.file + ": not an SVG with a width and a height");
}

}  // namespace

Sprites::Sprites(Engine& engine) {
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(engine.resources().folder() + "/Sprites", ignored)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = entry.path().stem();
        if (!sprites_.emplace(name, SpriteInfo{name, entry.path()}).second) {
            throw ResourceError(entry.path().string() + ": another sprite has the same name");
        }
    }
}

const SpriteInfo* Sprites::find(std::string_view name) {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) return nullptr;
    if (found->second.size == Vec2{}) readHeader(found->second);
    // Map entries stay where they are when others are added, so callers may keep this pointer, and
    // the texture cache uses it as a key.
    return &found->second;
}

void Sprites::addGlyph(const std::string& name, std::string glyph, Vec2 size) {
    sprites_.emplace(name, SpriteInfo{.name = name, .glyph = std::move(glyph), .size = size});
}

}  // namespace vantor
