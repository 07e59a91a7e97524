// make-logo <output.bmp>
//
// Draws the company logo, "KELVOR Soft" beside a round mark, and writes it as the
// 24-bit bitmap file that every form's Image1 carries: 383 x 124 pixels, bottom-up rows.
// Its output is committed as resources/logo.bmp; run it again only to change the logo.
#include <fstream>
#include <iostream>
#include <vector>

#include "Canvas.h"
#include "Glyphs.h"
#include "runtime/format/BitmapFile.h"

namespace {

using namespace logo;
namespace fmt = rt::format;

constexpr int kWidth = 383;
constexpr int kHeight = 124;

constexpr Rgb kNightTop{16, 34, 64};
constexpr Rgb kNightBottom{30, 62, 104};
constexpr Rgb kAmber{247, 166, 35};
constexpr Rgb kWhite{255, 255, 255};

Canvas drawLogo() {
    Canvas canvas(kWidth, kHeight);
    canvas.verticalGradient(kNightTop, kNightBottom);

    // The mark: an amber disc with the initial cut out of it in the night blue.
    const Point markCentre{px(44), px(62)};
    canvas.fill({Ring{markCentre, px(31), px(31), 0, 0, {}}}, kAmber);
    const FontMetrics markFont{px(34), px(24), px(8), px(10), 0};
    const std::int64_t markLetter = textWidth("K", markFont);
    canvas.fill(drawText("K", markCentre.x - markLetter / 2 + px(2), markCentre.y + markFont.capHeight / 2, markFont),
                kNightTop);

    // The name, with a thin amber rule under it.
    const FontMetrics nameFont{px(35), px(25), px(7), px(9), px(4)};
    const std::int64_t nameLeft = px(90), baseline = px(77);
    const Shape kelvor = drawText("KELVOR ", nameLeft, baseline, nameFont);
    const std::int64_t softLeft = nameLeft + textWidth("KELVOR ", nameFont) + nameFont.tracking;
    canvas.fill(kelvor, kWhite);
    canvas.fill(drawText("Soft", softLeft, baseline, nameFont), kAmber);
    const std::int64_t nameRight = softLeft + textWidth("Soft", nameFont);
    canvas.fill({box(nameLeft, baseline + px(10), nameRight, baseline + px(12))}, kAmber);
    return canvas;
}

// The bitmap file: both headers, then the rows from the bottom up, blue, green, red, padded to four bytes.
std::vector<std::uint8_t> bitmapFile(const Canvas& canvas) {
    const auto width = static_cast<std::uint32_t>(canvas.width());
    const auto headers = fmt::bitmapHeaders(width, canvas.height());  // positive height: bottom row first
    const auto padding = static_cast<std::size_t>(fmt::bitmapRowStride(width) - 3 * width);
    std::vector<std::uint8_t> out(headers.begin(), headers.end());
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb p = canvas.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r});
        }
        out.resize(out.size() + padding, 0);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-logo <output.bmp>\n";
        return 2;
    }
    const std::vector<std::uint8_t> file = bitmapFile(drawLogo());
    if (const auto fault = fmt::checkBitmapFile(file)) {
        std::cerr << "make-logo: the bitmap breaks its format at offset " << fault->offset << ": " << fault->rule << "\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out.flush()) {
        std::cerr << "make-logo: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
