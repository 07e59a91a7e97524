/*
 * Turns a FontSpec into a QFont, keeping the default size of Qt where the spec has no positive
 * one.
 */
#include "runtime/qt/QtFonts.h"

#include <algorithm>

#include <QString>

namespace rt::qt {

QFont qFontOf(const FontSpec& spec) {
    QFont font(QString::fromLatin1(spec.family.data(), static_cast<qsizetype>(spec.family.size())));
    // Sizes are in ten-thousandths of a point: 82500 gives 8.25 points.
    if (spec.sizeTenThousandths > 0) font.setPointSizeF(spec.sizeTenThousandths / 10000.0);
    // 0 is the Windows "don't care" weight.
    font.setWeight(spec.weight <= 0 ? QFont::Normal : static_cast<QFont::Weight>(std::min(spec.weight, 1000)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethrough);
    return font;
}

}  // namespace rt::qt
