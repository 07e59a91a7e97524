#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QIcon>
#include <QList>
#include <QSize>

#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"
#include "tests/qt/TestWindowParts.h"

namespace rt::qt::test {
namespace {

struct IconCase {
    int group;
    bool showsTheApplicationIcon;
};

class WindowIcon : public testing::TestWithParam<IconCase> {};

// The executable holds one icon group, number 1; as on Windows, a window shows the
// group its form names, and a number that names no group gives it no icon.
TEST_P(WindowIcon, IsTheIconGroupThatTheFormNames) {
    QtBackend backend;
    WindowSpec spec = smallWindowSpec();
    spec.iconGroup = GetParam().group;
    WindowId id = kNoWindow;
    ASSERT_FALSE(failed(backend.createWindow(spec, id)));
    const QIcon icon = backend.window(id)->windowIcon();
    if (!GetParam().showsTheApplicationIcon) {
        EXPECT_TRUE(icon.isNull());
        return;
    }
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}}));
}

INSTANTIATE_TEST_SUITE_P(Groups, WindowIcon,
                         testing::Values(IconCase{0, false}, IconCase{1, true}, IconCase{2, false},
                                         IconCase{0x0101, false}),
                         [](const auto& info) { return "Group" + std::to_string(info.param.group); });

}  // namespace
}  // namespace rt::qt::test
