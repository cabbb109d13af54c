/*
 * Builds shapes as a pixel bounding box paired with an inside test on sub-pixel coordinates, and
 * turns them into per-pixel coverage. Each constructor captures its arguments by value, so the
 * returned Shape does not depend on them afterwards. The tests compare squared distances and cross
 * products, with no division or square root. The bounds only limit which pixels rasterise visits;
 * the inside test decides coverage.
 */
#include "raster.hpp"

#include <algorithm>
#include <stdexcept>

#include "font.hpp"

namespace pictures {
namespace {

// Rounds towards minus infinity, unlike built-in division: floor_div(-9, 8) is -1 - 1 = -2.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// ceil_div(9, 8) = -floor_div(-9, 8) = 2.
std::int64_t ceil_div(std::int64_t a, std::int64_t b) { return -floor_div(-a, b); }

// Rounds the low edges down and the high edges up, so a partly covered pixel stays in the box. For
// example, x1 = 17 gives ceil(17 / 8) = 3, which keeps pixel 2 (units 16 to 23).
Box box_around(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return {static_cast<int>(floor_div(x0, kSub)), static_cast<int>(floor_div(y0, kSub)),
            static_cast<int>(ceil_div(x1, kSub)), static_cast<int>(ceil_div(y1, kSub))};
}

std::int64_t squared_distance(Point p, Point q) {
    const std::int64_t dx = p.x - q.x;
    const std::int64_t dy = p.y - q.y;
    return dx * dx + dy * dy;
}

bool near_segment(Point p, Point a, Point b, std::int64_t half_width) {
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    const std::int64_t length2 = dx * dx + dy * dy;
    // The projection of p onto the segment, scaled by length2. At or below 0 the nearest point is
    // a; at or above length2 it is b. These end tests give the stroke its round caps.
    const std::int64_t along = (p.x - a.x) * dx + (p.y - a.y) * dy;
    const std::int64_t limit = half_width * half_width;
    if (along <= 0 || length2 == 0) return squared_distance(p, a) <= limit;
    if (along >= length2) return squared_distance(p, b) <= limit;
    // across squared over length2 is the squared distance to the line, so multiplying the limit by
    // length2 avoids a division.
    const std::int64_t across = (p.x - a.x) * dy - (p.y - a.y) * dx;
    return across * across <= limit * length2;
}

// Twice the signed area of a, b, p; its sign tells which side of the line a to b the point p lies
// on.
std::int64_t edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

Shape disc(Point c, std::int64_t r) {
    return {box_around(c.x - r, c.y - r, c.x + r, c.y + r),
            [=](std::int64_t x, std::int64_t y) { return squared_distance({x, y}, c) <= r * r; }};
}

Shape annulus(Point c, std::int64_t r_in, std::int64_t r_out) {
    return {box_around(c.x - r_out, c.y - r_out, c.x + r_out, c.y + r_out),
            [=](std::int64_t x, std::int64_t y) {
                const std::int64_t d2 = squared_distance({x, y}, c);
                return d2 >= r_in * r_in && d2 <= r_out * r_out;
            }};
}

Shape stroke(const std::vector<Point>& points, std::int64_t hw) {
    if (points.empty()) throw std::invalid_argument("stroke without points");
    std::int64_t x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const auto& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {box_around(x0 - hw, y0 - hw, x1 + hw, y1 + hw),
            [points, hw](std::int64_t x, std::int64_t y) {
                if (points.size() == 1) return near_segment({x, y}, points[0], points[0], hw);
                for (std::size_t i = 1; i < points.size(); ++i)
                    if (near_segment({x, y}, points[i - 1], points[i], hw)) return true;
                return false;
            }};
}

Shape rectangle(Point tl, Point br) {
    return {box_around(tl.x, tl.y, br.x, br.y), [=](std::int64_t x, std::int64_t y) {
                // Half-open, so rectangles sharing an edge do not both claim the samples on it.
                return x >= tl.x && x < br.x && y >= tl.y && y < br.y;
            }};
}

Shape frame(Point tl, Point br, std::int64_t t) {
    return {box_around(tl.x, tl.y, br.x, br.y), [=](std::int64_t x, std::int64_t y) {
                const bool outer = x >= tl.x && x < br.x && y >= tl.y && y < br.y;
                // The inner rectangle is shrunk by t on every side, which leaves a border t units
                // thick.
                const bool inner = x >= tl.x + t && x < br.x - t && y >= tl.y + t && y < br.y - t;
                return outer && !inner;
            }};
}

Shape triangle(Point a, Point b, Point c) {
    if (edge(a, b, c) < 0) std::swap(b, c);  // make the corners run clockwise on screen
    return {box_around(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                       std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})),
            [=](std::int64_t x, std::int64_t y) {
                const Point p{x, y};
                // Once the corners run one way round, a point is inside when it lies on the same
                // side of all three edges. Points exactly on an edge count as inside.
                return edge(a, b, p) >= 0 && edge(b, c, p) >= 0 && edge(c, a, p) >= 0;
            }};
}

