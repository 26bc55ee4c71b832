/*
 * Writes pictures as PNG and reads them back, and checks that input which cannot be read gives an
 * empty result and not an exception or a crash.
 */
#include <gmock/gmock.h>

#include "engine/draw/Picture.h"
#include "support/Paths.h"

namespace vantor {
namespace {

std::string blankPng(int width, int height) {
    return Picture(width, height, std::vector<Picture::Pixel>(width * height)).encodePng();
}

TEST(PictureTest, SurvivesBeingWrittenAndRead) {
    const std::vector<Picture::Pixel> pixels{0xff102030, 0x80ff00ff, 0xffffffff,
                                             0xff000000, 0xfffe0100, 0x01ffffff};
    const test::TempFolder folder;
    const auto read = Picture::readPng(folder.write("a.png", Picture(3, 2, pixels).encodePng()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), (Vec2{3, 2}));
    EXPECT_THAT(std::vector(read->pixels().begin(), read->pixels().end()), testing::ElementsAreArray(pixels));
    EXPECT_FALSE(Picture::readPng(folder.path() / "missing.png"));
    EXPECT_FALSE(Picture::readPng(folder.path()));
}

TEST(PictureTest, RefusesWhatIsDamagedOrTooLarge) {
    const std::string png = blankPng(4, 4);
    // Stops one byte short of the whole, so even a picture that lacks just its last byte must be
    // refused.
    for (std::size_t length = 0; length < png.size(); ++length)
        EXPECT_FALSE(Picture::decodePng(png.substr(0, length))) << length;
    EXPECT_FALSE(Picture::decodePng("<html>This page is not a picture</html>"));
    // The padding alone is mostBytes long, so the total is over the limit by the size of the valid
    // picture in front.
    EXPECT_FALSE(Picture::decodePng(png + std::string(Picture::mostBytes, ' ')));
    // The limit itself is still allowed, and a side of 1 keeps these pictures small.
    EXPECT_TRUE(Picture::decodePng(blankPng(Picture::longestSide, 1)));
    EXPECT_FALSE(Picture::decodePng(blankPng(Picture::longestSide + 1, 1)));
    EXPECT_FALSE(Picture::decodePng(blankPng(1, Picture::longestSide + 1)));
}

}  // namespace
}  // namespace vantor
