/*
 * Decides which points a shape covers and which pixels it may touch, in whole units without
 * rounding. The free contains asks the parts in turn and stops at the first that holds the point,
 * so overlapping parts merge. boundsOf gives the pixel rectangle outside which that test finds
 * nothing.
 */
#include "Shapes.h"

#include <algorithm>
#include <cstdint>

namespace logo {

namespace {

std::int64_t cross(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The ellipse equation multiplied out by both squared radii, so nothing is divided. Each product
// holds four lengths and must fit in 64 bits.
bool insideEllipse(std::int64_t dx, std::int64_t dy, std::int64_t rx, std::int64_t ry) {
    return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

}  // namespace

bool Polygon::contains(Point p) const {
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::int64_t side = cross(corners[i], corners[(i + 1) % corners.size()], p);
        anyPositive = anyPositive || side > 0;
        anyNegative = anyNegative || side < 0;
    }
    // Only points strictly on opposite sides of two edges are outside; a zero, on an edge's line,
    // counts for either side, so borders belong to the polygon.
    return !(anyPositive && anyNegative);
}

bool Ring::contains(Point p) const {
    const std::int64_t dx = p.x - centre.x, dy = p.y - centre.y;
    if (!insideEllipse(dx, dy, outerRx, outerRy)) return false;
    // With both inner radii zero the ellipse test would read 0 <= 0 for every point and empty a
    // filled disc.
    if (innerRx > 0 && innerRy > 0 && insideEllipse(dx, dy, innerRx, innerRy)) return false;
    for (const HalfPlane& cut : cuts)
        if (!cut.contains(p)) return false;
    return true;
}

bool contains(const Shape& shape, Point p) {
    for (const Part& part : shape)
        if (std::visit([p](const auto& s) { return s.contains(p); }, part)) return true;
    return false;
}

PixelBounds boundsOf(const Shape& shape) {
    std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    auto take = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        left = std::min(left, x0), top = std::min(top, y0), right = std::max(right, x1), bottom = std::max(bottom, y1);
    };
    for (const Part& part : shape) {
        if (const auto* polygon = std::get_if<Polygon>(&part)) {
            for (const Point& c : polygon->corners) take(c.x, c.y, c.x, c.y);
        } else {
            const Ring& ring = std::get<Ring>(part);
            // Cuts are ignored here, so the bounds of a cut ring may be larger than what it
            // covers.
            take(ring.centre.x - ring.outerRx, ring.centre.y - ring.outerRy, ring.centre.x + ring.outerRx,
                 ring.centre.y + ring.outerRy);
        }
    }
    if (shape.empty()) return {};
    // Division truncates towards zero, so negatives are rounded down by hand: -1 gives pixel -1,
    // and so does -16, while -17 gives -2.
    const auto floorPx = [](std::int64_t u) { return u >= 0 ? u / kUnitsPerPixel : -((-u + kUnitsPerPixel - 1) / kUnitsPerPixel); };
    // The far edges are inclusive in units but exclusive in pixels: right = 32 still touches pixel
    // 2, so the bound is 3.
    return {floorPx(left), floorPx(top), floorPx(right) + 1, floorPx(bottom) + 1};
}

Polygon box(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return Polygon{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

}  // namespace logo