Shape unite(std::vector<Shape> parts) {
    if (parts.empty()) throw std::invalid_argument("union of nothing");
    // Seeding from the first part keeps the box from growing to the default origin.
    Box b = parts[0].bounds;
    for (const auto& s : parts) {
        b.x0 = std::min(b.x0, s.bounds.x0);
        b.y0 = std::min(b.y0, s.bounds.y0);
        b.x1 = std::max(b.x1, s.bounds.x1);
        b.y1 = std::max(b.y1, s.bounds.y1);
    }
    return {b, [parts = std::move(parts)](std::int64_t x, std::int64_t y) {
                return std::any_of(parts.begin(), parts.end(),
                                   [&](const Shape& s) { return s.inside(x, y); });
            }};
}

Shape text(const std::string& s, int ox, int oy, int dot, int advance) {
    for (const char c : s) glyph(c);  // reject missing letters up front
    const std::int64_t cell = std::int64_t{dot} * kSub;
    const std::int64_t step = std::int64_t{advance} * kSub;
    // In whole pixels, unlike the sub-pixel test below.
    const Box bounds{ox, oy, ox + advance * static_cast<int>(s.size()), oy + dot * kGlyphHeight};
    return {bounds, [=](std::int64_t x, std::int64_t y) {
                const std::int64_t rx = x - std::int64_t{ox} * kSub;
                const std::int64_t ry = y - std::int64_t{oy} * kSub;
                if (rx < 0 || ry < 0) return false;
                // n is the character index and col and row pick a font dot. For example, with dot
                // 2 and advance 12, cell is 16 and step is 96. Then rx 100 gives n = 1 and col = 4
                // / 16 = 0. Columns at or past kGlyphWidth fall in the gap between characters.
                const std::int64_t n = rx / step;
                const std::int64_t col = (rx % step) / cell;
                const std::int64_t row = ry / cell;
                if (n >= static_cast<std::int64_t>(s.size()) || col >= kGlyphWidth ||
                    row >= kGlyphHeight)
                    return false;
                return glyph(s[n])[row][col] == '#';
            }};
}

void rasterise(const Shape& shape, int width, int height,
               const std::function<void(int, int, int)>& paint) {
    // Clips the shape's box to the image, so shapes partly or wholly off-canvas are safe to pass.
    const int x0 = std::max(shape.bounds.x0, 0);
    const int y0 = std::max(shape.bounds.y0, 0);
    const int x1 = std::min(shape.bounds.x1, width);
    const int y1 = std::min(shape.bounds.y1, height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int coverage = 0;
            // Samples at offsets 1, 3, 5 and 7 of each 8-unit pixel, the centres of a 4 x 4 grid,
            // so coverage runs from 1 to 16. Pixels with no covered samples are never painted.
            for (int sy = 1; sy < kSub; sy += 2)
                for (int sx = 1; sx < kSub; sx += 2)
                    if (shape.inside(std::int64_t{x} * kSub + sx, std::int64_t{y} * kSub + sy))
                        ++coverage;
            if (coverage > 0) paint(x, y, coverage);
        }
    }
}

}  // namespace pictures
