#include "designs.hpp"

#include <cstdlib>

#include "canvas16.hpp"
#include "raster.hpp"
#include "sample_logos.hpp"

namespace pictures {
namespace {

// ---- logo: emblem and maker's name on black --------------------------------------------------

constexpr int kLogoWidth = 298;
constexpr int kLogoHeight = 262;

// The logo palette is made of ramps of kLevels colours from black up to a full colour; a pixel
// is a ramp and a brightness level, and on a black ground that also gives smooth edges.
constexpr int kLevels = 32;
enum Ramp { kWhite, kBlue, kGold };
constexpr Rgb kRampTop[] = {{255, 255, 255}, {64, 164, 255}, {255, 198, 64}};

class LogoCanvas {
public:
    // shade(x, y) in 0..256 scales the ramp's brightness. A brighter level wins over a dimmer one.
    template <typename Shade>
    void paint(const Shape& shape, Ramp ramp, Shade shade) {
        rasterise(shape, kLogoWidth, kLogoHeight, [&](int x, int y, int coverage) {
            const int lit = coverage * (kLevels - 1) * shade(x, y);
            const int level = (lit + kSamples * 128) / (kSamples * 256);
            auto& pixel = pixels_[y * kLogoWidth + x];
            if (level > pixel % kLevels) pixel = static_cast<std::uint8_t>(ramp * kLevels + level);
        });
    }

    IndexedImage image() const {
        IndexedImage im{kLogoWidth, kLogoHeight, 8, std::vector<Rgb>(256), pixels_};
        for (int ramp = 0; ramp < 3; ++ramp) {
            const Rgb top = kRampTop[ramp];
            for (int level = 0; level < kLevels; ++level) {
                auto scale = [&](std::uint8_t c) {
                    return static_cast<std::uint8_t>((c * level + (kLevels - 1) / 2) / (kLevels - 1));
                };
                im.palette[ramp * kLevels + level] = {scale(top.r), scale(top.g), scale(top.b)};
            }
        }
        return im;
    }

private:
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(kLogoWidth * kLogoHeight, 0);
};

Bytes logo() {
    LogoCanvas canvas;
    const int cx = 149;
    const int cy = 92;
    auto at = [&](double dx, double dy) { return Point{u(cx + dx), u(cy + dy)}; };

    // Emblem: a ring with a tail, read as a Q, lit from above.
    auto emblem_shade = [](int, int y) { return 256 - (y - 26) * 100 / 144; };
    canvas.paint(annulus(at(0, 0), u(52), u(66)), kBlue, emblem_shade);
    canvas.paint(stroke({at(28, 28), at(62, 62)}, u(7)), kBlue, emblem_shade);

    // Inside the Q: a chip with circuit traces running out to vias.
    auto full = [](int, int) { return 256; };
    canvas.paint(frame(at(-14, -14), at(14, 14), u(3)), kGold, full);
    canvas.paint(rectangle(at(-6, -6), at(6, 6)), kGold, [](int, int) { return 150; });
    const std::vector<std::vector<Point>> traces = {
        {at(14, -8), at(26, -8), at(36, -18)},  {at(14, 8), at(30, 8), at(36, 14)},
        {at(-14, -6), at(-30, -6), at(-38, -14)}, {at(-14, 6), at(-26, 6), at(-26, 18), at(-32, 24)},
        {at(-6, -14), at(-6, -28), at(-14, -36)}, {at(6, -14), at(6, -38)},
        {at(0, 14), at(0, 36)},                  {at(8, 14), at(8, 30), at(14, 36)},
    };
    for (const auto& trace : traces) {
        canvas.paint(stroke(trace, u(1.5)), kGold, full);
        canvas.paint(annulus(trace.back(), u(1.5), u(4)), kGold, full);
    }

    // The maker's name, a rule, and the product line.
    canvas.paint(text("Quillmere", 43, 180, 4, 24), kWhite,
                 [](int, int y) { return 256 - (y - 180) * 3; });
    canvas.paint(rectangle({u(34), u(217)}, {u(264), u(218)}), kBlue,
                 [](int x, int) { return 256 - std::abs(x - 149) * 256 / 116; });
    canvas.paint(text("MainBoard", 88, 228, 2, 14), kGold, full);
    return encode_bmp(canvas.image());
}

// ---- icons: a monitor showing three colour bands ------------------------------------------------

Bytes monitor_icon(bool with_blue_line) {
    constexpr int n = 32;
    IndexedImage im{n, n, 4, kWindows16, std::vector<std::uint8_t>(n * n, kBlack)};
    std::vector<bool> transparent(n * n, true);
    auto set = [&](int x, int y, std::uint8_t c) {
        im.index[y * n + x] = c;
        transparent[y * n + x] = false;
    };
    // A raised box: black outline, white top-left edge, grey bottom-right edge.
    auto box = [&](int x0, int y0, int x1, int y1, std::uint8_t fill) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                std::uint8_t c = fill;
                if (x == x0 || x == x1 || y == y0 || y == y1) c = kBlack;
                else if (y == y1 - 1 || x == x1 - 1) c = kGrey;
                else if (y == y0 + 1 || x == x0 + 1) c = kWhite16;
                set(x, y, c);
            }
    };

