// Drawing in the standard 16-colour Windows palette. Shades between two palette colours and
// the soft edges of shapes come from an 8 x 8 ordered dither, so a picture made only of
// these 16 colours still shows gradients and smooth outlines.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "image_files.hpp"
#include "raster.hpp"

namespace pictures {

// The standard 16-colour Windows palette.
extern const std::vector<Rgb> kWindows16;
enum Colour16 : std::uint8_t {
    kBlack = 0, kMaroon = 1, kGreen = 2, kOlive = 3, kNavy = 4, kPurple = 5, kTeal = 6,
    kSilver = 7, kGrey = 8, kRed = 9, kLime = 10, kYellow = 11, kBrightBlue = 12, kMagenta = 13,
    kCyan = 14, kWhite16 = 15
};

// A dither level runs from 0 to kDitherLevels; a fraction of kDitherLevels of the pixels in
// an area take the second colour.
inline constexpr int kDitherLevels = 64;

// low where level is at or below the threshold of pixel (x, y), high above it.
std::uint8_t dither(int x, int y, int level, std::uint8_t low, std::uint8_t high);

// A point along a run of colours: position 0 is colours[0], kDitherLevels is colours[1],
// and so on; positions between two colours are dithered, positions outside are clamped.
std::uint8_t along(int x, int y, int position, std::initializer_list<std::uint8_t> colours);

class Canvas16 {
public:
    Canvas16(int width, int height, std::uint8_t ground);

    int width() const { return width_; }
    int height() const { return height_; }

    // Sets every pixel to colour(x, y).
    template <std::invocable<int, int> Colour>
    void fill(Colour colour) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) set(x, y, colour(x, y));
    }

    // Sets the pixels the shape covers to colour(x, y); a partly covered pixel is set when
    // its coverage beats its dither threshold.
    template <std::invocable<int, int> Colour>
    void paint(const Shape& shape, Colour colour) {
        rasterise(shape, width_, height_, [&](int x, int y, int coverage) {
            if (dither(x, y, coverage * kDitherLevels / kSamples, 0, 1) == 1) set(x, y, colour(x, y));
        });
    }
    void paint(const Shape& shape, std::uint8_t colour) {
        paint(shape, [colour](int, int) { return colour; });
    }

    void set(int x, int y, std::uint8_t colour);
    std::uint8_t at(int x, int y) const { return pixels_[y * width_ + x]; }

    // The picture as a 4-bit image in the standard palette.
    IndexedImage image() const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace pictures
