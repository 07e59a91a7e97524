#pragma once

#include <cstdint>
#include <variant>
#include <vector>

// Integer shapes for drawing the logo. Coordinates are in units of 1/16 pixel, so every
// test is exact integer arithmetic and the picture comes out the same on every machine.
namespace logo {

inline constexpr std::int64_t kUnitsPerPixel = 16;
constexpr std::int64_t px(std::int64_t pixels) { return pixels * kUnitsPerPixel; }

struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The points on the side of a line through `through` that the normal (nx, ny) points to,
// the line included. y grows downwards.
struct HalfPlane {
    Point through;
    std::int64_t nx = 0;
    std::int64_t ny = 0;
    bool contains(Point p) const { return nx * (p.x - through.x) + ny * (p.y - through.y) >= 0; }
};

// A convex polygon, its corners in either turning direction.
struct Polygon {
    std::vector<Point> corners;
    bool contains(Point p) const;
};

// The band between two centred ellipses, kept where every cut holds. An inner radius of
// zero fills the ellipse.
struct Ring {
    Point centre;
    std::int64_t outerRx = 0, outerRy = 0, innerRx = 0, innerRy = 0;
    std::vector<HalfPlane> cuts;
    bool contains(Point p) const;
};

using Part = std::variant<Polygon, Ring>;
using Shape = std::vector<Part>;  // the union of its parts

bool contains(const Shape& shape, Point p);

// The pixel-aligned bounds of a shape: [left, right) x [top, bottom) in pixels.
struct PixelBounds {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};
PixelBounds boundsOf(const Shape& shape);

Polygon box(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

}  // namespace logo
