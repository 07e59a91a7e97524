/*
 * Runs the back end's bitmap and icon decoders on good and broken files and checks what comes out.
 * Bitmaps are generated by makeTestBitmap and icons are read from the application's icon resource,
 * so the icon tests need that resource in the build. Good files are compared pixel by pixel with
 * Qt's result. Broken ones are good files with a few bytes changed, or a stub of five bytes, and
 * must give a null image or an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "runtime/qt/ApplicationIcon.h"
#include "runtime/qt/BitmapImage.h"
#include "runtime/qt/IconFile.h"
#include "tests/qt/TestBitmap.h"

// The back end decodes its pictures and its icon itself; Qt's own readers of
// the same bytes are the reference for what they must show.
namespace rt::qt::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A failed load leaves the image null. The result of loadFromData is not looked at, because a null
// reference cannot equal the decoded image, which the caller has already found not to be null.
QImage byQt(const Bytes& file, const char* format) {
    QImage image;
    image.loadFromData(file.data(), static_cast<int>(file.size()), format);
    return image;
}

// The same picture stored top row first: the height negated, the rows reversed.
Bytes topDown(const Bytes& bottomUp, int width, int height) {
    // Rows are padded to a multiple of four bytes: width 5 gives 15 bytes of pixels and (15 + 3) /
    // 4 * 4 = 16 bytes a row.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    Bytes file(bottomUp.begin(), bottomUp.begin() + 54);
    // The unsigned cast keeps the two's complement bits: a height of 3 becomes 0xfffffffd, written
    // below as fd ff ff ff into bytes 22 to 25, the header's height field.
    const auto negated = static_cast<std::uint32_t>(-height);
    for (int i = 0; i < 4; ++i) file[22 + i] = static_cast<std::uint8_t>(negated >> (8 * i));
    // In the bottom-up file the last stored row is the top of the picture, so copying from the
    // last row to the first puts the top row right after the 54 header bytes. The file size does
    // not change.
    for (int row = height - 1; row >= 0; --row) {
        const auto begin = bottomUp.begin() + 54 + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(row));
        file.insert(file.end(), begin, begin + static_cast<std::ptrdiff_t>(stride));
    }
    return file;
}

struct BitmapCase {
    int width;
    int height;
    bool topDown;
};

class BitmapImageMatchesQt : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapImageMatchesQt, PixelForPixel) {
    const auto [width, height, storedTopDown] = GetParam();
    const Bytes bottomUp = makeTestBitmap(width, height);
    const Bytes file = storedTopDown ? topDown(bottomUp, width, height) : bottomUp;
    const QImage ours = imageOfBitmapFile(file);
    ASSERT_FALSE(ours.isNull());
    // Qt reads the bottom-up file in every case, so the top-down case also proves that both row
    // orders give one picture. Both sides are brought to one format first, because QImage's
    // comparison takes the format into account.
    EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB32), byQt(bottomUp, "BMP").convertToFormat(QImage::Format_RGB32));
    // A check against the formula itself, independent of Qt: the first pixel is 0, 0, 255, so
    // swapped red and blue would show here.
    EXPECT_EQ(ours.pixel(0, 0), qRgb(testPixel(0, 0).red, testPixel(0, 0).green, testPixel(0, 0).blue));
}

// Widths whose rows need 0, 1, 2 and 3 bytes of padding; the logo's own size.
INSTANTIATE_TEST_SUITE_P(Sizes, BitmapImageMatchesQt,
                         ::testing::Values(BitmapCase{4, 3, false}, BitmapCase{5, 2, false}, BitmapCase{2, 2, false},
                                           BitmapCase{1, 1, false}, BitmapCase{383, 124, false},
                                           BitmapCase{5, 3, true}),
                         [](const ::testing::TestParamInfo<BitmapCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique in the suite; the first case becomes 4x3BottomRowFirst.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.topDown ? "TopRowFirst" : "BottomRowFirst");
                         });

TEST(BitmapImage, AFileThatBreaksTheFormatGivesNoImage) {
    Bytes truncated = makeTestBitmap(5, 3);
    // A 5 by 3 file has 54 + 3 * 16 = 102 bytes. One byte less leaves the last row incomplete
    // while the headers still promise 102.
    truncated.resize(truncated.size() - 1);
    Bytes paletted = makeTestBitmap(5, 3);
    paletted[28] = 8;  // bits a pixel
    const std::uint8_t tooShort[] = {'B', 'M', 1, 2, 3};
    EXPECT_TRUE(imageOfBitmapFile(truncated).isNull());
    EXPECT_TRUE(imageOfBitmapFile(paletted).isNull());
    EXPECT_TRUE(imageOfBitmapFile(tooShort).isNull());
}

// Returns an empty vector if the resource cannot be opened, so callers must check before indexing
// into it.
Bytes applicationIconFile() {
    QFile file(QString::fromLatin1(kApplicationIconResource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

TEST(ApplicationIcon, ShowsWhatQtsOwnReaderReadsInTheSameFile) {
    const QIcon byQtsReader(QString::fromLatin1(kApplicationIconResource));
    const QIcon ours = applicationIcon();
    // Without this stop, two icons that both came out empty would compare equal, the loop would
    // run zero times and the test would pass having checked nothing.
    ASSERT_FALSE(byQtsReader.availableSizes().isEmpty()) << "no icon resource in this build";
    EXPECT_EQ(ours.availableSizes(), byQtsReader.availableSizes());
    for (const QSize& size : byQtsReader.availableSizes()) {
        SCOPED_TRACE(size.width());
        // In the premultiplied format a fully transparent pixel is always zero, so a colour hidden
        // under transparency cannot make equal-looking images differ.
        const QImage expected = byQtsReader.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(ours.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
}

// The committed icon holds two 32 by 32 images (1 and 4 bits a pixel) and one
// 16 by 16: the 4-bit one stands for its size.
TEST(IconFile, KeepsForEachSizeTheImageOfMostColours) {
    const std::vector<QImage> images = imagesOfIconFile(applicationIconFile());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].size(), QSize(32, 32));
    EXPECT_EQ(images[1].size(), QSize(16, 16));
    const QImage& big = images[0];
    // Counts the distinct pixel values by linear search, which is quick enough for 32 by 32
    // pixels.
    const auto colours = [](const QImage& image) {
        std::vector<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (std::ranges::find(seen, image.pixel(x, y)) == seen.end()) seen.push_back(image.pixel(x, y));
        return seen.size();
    };
    // Three is what a 1-bit image could show: its two palette colours and transparency.
    EXPECT_GT(colours(big), 3u) << "the 1-bit image was kept";
}

TEST(IconFile, AFileThatBreaksTheFormatGivesNoImages) {
    Bytes file = applicationIconFile();
    // The lines below take end() - 1 and write at fixed positions, which an empty file would not
    // allow.
    ASSERT_FALSE(file.empty());
    Bytes truncated(file.begin(), file.end() - 1);
    Bytes notAnIcon = file;
    notAnIcon[2] = 2;  // a cursor file
    Bytes pastTheEnd = file;
    // The directory starts after 6 bytes, and the offset is bytes 12 to 15 of its first entry, low
    // byte first. Setting the lowest and highest byte gives at least 0x7f0000ff, far beyond the
    // file yet still positive as a signed 32-bit number.
    pastTheEnd[6 + 12] = 0xff;  // the first image's offset
    pastTheEnd[6 + 15] = 0x7f;
    EXPECT_TRUE(imagesOfIconFile(truncated).empty());
    EXPECT_TRUE(imagesOfIconFile(notAnIcon).empty());
    EXPECT_TRUE(imagesOfIconFile(pastTheEnd).empty());
}

}  // namespace
}  // namespace rt::qt::test
