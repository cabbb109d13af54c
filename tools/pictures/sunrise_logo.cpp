// A striped sun rising behind rolling hills under a red-to-navy sky.
#include <algorithm>
#include <vector>

#include "canvas16.hpp"
#include "sample_logos.hpp"

namespace pictures {
namespace {

constexpr int kSunX = 320;
constexpr int kSunY = 262;
constexpr int kSunRadius = 88;

int squared(int v) { return v * v; }

// Position along navy, purple, red, yellow: darker upwards, brighter near the sun and
// a shade brighter inside its rays.
int sky_position(int x, int y, const std::vector<Shape>& rays) {
    int position = std::min(y, 330) * 128 / 330;
    const int d2 = squared(x - kSunX) + squared(y - kSunY);
    constexpr int kGlow = 300;
    position += std::max(0, 64 - 64 * d2 / (kGlow * kGlow));
    for (const auto& ray : rays)
        if (ray.inside(std::int64_t{x} * kSub + kSub / 2, std::int64_t{y} * kSub + kSub / 2)) {
            position += 14;
            break;
        }
    return position;
}

// Sixteen rays fanning out from the sun, every other sector lit.
std::vector<Shape> sun_rays() {
    // Unit directions in steps of 11.25 degrees, scaled by 1000.
    const int cosines[] = {1000, 981, 924, 831, 707, 556, 383, 195, 0};
    auto direction = [&](int step) {  // step 0..31 around the circle
        const int quadrant = (step / 8) % 4;
        const int k = step % 8;
        const int c = cosines[k];
        const int s = cosines[8 - k];
        switch (quadrant) {
            case 0: return Point{c, -s};
            case 1: return Point{-s, -c};
            case 2: return Point{-c, s};
            default: return Point{s, c};
        }
    };
    std::vector<Shape> rays;
    const Point centre{u(kSunX), u(kSunY)};
    for (int step = 0; step < 32; step += 2) {
        const Point a = direction(step);
        const Point b = direction(step + 1);
        constexpr std::int64_t kReach = 700 * kSub;
        rays.push_back(triangle(centre, {centre.x + a.x * kReach / 1000, centre.y + a.y * kReach / 1000},
                                {centre.x + b.x * kReach / 1000, centre.y + b.y * kReach / 1000}));
    }
    return rays;
}

// The sun's disc with horizontal gaps in its lower half that widen towards the bottom.
Shape striped_sun() {
    const Shape sun = disc({u(kSunX), u(kSunY)}, u(kSunRadius));
    return {sun.bounds, [sun](std::int64_t x, std::int64_t y) {
                if (!sun.inside(x, y)) return false;
                const std::int64_t below = y - u(kSunY - 14);
                if (below < 0) return true;
                const std::int64_t band = u(18);
                const std::int64_t gap = u(2) + below / 12;
                return below % band >= gap;
            }};
}

// Ground rising to a gentle crest: the top of a large disc whose centre lies far below.
Shape hill(int crest_x, int crest_y, int radius) {
    return disc({u(crest_x), u(crest_y + radius)}, u(radius));
}

}  // namespace

Bytes sunrise_logo() {
    Canvas16 canvas(kSampleWidth, kSampleHeight, kBlack);
    const auto rays = sun_rays();
    canvas.fill([&](int x, int y) {
        return along(x, y, sky_position(x, y, rays), {kNavy, kPurple, kRed, kYellow});
    });

    canvas.paint(striped_sun(), [](int x, int y) {
        const int d2 = squared(x - kSunX) + squared(y - kSunY);
        return along(x, y, 100 - 100 * d2 / squared(kSunRadius), {kYellow, kWhite16});
    });

    // Three ranges of hills, darker the nearer they are.
    canvas.paint(unite({hill(90, 300, 520), hill(560, 312, 480)}),
                 [](int x, int y) { return along(x, y, (y - 300) * 64 / 100, {kPurple, kNavy}); });
    canvas.paint(unite({hill(120, 350, 700), hill(540, 366, 620)}),
                 [](int x, int y) { return along(x, y, (y - 344) * 96 / 120, {kOlive, kGreen, kBlack}); });
    canvas.paint(unite({hill(0, 404, 600), hill(470, 416, 900)}),
                 [](int x, int y) { return along(x, y, 48 + (y - 404) * 64 / 50, {kGreen, kBlack}); });

    // A few birds crossing the sky.
    const int birds[][3] = {{150, 112, 9}, {178, 96, 7}, {204, 126, 6}, {468, 150, 6}};
    for (const auto& [bx, by, span] : birds) {
        const Point left{u(bx - span), u(by - span / 2)};
        const Point middle{u(bx), u(by)};
        const Point right{u(bx + span), u(by - span / 2)};
        canvas.paint(stroke({left, {u(bx - span / 2), u(by - span / 2 - 1)}, middle}, u(1)), kBlack);
        canvas.paint(stroke({middle, {u(bx + span / 2), u(by - span / 2 - 1)}, right}, u(1)), kBlack);
    }
    return encode_bmp(canvas.image());
}

}  // namespace pictures
