#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"
#include "tests/qt/TestBitmap.h"
#include "tests/qt/TestWindowParts.h"

// A picture is decoded once and shared by the windows that show it, known by
// where its bytes are or, at a new place, by the bytes themselves; every window
// still shows exactly the picture of the bytes it was given.
namespace rt::qt::test {
namespace {

constexpr int kWidth = 5;
constexpr int kHeight = 3;

class PictureSharing : public ::testing::Test {
protected:
    ~PictureSharing() override {
        for (WindowId id : windows_) backend_.destroyWindow(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The image control of a new window that shows `file`, or nullptr if the back end refused it.
    const QLabel* shown(std::span<const std::uint8_t> file) {
        WindowId id = kNoWindow;
        if (failed(backend_.createWindow(smallWindowSpec(), id))) return nullptr;
        windows_.push_back(id);
        if (failed(backend_.addImage(id, {.rect = {0, 0, kWidth, kHeight}, .bitmapFile = file}))) return nullptr;
        return backend_.window(id)->findChild<QLabel*>();
    }

    QtBackend backend_;
    std::vector<WindowId> windows_;
};

Rgb pixelOf(const QLabel& image, int x, int y) {
    const QColor colour = image.pixmap().toImage().pixelColor(x, y);
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

TEST_F(PictureSharing, TheSameBytesShownTwiceShareOneDecodedPicture) {
    const std::vector<std::uint8_t> file = makeTestBitmap(kWidth, kHeight);
    const QLabel* first = shown(file);
    const QLabel* second = shown(file);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->pixmap().cacheKey(), first->pixmap().cacheKey());
    EXPECT_EQ(pixelOf(*second, 4, 2), testPixel(4, 2));
}

TEST_F(PictureSharing, ACopyAtAnotherPlaceSharesTheDecodedPicture) {
    const std::vector<std::uint8_t> file = makeTestBitmap(kWidth, kHeight);
    const std::vector<std::uint8_t> copy = file;
    const QLabel* first = shown(file);
    const QLabel* second = shown(copy);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->pixmap().cacheKey(), first->pixmap().cacheKey());
}

// Two files of one size and header that differ in a single pixel.
TEST_F(PictureSharing, AnotherPictureOfTheSameSizeShowsItsOwnPixels) {
    const std::vector<std::uint8_t> file = makeTestBitmap(kWidth, kHeight);
    std::vector<std::uint8_t> other = file;
    // Rows are stored bottom first, 16 bytes each (five pixels and one byte of
    // padding): the red of the top row's last pixel is the second byte from the end.
    other[other.size() - 2] ^= 0xff;
    const QLabel* first = shown(file);
    const QLabel* second = shown(other);
    ASSERT_TRUE(first && second);
    EXPECT_NE(second->pixmap().cacheKey(), first->pixmap().cacheKey());
    EXPECT_EQ(pixelOf(*first, 0, 0), testPixel(0, 0));
    EXPECT_NE(pixelOf(*second, 4, 0), pixelOf(*first, 4, 0));
}

TEST_F(PictureSharing, BytesThatDoNotDecodeFailAtEveryLoad) {
    const std::uint8_t notABitmap[] = {'B', 'M', 1, 2, 3};
    EXPECT_EQ(shown(notABitmap), nullptr);
    EXPECT_EQ(shown(notABitmap), nullptr);
}

}  // namespace
}  // namespace rt::qt::test
