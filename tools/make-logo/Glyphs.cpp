#include "Glyphs.h"

#include <stdexcept>
#include <string>

namespace logo {

namespace {

// The letters are designed at a cap height of 36; their widths scale with it.
constexpr std::int64_t kDesignHeight = 36;

std::int64_t designWidth(char letter) {
    switch (letter) {
        case 'K': return 26;
        case 'E': return 21;
        case 'L': return 19;
        case 'V': return 27;
        case 'O': return 34;
        case 'R': return 25;
        case 'S': return 23;
        case 'o': return 23;
        case 'f': return 15;
        case 't': return 15;
        case ' ': return 10;
    }
    throw std::invalid_argument(std::string("the logo font has no letter ") + letter);
}

HalfPlane keepLeftOf(std::int64_t x) { return {{x, 0}, -1, 0}; }
HalfPlane keepRightOf(std::int64_t x) { return {{x, 0}, 1, 0}; }
HalfPlane keepAbove(std::int64_t y) { return {{0, y}, 0, -1}; }
HalfPlane keepBelow(std::int64_t y) { return {{0, y}, 0, 1}; }

std::int64_t isqrt(std::int64_t n) {
    std::int64_t root = 0;
    for (std::int64_t bit = std::int64_t{1} << 62; bit != 0; bit >>= 2) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

// How wide, measured level, a stroke of `thickness` is when it runs dx across and dy down.
std::int64_t levelWidth(std::int64_t dx, std::int64_t dy, std::int64_t thickness) {
    return thickness * isqrt(dx * dx + dy * dy) / (dy < 0 ? -dy : dy);
}

// A slanted stroke of even thickness with level ends, along the centre line from a to b.
Polygon slanted(Point a, Point b, std::int64_t thickness) {
    const std::int64_t half = levelWidth(b.x - a.x, b.y - a.y, thickness) / 2;
    return Polygon{{{a.x - half, a.y}, {a.x + half, a.y}, {b.x + half, b.y}, {b.x - half, b.y}}};
}

// The x of the line from a to b at height y.
std::int64_t xAt(Point a, Point b, std::int64_t y) { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); }

Ring ellipseBand(Point centre, std::int64_t rx, std::int64_t ry, std::int64_t thicknessX, std::int64_t thicknessY) {
    return Ring{centre, rx, ry, rx - thicknessX, ry - thicknessY, {}};
}

// One letter's outline, its box from `left` to left + width and from baseline - capHeight to `baseline`.
class Letter {
public:
    Letter(std::int64_t left, std::int64_t baseline, std::int64_t width, const FontMetrics& m)
        : l(left), b(baseline), W(width), top(baseline - m.capHeight), mid(baseline - m.capHeight / 2), m(m) {}

    Shape draw(char letter) const {
        switch (letter) {
            case 'K': return K();
            case 'E': return E();
            case 'L': return {stem(), box(l, b - m.stroke, l + W, b)};
            case 'V': return V();
            case 'O': return {ellipseBand({l + W / 2, mid}, W / 2, m.capHeight / 2, m.stroke * 9 / 8, m.stroke)};
            case 'R': return R();
            case 'S': return S();
            case 'o': return o();
            case 'f': return f();
            case 't': return t();
        }
        return {};
    }

private:
    Polygon stem() const { return box(l, top, l + m.stroke, b); }

    // The right end of a slanted stroke that ends at the letter's right edge.
    std::int64_t rightEnd() const { return l + W - m.slant / 2; }

    Shape K() const {
        const Point armFoot{l + m.stroke, mid + m.stroke / 2}, armTop{rightEnd(), top};
        // The leg leaves the arm a little above its foot and runs to the bottom right corner.
        const std::int64_t legTop = mid - m.stroke / 4;
        const Point legStart{xAt(armFoot, armTop, legTop), legTop};
        return {stem(), slanted(armFoot, armTop, m.stroke), slanted(legStart, {rightEnd(), b}, m.stroke)};
    }

    Shape E() const {
        return {stem(), box(l, top, l + W, top + m.stroke), box(l, mid - m.stroke / 2, l + W - W / 8, mid + m.stroke / 2),
                box(l, b - m.stroke, l + W, b)};
    }

    Shape V() const {
        const Point foot{l + W / 2, b};
        return {slanted({l + m.slant / 2, top}, foot, m.stroke), slanted({rightEnd(), top}, foot, m.stroke)};
    }

