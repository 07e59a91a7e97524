/*
 * Grabs real form windows and checks that the logo bitmap appears in them unscaled and unchanged.
 * Each grab is saved as a PNG, brought to the same pixel format as the logo, and compared with it
 * from a given corner. The main form and frm1 are reached through a normal run, while frmSlike is
 * built directly on a back end of its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "runtime/builder/FormBuilder.h"
#include "runtime/format/DescriptionReader.h"
#include "tests/app_qt/QtRunFixture.h"

namespace app_qt {
namespace {

// Where the logo stands in each form's client area, in pixels.
constexpr QPoint kLogoOnSecondaryAndMainForms{8, 0};
constexpr QPoint kLogoOnFrmSlike{16, 16};

// RGB32 here and in keep() makes equal colours equal pixel values, whatever format the file or the
// grab had.
QImage logo() { return QImage(QStringLiteral(LORVANE_LOGO)).convertToFormat(QImage::Format_RGB32); }

// Saves the grab for people to look at, and returns it as an image to check.
QImage keep(const QPixmap& grab, const char* form) {
    const QString folder = QStringLiteral(LORVANE_SCREENSHOT_DIR);
    EXPECT_TRUE(QDir().mkpath(folder));
    // A failed save is reported but does not stop the pixel checks, which use the grab in memory.
    EXPECT_TRUE(grab.save(folder + "/" + form + ".png")) << "could not save " << form << ".png in " << LORVANE_SCREENSHOT_DIR;
    return grab.toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel of the picture that the shot does not show at `at`, if any.
std::optional<std::string> firstDifference(const QImage& shot, const QImage& picture, QPoint at) {
    // Checked first because pixel() needs coordinates inside the image. The 383 by 124 logo at 8,0
    // covers x 8 to 390 and y 0 to 123, which fits in a 613 by 629 shot.
    if (!QRect(QPoint(), shot.size()).contains(QRect(at, picture.size())))
        return "the picture does not fit in the shot at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (shot.pixel(at.x() + x, at.y() + y) != picture.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " of the picture differs";
    return std::nullopt;
}

using Screenshot = QtRunFixture;

TEST_F(Screenshot, MainFormAndFrm1ShowTheBitmapPixelForPixel) {
    const QImage picture = logo();
    // An unreadable logo file gives a null image of size 0 by 0, so the test stops here at the
    // cause.
    ASSERT_EQ(picture.size(), QSize(383, 124));
    ASSERT_TRUE(runtime->start());
    // Lets pending window events run before the grab.
    settle();
    rt::qt::FormWindow* main = visibleWindow("FGlavni");
    ASSERT_NE(main, nullptr);
    const QImage mainShot = keep(main->grab(), "FGlavni");
    EXPECT_EQ(mainShot.size(), QSize(613, 629));
    EXPECT_EQ(firstDifference(mainShot, picture, kLogoOnSecondaryAndMainForms), std::nullopt);

    press(kOpensFrm1);
    settle();
    rt::qt::FormWindow* frm1 = visibleWindow("frm1");
    ASSERT_NE(frm1, nullptr);
    const QImage frm1Shot = keep(frm1->grab(), "frm1");
    EXPECT_EQ(frm1Shot.size(), QSize(613, 629));
    EXPECT_EQ(firstDifference(frm1Shot, picture, kLogoOnSecondaryAndMainForms), std::nullopt);
}

// Nothing in the program shows frmSlike, so it is built here straight from its description.
TEST(ScreenshotOfFrmSlike, ShowsOnlyTheBitmapAt16By16InItsClientArea) {
    rt::qt::QtBackend backend;
    const auto model = rt::format::readDescription(app::kFrmSlikeRecord.description);
    ASSERT_TRUE(model) << model.error().message();
    const rt::Result<rt::WindowId> built = rt::builder::buildForm(model.value(), backend);
    ASSERT_TRUE(built) << built.error().detail;
    const rt::WindowId id = built.value();
    ASSERT_FALSE(rt::failed(backend.showWindow(id)));
    rt::qt::FormWindow* window = backend.window(id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmSlike");
    EXPECT_EQ(window->windowTitle(), "Form1");

    const QImage shot = keep(window->grab(), "frmSlike");
    EXPECT_EQ(shot.size(), QSize(599, 378));
    EXPECT_EQ(firstDifference(shot, logo(), kLogoOnFrmSlike), std::nullopt);
    // No runtime unloads this form, so the test destroys its window itself, once nothing uses the
    // pointer any more.
    backend.destroyWindow(id);
}

}  // namespace
}  // namespace app_qt
