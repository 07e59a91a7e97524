/*
 * Measures a message box that is already on the screen: its frame against the usable screen area,
 * each text line against the label's width, then the text's height against the label's. A picture
 * is saved last, so failed size checks still leave one to look at.
 */
#include "tests/app_qt/ReportOnScreen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

namespace app_qt {

void expectReportWhollyVisible(QMessageBox& box, const std::string& name) {
    ASSERT_TRUE(box.isVisible());
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box.frameGeometry()))
        << "the report stands at " << box.frameGeometry().x() << "," << box.frameGeometry().y() << ", "
        << box.frameGeometry().width() << "x" << box.frameGeometry().height() << " on a screen of "
        << screen.width() << "x" << screen.height();
    // QMessageBox gives its text label this object name, which is the way to reach it from
    // outside.
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr) << "the box shows its text in no label";
    const int width = label->contentsRect().width();
    // The advance is that of the unwrapped line, so a line that word wrap would break fails too.
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), width)
            << "this line does not fit on one line of the " << width << " px the box gives it: "
            << line.toStdString();
    // Wrapped text needs a height that depends on the width, so it is asked for at the label's
    // present width.
    const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    EXPECT_LE(needed, label->height()) << "the text is cut at the bottom";
    QDir().mkpath(QStringLiteral(LORVANE_SCREENSHOT_DIR));
    box.grab().save(QStringLiteral(LORVANE_SCREENSHOT_DIR) + "/report-" + QString::fromStdString(name) + ".png");
}

}  // namespace app_qt
