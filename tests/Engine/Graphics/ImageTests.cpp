/*
 * Checks the halving of images, which builds ever smaller levels. Single-channel strips make the
 * averages easy to follow by hand, and a coloured image is halved down to one pixel to show that
 * channels do not mix.
 */
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// The width must divide the number of values, since the height is their quotient: six values at
// width 3 make two rows.
Image Strip(std::vector<std::uint8_t> coverage, int width) {
    Image image(width, static_cast<int>(coverage.size()) / width, PixelFormat::Alpha8);
    std::ranges::copy(coverage, image.Bytes().begin());
    return image;
}

std::vector<std::uint8_t> BytesOf(const Image& image) {
    return {image.Bytes().begin(), image.Bytes().end()};
}

TEST(ImageHalved, AveragesWhatEachPixelCoversAndSharesTheMiddleOfAnOddSide) {
    struct Case {
        Image whole;
        int width, height;
        std::vector<std::uint8_t> half;
    };
    // In the 5 into 2 case each result covers two and a half pixels: (10 + 20 + 15) / 2.5 = 18 and
    // (15 + 40 + 50) / 2.5 = 42.
    const Case cases[] = {
        {Strip({0, 100, 200, 50}, 4), 2, 1, {50, 125}},
        {Strip({0, 90, 30}, 3), 1, 1, {40}},
        // 5 into 2: the middle pixel goes half to each side.
        {Strip({10, 20, 30, 40, 50}, 5), 2, 1, {18, 42}},
        {Strip({0, 40, 80, 120}, 1), 1, 2, {20, 100}},
        {Strip({0, 100, 200, 60}, 2), 1, 1, {90}},
        // Halves round up, as on an odd side.
        {Strip({1, 0, 0, 1}, 2), 1, 1, {1}},
        {Strip({1, 0, 0, 0}, 2), 1, 1, {0}},
        {Strip({1, 0, 0}, 3), 1, 1, {0}},
        {Strip({1, 1, 0}, 3), 1, 1, {1}},
        {Strip({77}, 1), 1, 1, {77}},
        {Strip({10, 20, 30, 40, 50, 60}, 6), 3, 1, {15, 35, 55}},
    };
    for (const Case& test : cases) {
        const Image half = test.whole.Halved();
        EXPECT_EQ(half.Width(), test.width);
        EXPECT_EQ(half.Height(), test.height);
        EXPECT_EQ(BytesOf(half), test.half) << test.whole.Width() << " x " << test.whole.Height();
    }
}

TEST(ImageHalved, KeepsAnEvenColourAndItsChannelsApartDownToOnePixel) {
    Image image(384, 96);
    image.Fill(Color(0.2f, 0.4f, 0.6f, 1));
    int levels = 1;
    while (image.Width() > 1 || image.Height() > 1) {
        image = image.Halved();
        ++levels;
        ASSERT_EQ(image.GetPixel(image.Width() - 1, image.Height() - 1), image.GetPixel(0, 0));
    }
    // The sides go 384 x 96, 192 x 48, 96 x 24, 48 x 12, 24 x 6, 12 x 3, 6 x 1, 3 x 1 and 1 x 1.
    EXPECT_EQ(levels, 9);
    EXPECT_EQ(BytesOf(image), (std::vector<std::uint8_t>{51, 102, 153, 255}));
    EXPECT_THROW(Image(2, 2, PixelFormat::Rgb16).Halved(), Error);
}

}
}
