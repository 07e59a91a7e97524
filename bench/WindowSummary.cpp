/*
 * Turns a window into lines of text, so that two windows can be compared as strings. The window's
 * direct children are gathered and sorted by position, and that one list gives both the order of
 * the control lines and the start of the tab chain. Each control is described by its kind, found
 * with casts, and a picture is reduced to a hash of its pixels.
 */
#include "bench/WindowSummary.h"

#include <algorithm>
#include <vector>

#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace bench {

namespace {

QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString fontText(const QFont& font) {
    return QStringLiteral("%1 %2pt weight %3%4")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.weight())
        .arg(font.italic() ? QStringLiteral(" italic") : QString());
}

// Tells pictures apart by what they show, whatever their pixel format in memory.
QString pixelDigest(const QPixmap& pixmap) {
    // At four bytes a pixel the rows need no padding, so the hash covers pixel data alone.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArrayView pixels(image.constBits(), image.sizeInBytes());
    return QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex());
}

QString controlLine(const QWidget& control) {
    QString line;
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        line = QStringLiteral("button \"%1\" autoDefault %2").arg(button->text()).arg(button->autoDefault());
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A label that holds a picture is reported as an image, and its text is then left out.
        if (!label->pixmap().isNull())
            line = QStringLiteral("image %1x%2 pixels %3")
                       .arg(label->pixmap().width())
                       .arg(label->pixmap().height())
                       .arg(pixelDigest(label->pixmap()));
        else
            line = QStringLiteral("label \"%1\" format %2 wrap %3")
                       .arg(label->text())
                       .arg(label->textFormat())
                       .arg(label->wordWrap());
        line += QStringLiteral(" align %1").arg(int(label->alignment()));
    } else {
        line = QStringLiteral("widget %1").arg(QLatin1String(control.metaObject()->className()));
    }
    // The rectangle is relative to the window, as the controls are its direct children. A control
    // counts as visible only while its window is shown too.
    return line + QStringLiteral(" at %1, %2, focus policy %3, %4")
                      .arg(rectText(control.geometry()), fontText(control.font()))
                      .arg(int(control.focusPolicy()))
                      .arg(control.isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
}

// A null widget fails the cast and comes out as "nothing".
QString nameOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
    return widget ? QLatin1String(widget->metaObject()->className()) : QStringLiteral("nothing");
}

// The buttons in the order that Tab visits them, from the first one on.
QString tabChain(const QWidget& window, const std::vector<const QWidget*>& controls) {
    // The chain starts at the first control by position that takes Tab, not where Qt's own focus
    // chain begins.
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [](const QWidget* c) { return c->focusPolicy() & Qt::TabFocus; });
    if (first == controls.end()) return QStringLiteral("none");
    QStringList chain;
    const QWidget* at = *first;
    // The focus chain is a ring, so the walk ends on coming back to the first control; the bound
    // caps the text at 16 names.
    for (int step = 0; step < 16; ++step) {
        chain << nameOf(at);
        // Steps over widgets that Tab does not stop at, those of other windows and the window
        // itself.
        do at = at->nextInFocusChain();
        while (at != *first && !(at->focusPolicy() & Qt::TabFocus && at->window() == &window && at != &window));
        if (at == *first) break;
    }
    return chain.join(QStringLiteral(" -> "));
}

}  // namespace

QString summariseWindow(const QWidget& window) {
    std::vector<const QWidget*> controls;
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) controls.push_back(child);
    // Top to bottom, then left to right: a control at x 8, y 0 comes before one at x 16, y 128.
    std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList lines;
    lines << QStringLiteral("window \"%1\" client %2x%3, icon sizes %4, %5")
                 .arg(window.windowTitle())
                 .arg(window.width())
                 .arg(window.height())
                 .arg(window.windowIcon().availableSizes().size())
                 .arg(window.isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
    for (const QWidget* control : controls) lines << controlLine(*control);
    lines << QStringLiteral("tab chain %1").arg(tabChain(window, controls));
    // For a window this is the child that last got the focus, even while the window is inactive.
    lines << QStringLiteral("focus on %1").arg(nameOf(window.focusWidget()));
    return lines.join(u'\n');
}

}  // namespace bench
