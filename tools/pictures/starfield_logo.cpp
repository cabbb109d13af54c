// A ringed, banded planet and its moon in a dark sky full of stars, with a faint glow of
// nebula across it and a shooting star.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "canvas16.hpp"
#include "sample_logos.hpp"

namespace pictures {
namespace {

constexpr int kPlanetX = 420;
constexpr int kPlanetY = 252;
constexpr int kPlanetRadius = 104;

int squared(int v) { return v * v; }

// Brightness 0..192 of a sphere lit from the upper left, from the distance to the point
// the light strikes head-on.
int lit(int x, int y, int cx, int cy, int r) {
    const int d2 = squared(x - (cx - r * 2 / 5)) + squared(y - (cy - r * 2 / 5));
    return std::max(0, 192 - 192 * d2 * 5 / (squared(r) * 8));
}

// Deterministic pseudo-random numbers for placing stars.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    int next(int below) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(below));
    }

private:
    std::uint32_t state_;
};

void stars(Canvas16& canvas) {
    Scatter scatter(20240531u);
    for (int i = 0; i < 480; ++i) {
        const int x = scatter.next(kSampleWidth);
        const int y = scatter.next(kSampleHeight);
        const int kind = scatter.next(100);
        if (kind < 45) {
            canvas.set(x, y, kGrey);
        } else if (kind < 75) {
            canvas.set(x, y, kSilver);
        } else if (kind < 95) {
            canvas.set(x, y, kWhite16);
        } else {
            // A bright star: a white centre with short silver spikes.
            const int reach = 3 + scatter.next(4);
            const Point centre{u(x) + kSub / 2, u(y) + kSub / 2};
            const std::int64_t spike = u(reach);
            canvas.paint(stroke({{centre.x - spike, centre.y}, {centre.x + spike, centre.y}}, u(0.5)), kSilver);
            canvas.paint(stroke({{centre.x, centre.y - spike}, {centre.x, centre.y + spike}}, u(0.5)), kSilver);
            canvas.paint(disc(centre, u(1.5)), kWhite16);
        }
    }
}

// Whether (dx, dy), an offset from the planet's centre, lies inside the ellipse of the ring's
// plane with half-axes a and b (all in one unit). The plane is tilted by the angle whose
// tangent is 5/12, so turning into its frame stays in whole numbers (scaled by 13).
bool in_ring_plane(std::int64_t dx, std::int64_t dy, std::int64_t a, std::int64_t b) {
    const std::int64_t p = 12 * dx + 5 * dy;
    const std::int64_t q = -5 * dx + 12 * dy;
    const std::int64_t sa = a * 13, sb = b * 13;
    return p * p * sb * sb + q * q * sa * sa <= sa * sa * sb * sb;
}

constexpr int kRingOuterA = 200, kRingOuterB = 46, kRingInnerA = 140, kRingInnerB = 30;

// The ring; front picks the half that passes before the planet.
Shape ring(bool front) {
    const Box bounds{kPlanetX - kRingOuterA, kPlanetY - kRingOuterA, kPlanetX + kRingOuterA,
                     kPlanetY + kRingOuterA};
    return {bounds, [front](std::int64_t x, std::int64_t y) {
                const std::int64_t dx = x - u(kPlanetX), dy = y - u(kPlanetY);
                if ((12 * dy - 5 * dx > 0) != front) return false;
                return in_ring_plane(dx, dy, u(kRingOuterA), u(kRingOuterB)) &&
                       !in_ring_plane(dx, dy, u(kRingInnerA), u(kRingInnerB));
            }};
}

// A bright inner band and a dimmer outer one with a dark gap between them, each shaded
// darker away from the planet.
std::uint8_t ring_colour(int x, int y) {
    const int dx = x - kPlanetX, dy = y - kPlanetY;
    int position = 64;
    if (in_ring_plane(dx, dy, 164, 36)) position = 144;
    else if (in_ring_plane(dx, dy, 172, 39)) position = 24;
    return along(x, y, position - std::abs(dx) / 5, {kBlack, kGrey, kSilver});
}

std::uint8_t planet_colour(int x, int y) {
    // Bands parallel to the ring, bowed a little by the sphere, each with its own run of
    // colours from shadow to highlight.
    const int dx = x - kPlanetX;
    const int dy = y - kPlanetY;
    const int latitude = (12 * dy - 5 * dx) / 13 + squared(dx) / 500 + kPlanetRadius;
    const int edges[] = {30, 52, 66, 96, 110, 124, 150, 164, 186};
    int band = 0;
    while (band < 9 && latitude >= edges[band]) ++band;
    const int light = lit(x, y, kPlanetX, kPlanetY, kPlanetRadius);
    switch (band % 3) {
        case 0: return along(x, y, light, {kBlack, kMaroon, kRed, kYellow});
        case 1: return along(x, y, light, {kBlack, kOlive, kYellow, kWhite16});
        default: return along(x, y, light, {kBlack, kMaroon, kMaroon, kRed});
    }
}

// Faint glow of a nebula: brightest at (cx, cy), fading out over an ellipse twice as wide
// as it is tall.
int glow(int x, int y, int cx, int cy, int reach, int strength) {
    const int d2 = squared(x - cx) + squared((y - cy) * 2);
    return std::max(0, strength - strength * d2 / squared(reach));
}

}  // namespace

Bytes starfield_logo() {
    Canvas16 canvas(kSampleWidth, kSampleHeight, kBlack);
    // Black sky with faint clouds of navy and purple.
    canvas.fill([](int x, int y) {
        const int haze = glow(x, y, 170, 200, 300, 44) + glow(x, y, 560, 70, 200, 30) +
                         glow(x, y, 250, 150, 120, 30);
        return along(x, y, haze, {kBlack, kNavy, kPurple});
    });
    stars(canvas);

    // Shooting star: a streak that thins and dims towards its tail.
    const int streak[][2] = {{60, 356}, {100, 338}, {140, 320}, {180, 302}};
    const std::uint8_t streak_colours[] = {kGrey, kSilver, kWhite16};
    for (int i = 0; i < 3; ++i)
        canvas.paint(stroke({{u(streak[i][0]), u(streak[i][1])}, {u(streak[i + 1][0]), u(streak[i + 1][1])}},
                            u(0.5) * (i + 1)),
                     streak_colours[i]);

    // Moon.
    canvas.paint(disc({u(150), u(110)}, u(26)), [](int x, int y) {
        return along(x, y, lit(x, y, 150, 110, 26), {kBlack, kGrey, kSilver, kWhite16});
    });

    canvas.paint(ring(false), ring_colour);
    canvas.paint(disc({u(kPlanetX), u(kPlanetY)}, u(kPlanetRadius)), planet_colour);
    canvas.paint(ring(true), ring_colour);
    return encode_bmp(canvas.image());
}

}  // namespace pictures
