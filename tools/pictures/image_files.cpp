/*
 * Turns an IndexedImage into the bytes of an uncompressed Windows bitmap or of a single-image icon
 * file. Both encoders first run validate, then pack_rows turns the index vector into bottom-up
 * rows padded to four bytes. The bitmap path puts a 14-byte file header in front. The icon path
 * puts a one-entry directory in front and packs a second, 1-bit plane for the mask. Both share
 * put_info_header and put_palette, so the 40-byte header and the four-byte palette entries are
 * laid out the same way in each.
 */
#include "image_files.hpp"

#include <stdexcept>

namespace pictures {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Written into both resolution fields of a bitmap's info header; icons pass 0 instead.
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

// Little-endian, low byte first; only the low 16 bits of v reach the output.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Each row rounds up to a whole number of 32-bit words. A 298-pixel 8-bit row is (2384 + 31) / 32
// = 75 words, so 300 bytes, and a 32-pixel 1-bit row is 4 bytes.
std::size_t row_stride(int width, int bits_per_pixel) {
    return static_cast<std::size_t>((width * bits_per_pixel + 31) / 32) * 4;
}

void validate(const IndexedImage& image) {
    const int bpp = image.bits_per_pixel;
    if (bpp != 1 && bpp != 4 && bpp != 8) throw std::invalid_argument("unsupported bit depth");
    if (image.width <= 0 || image.height <= 0) throw std::invalid_argument("empty image");
    if (image.palette.size() != (std::size_t{1} << bpp)) throw std::invalid_argument("palette size");
    if (image.index.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::invalid_argument("pixel count");
    // An index must fit in bpp bits, or the OR in pack_rows would spill into the neighbouring
    // pixel's bits; the palette-size check above makes the bound 1 << bpp.
    for (const auto v : image.index)
        if (v >= image.palette.size()) throw std::invalid_argument("colour index outside palette");
}

// Packs the pixels into bottom-up rows; in a byte the leftmost pixel takes the high bits.
Bytes pack_rows(int width, int height, int bpp, const std::vector<std::uint8_t>& values) {
    const std::size_t stride = row_stride(width, bpp);
    // Starts zeroed so that the OR below can build each byte and the padding stays zero.
    Bytes rows(stride * height, 0);
    const int per_byte = 8 / bpp;
    for (int y = 0; y < height; ++y) {
        // Row y = 0, the top, is written last in the buffer because the file's rows run bottom-up.
        std::uint8_t* row = rows.data() + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // At 4 bits, x = 0 shifts by 4 and x = 1 by 0; at 1 bit, x = 0 lands in bit 7.
            const int shift = 8 - bpp * (x % per_byte + 1);
            row[x / per_byte] |= static_cast<std::uint8_t>(values[y * width + x] << shift);
        }
    }
    return rows;
}

void put_info_header(Bytes& out, int width, int height, int bpp, std::uint32_t image_size,
                     std::uint32_t pixels_per_metre) {
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);  // planes
    put16(out, static_cast<std::uint32_t>(bpp));
    put32(out, 0);  // BI_RGB
    put32(out, image_size);
    put32(out, pixels_per_metre);
    put32(out, pixels_per_metre);
    put32(out, 0);  // all palette entries used
    put32(out, 0);  // all palette entries important
}

void put_palette(Bytes& out, const std::vector<Rgb>& palette) {
    for (const auto& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

}  // namespace

Bytes encode_bmp(const IndexedImage& image, std::size_t trailing_zeros) {
    validate(image);
    const Bytes rows = pack_rows(image.width, image.height, image.bits_per_pixel, image.index);
    const auto palette_size = static_cast<std::uint32_t>(image.palette.size() * 4);
    // The pixels follow the 54 header bytes and the full palette, so for an 8-bit image the offset
    // is 54 + 1024 = 1078.
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + palette_size;
    const auto file_size = static_cast<std::uint32_t>(offset + rows.size() + trailing_zeros);

    Bytes out;
    out.reserve(file_size);
    out.push_back('B');
    out.push_back('M');
    put32(out, file_size);
    put32(out, 0);  // reserved
    put32(out, offset);
    put_info_header(out, image.width, image.height, image.bits_per_pixel,
                    static_cast<std::uint32_t>(rows.size()), kPixelsPerMetre);
    put_palette(out, image.palette);
    out.insert(out.end(), rows.begin(), rows.end());
    // Appends the trailing_zeros zero bytes, which file_size already counts.
    out.resize(file_size, 0);
    return out;
}

Bytes encode_ico(const IndexedImage& image, const std::vector<bool>& transparent) {
    validate(image);
    if (image.bits_per_pixel != 4) throw std::invalid_argument("icons are written with 4-bit colour");
    if (image.width > 255 || image.height > 255) throw std::invalid_argument("icon too large");
    if (transparent.size() != image.index.size()) throw std::invalid_argument("mask size");

    std::vector<std::uint8_t> colours = image.index;
    std::vector<std::uint8_t> mask(colours.size());
    // Transparent pixels are forced to index 0 and given mask bit 1, whatever colour the caller
    // left in them.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        mask[i] = transparent[i] ? 1 : 0;
        if (transparent[i]) colours[i] = 0;
    }
    const Bytes xor_rows = pack_rows(image.width, image.height, 4, colours);
    const Bytes and_rows = pack_rows(image.width, image.height, 1, mask);
    // For a 32 x 32 icon: 512 colour bytes plus 128 mask bytes give 640, and the resource is 40 +
    // 64 + 640 = 744 bytes.
    const auto image_size = static_cast<std::uint32_t>(xor_rows.size() + and_rows.size());
    const auto resource_size =
        static_cast<std::uint32_t>(kInfoHeaderSize + image.palette.size() * 4 + image_size);
    constexpr std::uint32_t kDirectorySize = 6 + 16;

    Bytes out;
    out.reserve(kDirectorySize + resource_size);
    put16(out, 0);  // reserved
    put16(out, 1);  // resource type: icon
    put16(out, 1);  // image count
    out.push_back(static_cast<std::uint8_t>(image.width));
    out.push_back(static_cast<std::uint8_t>(image.height));
    out.push_back(16);  // colour count
    out.push_back(0);   // reserved
    put16(out, 1);      // planes
    put16(out, 4);      // bits per pixel
    put32(out, resource_size);
    // The image starts right after the 6-byte header and the single 16-byte directory entry.
    put32(out, kDirectorySize);
    // The image's info header covers the colour rows and the mask, hence twice the height.
    put_info_header(out, image.width, image.height * 2, 4, image_size, 0);
    put_palette(out, image.palette);
    out.insert(out.end(), xor_rows.begin(), xor_rows.end());
    out.insert(out.end(), and_rows.begin(), and_rows.end());
    return out;
}

}  // namespace pictures
