// Encoders for the indexed-colour picture files shipped with the wizard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// Pixel (x, y) is index[y * width + x], with y = 0 the top row.
struct IndexedImage {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 8;    // 1, 4 or 8
    std::vector<Rgb> palette;  // exactly 1 << bits_per_pixel entries
    std::vector<std::uint8_t> index;
};

using Bytes = std::vector<std::uint8_t>;

// Uncompressed bottom-up Windows bitmap (file header, 40-byte info header, full palette,
// rows padded to 4 bytes). trailing_zeros extra zero bytes follow the rows and count in bfSize.
Bytes encode_bmp(const IndexedImage& image, std::size_t trailing_zeros = 0);

// Icon file with a single 4-bit image followed by its AND mask. transparent has one flag
// per pixel; transparent pixels get mask bit 1 and colour index 0.
Bytes encode_ico(const IndexedImage& image, const std::vector<bool>& transparent);

}  // namespace pictures
