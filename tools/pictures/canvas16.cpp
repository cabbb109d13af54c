/*
 * Holds the palette, the dither helpers and the storage behind Canvas16: one byte per pixel,
 * stored row by row and handed out as a 4-bit image in kWindows16.
 */
#include "canvas16.hpp"

#include <algorithm>
#include <stdexcept>

namespace pictures {

const std::vector<Rgb> kWindows16 = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},  {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

namespace {

// Threshold 0..63 of the 8 x 8 ordered-dither (Bayer) matrix: the bits of x ^ y and y,
// interleaved with the lowest bits most significant.
int threshold(int x, int y) {
    int t = 0;
    for (int bit = 0; bit < 3; ++bit)
        t = (t << 2) | (((x ^ y) >> bit & 1) << 1) | (y >> bit & 1);
    return t;
}

}  // namespace

std::uint8_t dither(int x, int y, int level, std::uint8_t low, std::uint8_t high) {
    // Level 0 never gives high and level 64 always does, because thresholds run from 0 to 63.
    return level > threshold(x & 7, y & 7) ? high : low;
}

std::uint8_t along(int x, int y, int position, std::initializer_list<std::uint8_t> colours) {
    if (colours.size() == 0) throw std::invalid_argument("no colours to choose from");
    const int last = static_cast<int>(colours.size()) - 1;
    const int p = std::clamp(position, 0, last * kDitherLevels);
    const int i = std::min(p / kDitherLevels, last);
    if (i == last) return colours.begin()[last];
    // Example: with three colours, positions clamp to 0..128; position 96 gives i = 1 and level
    // 32, so half of each 8 x 8 block takes the third colour.
    return dither(x, y, p - i * kDitherLevels, colours.begin()[i], colours.begin()[i + 1]);
}

// The size is computed in std::size_t so that a large canvas does not overflow int.
Canvas16::Canvas16(int width, int height, std::uint8_t ground)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * height, ground) {}

void Canvas16::set(int x, int y, std::uint8_t colour) {
    // Pixels outside the canvas are dropped, so shapes may overhang its edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[y * width_ + x] = colour;
}

IndexedImage Canvas16::image() const { return {width_, height_, 4, kWindows16, pixels_}; }

}  // namespace pictures