    Shape R() const {
        const std::int64_t bowlBottom = top + m.capHeight * 14 / 25;
        const std::int64_t ry = (bowlBottom - top) / 2;
        const std::int64_t rx = W * 9 / 20;
        const Point centre{l + W - rx - W / 25, top + ry};
        Ring bowl = ellipseBand(centre, rx, ry, m.stroke * 9 / 8, m.stroke);
        bowl.cuts = {keepRightOf(centre.x)};
        const std::int64_t legTop = bowlBottom - m.stroke;
        return {stem(), box(l, top, centre.x, top + m.stroke), box(l, legTop, centre.x, bowlBottom), bowl,
                slanted({centre.x - m.slant / 6, legTop}, {rightEnd(), b}, m.stroke)};
    }

    // Two stacked bands that share the middle stroke, each cut short at its open end.
    Shape S() const {
        const std::int64_t ry = (m.capHeight + m.stroke) / 4;
        const std::int64_t rx = W / 2;
        const Point upper{l + rx, top + ry}, lower{l + rx, b - ry};
        const std::int64_t tx = m.stroke * 9 / 8, ty = m.stroke;
        Ring upperArc = ellipseBand(upper, rx, ry, tx, ty), upperLeft = upperArc;
        upperArc.cuts = {keepAbove(upper.y), HalfPlane{upper, -47, -100}};  // ends 25 degrees above level
        upperLeft.cuts = {keepBelow(upper.y), keepLeftOf(upper.x)};
        Ring lowerArc = ellipseBand(lower, rx, ry, tx, ty), lowerRight = lowerArc;
        lowerArc.cuts = {keepBelow(lower.y), HalfPlane{lower, 47, 100}};
        lowerRight.cuts = {keepAbove(lower.y), keepRightOf(lower.x)};
        return {upperArc, upperLeft, lowerArc, lowerRight};
    }

    Shape o() const {
        return {ellipseBand({l + W / 2, b - m.xHeight / 2}, W / 2, m.xHeight / 2, m.stroke * 9 / 8, m.stroke)};
    }

    // A stem that bends into a hook, on top for f and at the foot for t.
    Ring hook(std::int64_t stemLeft, std::int64_t centreY, bool onTop) const {
        const std::int64_t r = W * 2 / 3 - m.stroke / 4;
        const Point centre{stemLeft + r, centreY};
        Ring ring = ellipseBand(centre, r, r, m.stroke, m.stroke);
        ring.cuts = {onTop ? keepAbove(centreY) : keepBelow(centreY), keepLeftOf(centre.x + r * 3 / 5)};
        return ring;
    }

    Polygon crossbar(std::int64_t stemLeft) const {
        const std::int64_t y = b - m.xHeight;
        return box(stemLeft - m.stroke / 2, y, stemLeft + m.stroke + W / 3, y + m.stroke * 7 / 8);
    }

    Shape f() const {
        const std::int64_t stemLeft = l + m.stroke / 3;
        const Ring top_ = hook(stemLeft, top + W * 2 / 3 - m.stroke / 4, true);
        return {box(stemLeft, top_.centre.y, stemLeft + m.stroke, b), top_, crossbar(stemLeft)};
    }

    Shape t() const {
        const std::int64_t stemLeft = l + m.stroke / 3;
        const Ring foot = hook(stemLeft, b - (W * 2 / 3 - m.stroke / 4), false);
        const std::int64_t stemTop = b - m.xHeight - m.capHeight / 5;
        return {box(stemLeft, stemTop, stemLeft + m.stroke, foot.centre.y), foot, crossbar(stemLeft)};
    }

    std::int64_t l, b, W, top, mid;
    const FontMetrics& m;
};

std::int64_t widthOf(char letter, const FontMetrics& metrics) {
    return designWidth(letter) * metrics.capHeight / kDesignHeight;
}

}  // namespace

Shape drawText(std::string_view text, std::int64_t left, std::int64_t baseline, const FontMetrics& metrics) {
    Shape shape;
    for (char letter : text) {
        const std::int64_t width = widthOf(letter, metrics);
        for (Part& part : Letter(left, baseline, width, metrics).draw(letter)) shape.push_back(std::move(part));
        left += width + metrics.tracking;
    }
    return shape;
}

std::int64_t textWidth(std::string_view text, const FontMetrics& metrics) {
    std::int64_t width = 0;
    for (char letter : text) width += widthOf(letter, metrics) + metrics.tracking;
    return text.empty() ? 0 : width - metrics.tracking;
}

}  // namespace logo
