// Anti-aliased shape coverage in integer arithmetic, so the pictures come out
// byte for byte the same with every compiler and on every machine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pictures {

// Positions and lengths are in sub-pixel units: one pixel is kSub units wide and is
// sampled on a 4 x 4 grid, so a pixel's coverage runs from 0 to kSamples.
inline constexpr int kSub = 8;
inline constexpr int kSamples = 16;

// Pixels to sub-pixel units; pass multiples of 1/8.
constexpr std::int64_t u(double pixels) { return static_cast<std::int64_t>(pixels * kSub); }

struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// Pixel coordinates; x1 and y1 are exclusive.
struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

struct Shape {
    Box bounds;
    std::function<bool(std::int64_t x, std::int64_t y)> inside;
};

Shape disc(Point centre, std::int64_t radius);
Shape annulus(Point centre, std::int64_t inner_radius, std::int64_t outer_radius);
// Round-capped stroke through the points.
Shape stroke(const std::vector<Point>& points, std::int64_t half_width);
Shape rectangle(Point top_left, Point bottom_right);
Shape frame(Point top_left, Point bottom_right, std::int64_t thickness);
Shape triangle(Point a, Point b, Point c);
Shape unite(std::vector<Shape> parts);
// Text in the built-in font, its top-left corner at origin (whole pixels); each font dot is
// dot x dot pixels and each character advances by advance pixels.
Shape text(const std::string& s, int origin_x, int origin_y, int dot, int advance);

// Calls paint(x, y, coverage) for each pixel of a width x height image the shape touches.
void rasterise(const Shape& shape, int width, int height,
               const std::function<void(int x, int y, int coverage)>& paint);

}  // namespace pictures