    box(2, 2, 29, 22, kSilver);  // case
    // Sunken screen: grey top-left bezel, white bottom-right bezel.
    for (int y = 5; y <= 19; ++y)
        for (int x = 5; x <= 26; ++x) {
            if (x == 5 || y == 5) set(x, y, kGrey);
            else if (x == 26 || y == 19) set(x, y, kWhite16);
            else {
                const int band = ((x - 6) + (y - 6)) * 3 / 32;  // diagonal, top-left to bottom-right
                set(x, y, band == 0 ? kYellow : band == 1 ? kRed : kTeal);
            }
        }
    for (int y = 23; y <= 24; ++y)  // neck
        for (int x = 13; x <= 18; ++x) set(x, y, x == 13 || x == 18 ? kBlack : kGrey);
    box(7, 25, 24, 28, kSilver);  // base
    if (with_blue_line)
        for (int x = 5; x <= 26; ++x) set(x, 30, kBrightBlue);
    return encode_ico(im, transparent);
}

// ---- separator: dark blue tile with a sparse grid of bright blue dots --------------------------

Bytes separator() {
    constexpr int n = 32;
    IndexedImage im{n, n, 1, {{0, 0, 128}, {0, 0, 255}}, std::vector<std::uint8_t>(n * n, 0)};
    // Staggered every 4 pixels with period 8, so the tile repeats seamlessly.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((x % 8 == 1 && y % 8 == 1) || (x % 8 == 5 && y % 8 == 5)) im.index[y * n + x] = 1;
    return encode_bmp(im);
}

// ---- placeholder: light grey card with a framed landscape glyph --------------------------------

Bytes placeholder() {
    constexpr int w = 640;
    constexpr int h = 480;
    IndexedImage im{w, h, 8, std::vector<Rgb>(256), std::vector<std::uint8_t>(w * h, 212)};
    for (int i = 0; i < 256; ++i) {
        const auto g = static_cast<std::uint8_t>(i);
        im.palette[i] = {g, g, g};  // grey scale: the index is the brightness
    }
    auto paint = [&](const Shape& shape, int grey) {
        rasterise(shape, w, h, [&](int x, int y, int coverage) {
            auto& p = im.index[y * w + x];
            const int mixed = p * (kSamples - coverage) + grey * coverage;
            p = static_cast<std::uint8_t>((mixed + kSamples / 2) / kSamples);
        });
    };
    paint(frame({0, 0}, {u(w), u(h)}, u(2)), 150);
    paint(frame({u(220), u(165)}, {u(420), u(315)}, u(4)), 160);
    paint(disc({u(372), u(206)}, u(16)), 176);
    paint(triangle({u(226), u(311)}, {u(298), u(214)}, {u(370), u(311)}), 150);
    paint(triangle({u(318), u(311)}, {u(362), u(248)}, {u(414), u(311)}), 172);
    // Two zero bytes follow the pixel rows; the file keeps that length.
    return encode_bmp(im, 2);
}

// ---- template: blank white 16-colour canvas ----------------------------------------------------

Bytes blank_template() {
    // The VGA adapter's default 16 colours, in VGA order (white is 15).
    const std::vector<Rgb> vga = {
        {0, 0, 0},       {0, 0, 170},    {0, 170, 0},    {0, 170, 170},  {170, 0, 0},     {170, 0, 170},
        {170, 85, 0},    {170, 170, 170}, {85, 85, 85},  {85, 85, 255},  {85, 255, 85},   {85, 255, 255},
        {255, 85, 85},   {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    constexpr int w = 640;
    constexpr int h = 464;
    return encode_bmp({w, h, 4, vga, std::vector<std::uint8_t>(w * h, 15)});
}

}  // namespace

std::vector<PictureFile> all_pictures() {
    return {
        {"logo.bmp", logo()},
        {"icon_a.ico", monitor_icon(true)},
        {"icon_b.ico", monitor_icon(false)},
        {"separator.bmp", separator()},
        {"placeholder.bmp", placeholder()},
        {"template.bmp", blank_template()},
        {"BmpDir/sunrise.bmp", sunrise_logo()},
        {"BmpDir/circuit.bmp", circuit_logo()},
        {"BmpDir/starfield.bmp", starfield_logo()},
    };
}

}  // namespace pictures
