/*
 * Builds the main form anew in each test and compares the resulting Qt widgets with fixed
 * expectations: window properties, control rectangles, fonts and the picture's pixels. The
 * expected rectangles are those of MainFormModel divided by 15, so they check the conversion to
 * pixels as well as the layout. The font tests rest on the fonts installed and on the screen's
 * resolution. The last test leaves a picture of the window on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>

#include "tests/qt/BuiltMainForm.h"
#include "tests/qt/TestBitmap.h"

namespace rt::qt::test {
namespace {

TEST(MainFormLayout, WindowHasTheTitleTheClientSizeAndTheFormNameAsRole) {
    BuiltMainForm form;
    form.showAndActivate();
    EXPECT_EQ(form.window().windowTitle(), "Form1");
    // The model stores 9195 by 9435, and at 15 units a pixel that is 613 by 629.
    EXPECT_EQ(form.window().size(), QSize(613, 629));
    EXPECT_EQ(form.window().windowRole(), "FGlavni");
    EXPECT_EQ(form.window().objectName(), "FGlavni");
    EXPECT_TRUE(form.window().windowFlags() & Qt::WindowMaximizeButtonHint) << "a normal sizable window";
    // No minimum is imposed, so the user can make the window smaller than its designed size.
    EXPECT_EQ(form.window().minimumSize(), QSize(0, 0));
}

// The text serves both to find the button and to name it in a failure message.
struct ControlPlace {
    const char* text;
    QRect rect;
};

TEST(MainFormLayout, ControlsStandAtTheirPixelRectangles) {
    BuiltMainForm form;
    form.showAndActivate();
    // Listed from top to bottom, not in stored order. The first one is stored as 2400, 4080, 4455,
    // 495, which divided by 15 gives 160, 272, 297, 33.
    const ControlPlace buttons[] = {
        {"Uradi nesto (Form1)", {160, 272, 297, 33}},
        {"Uradi nesto (Form2)", {160, 336, 297, 33}},
        {"Uradi nesto(Form3)", {160, 400, 297, 33}},
    };
    for (const ControlPlace& place : buttons) EXPECT_EQ(form.button(place.text).geometry(), place.rect) << place.text;
    // Passing data() is sound because the view covers a whole string literal and is therefore
    // followed by a terminating zero.
    EXPECT_EQ(form.label(MainFormModel::kExplanation.data()).geometry(), QRect(16, 128, 577, 25));
    EXPECT_EQ(form.label(MainFormModel::kWelcome.data()).geometry(), QRect(8, 168, 593, 49));
    EXPECT_EQ(form.image().geometry(), QRect(8, 0, 383, 124));
}

TEST(MainFormLayout, WelcomeLineIsArial24PointBoldAndFitsOnOneLine) {
    BuiltMainForm form;
    QLabel& welcome = form.label(MainFormModel::kWelcome.data());
    const QFontInfo used(welcome.font());
    // The label's font gives the family that was asked for, while QFontInfo gives the face
    // actually found. The test therefore needs Liberation Sans installed and standing in for
    // Arial.
    EXPECT_EQ(welcome.font().family(), "Arial");
    EXPECT_EQ(used.family(), "Liberation Sans") << "Arial's metric-compatible face";
    // 24 points at 96 dots an inch are 24 * 96 / 72 = 32 pixels; another resolution would fail
    // here.
    EXPECT_EQ(used.pixelSize(), 32);
    EXPECT_TRUE(used.bold());
    EXPECT_FALSE(used.italic());
    EXPECT_FALSE(welcome.wordWrap());
    const int width = QFontMetrics(welcome.font()).horizontalAdvance(welcome.text());
    // The tolerance allows for small differences in glyph metrics. What matters to the user is the
    // next check, that the text fits the label's 593 pixels.
    EXPECT_NEAR(width, 549, 3);
    EXPECT_LE(width, welcome.width());
}

TEST(MainFormLayout, LabelsAndButtonsWithNoStoredFontUseTheDefaultOneAndFit) {
    BuiltMainForm form;
    QLabel& explanation = form.label(MainFormModel::kExplanation.data());
    QPushButton& button = form.button("Uradi nesto (Form1)");
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (QWidget* control : {static_cast<QWidget*>(&explanation), static_cast<QWidget*>(&button)}) {
        EXPECT_EQ(control->font().family(), "Arial");
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.0);
        EXPECT_FALSE(control->font().bold());
    }
    EXPECT_LE(QFontMetrics(explanation.font()).horizontalAdvance(explanation.text()), explanation.width());
    EXPECT_EQ(explanation.alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST(MainFormLayout, PictureShowsTheBitmapsPixelsAtItsOwnSize) {
    BuiltMainForm form;
    form.showAndActivate();
    const QImage shown = form.image().grab().toImage();
    ASSERT_EQ(shown.size(), QSize(383, 124));
    // Wrong pixels are counted and reported once, since a check for each of the 383 * 124 = 47492
    // pixels could flood the output.
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            const Rgb expected = testPixel(x, y);
            if (Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                    static_cast<std::uint8_t>(qBlue(pixel))} != expected)
                ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(MainFormLayout, ScreenshotOfTheWindow) {
    BuiltMainForm form;
    form.showAndActivate();
    // The file goes to the directory the test is run from and replaces the one of an earlier run.
    const QString path = QDir::current().absoluteFilePath("main-form.png");
    EXPECT_TRUE(form.window().grab().save(path)) << path.toStdString();
}

}  // namespace
}  // namespace rt::qt::test
