// Checks the committed pictures against the formats the wizard loads them in, and that the
// generator still produces them byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Every committed file is read relative to this root, which comes from a compile-time definition.
const fs::path kRepo = PICTURES_REPO_DIR;

Bytes read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened records a failure and yields empty bytes, so the size checks
    // that follow also fail.
    EXPECT_TRUE(in) << "cannot open " << path;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads go through at(), so offsets past the end of a short file throw std::out_of_range instead
// of reading beyond the buffer.
std::uint32_t le16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t le32(const Bytes& b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

struct Colour {
    int r, g, b;
    bool operator==(const Colour&) const = default;
};

// A parsed BITMAPINFOHEADER with its palette and bottom-up pixel rows.
struct Dib {
    // Points at bytes owned by the caller; a Dib must not outlive them.
    const Bytes* file = nullptr;
    std::size_t header = 0;  // offset of the info header
    std::size_t pixels = 0;  // offset of the first stored (bottom) row

    int width() const { return static_cast<int>(le32(*file, header + 4)); }
    int height() const { return static_cast<int>(le32(*file, header + 8)); }
    int bpp() const { return static_cast<int>(le16(*file, header + 14)); }
    std::size_t stride() const { return static_cast<std::size_t>((width() * bpp() + 31) / 32) * 4; }
    Colour palette(int i) const {
        // Palette entries start right after the 40-byte info header and are stored blue, green,
        // red, then a pad byte, hence the reversed reads.
        const std::size_t at = header + 40 + 4 * static_cast<std::size_t>(i);
        return {file->at(at + 2), file->at(at + 1), file->at(at)};
    }
    // Colour index of (x, y), y = 0 the top row, in an image of the given height and depth.
    int index(int x, int y, int rows, int depth) const {
        // Rows and depth are arguments rather than header values because an icon's header gives 64
        // rows and 4 bits, while its mask plane is 32 rows of 1 bit.
        const std::size_t row_stride = static_cast<std::size_t>((width() * depth + 31) / 32) * 4;
        const std::uint8_t byte = file->at(pixels + (rows - 1 - y) * row_stride + x * depth / 8);
        // At depth 4, x = 1 gives a shift of 8 - 4 - 4 = 0, the low nibble; at depth 1, x = 0
        // gives a shift of 7, the high bit.
        const int shift = 8 - depth - (x * depth) % 8;
        return (byte >> shift) & ((1 << depth) - 1);
    }
    // Takes height and depth from the header, so it fits plain bitmaps only, not the two planes of
    // an icon.
    Colour colour(int x, int y) const { return palette(index(x, y, height(), bpp())); }
};

struct BmpCase {
    const char* path;
    int width;
    int height;
    int bpp;
    std::size_t file_size;
    std::size_t trailing_zeros;  // bytes after the pixel rows
};

// Each size is 54 header bytes, plus 4 bytes per palette entry, plus padded rows, plus trailing
// zeros. For example, template.bmp is 54 + 64 + 320 × 464 = 148598, and placeholder.bmp is 54 +
// 1024 + 307200 + 2 = 308280.
const BmpCase kBitmaps[] = {
    {"src/resources/pictures/logo.bmp", 298, 262, 8, 79678, 0},
    {"src/resources/pictures/separator.bmp", 32, 32, 1, 190, 0},
    {"src/resources/pictures/placeholder.bmp", 640, 480, 8, 308280, 2},
    {"utility/template.bmp", 640, 464, 4, 148598, 0},
    {"BmpDir/sunrise.bmp", 640, 464, 4, 148598, 0},
    {"BmpDir/circuit.bmp", 640, 464, 4, 148598, 0},
    {"BmpDir/starfield.bmp", 640, 464, 4, 148598, 0},
};

Dib parse_bmp(const Bytes& file) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_GE(file.size(), 54u);
    EXPECT_EQ(file.at(0), 'B');
    EXPECT_EQ(file.at(1), 'M');
    // The info header always starts at byte 14; the pixel offset is read from bfOffBits at byte
    // 10.
    return {&file, 14, le32(file, 10)};
}

TEST(CommittedBitmaps, HeadersAndLayoutMatchTheirFormat) {
    for (const auto& c : kBitmaps) {
        SCOPED_TRACE(c.path);
        const Bytes file = read_file(kRepo / c.path);
        // ASSERT, so that a file of the wrong size stops before the fixed offsets below are read.
        ASSERT_EQ(file.size(), c.file_size);
        const Dib dib = parse_bmp(file);
        EXPECT_EQ(le32(file, 2), c.file_size) << "bfSize";
        EXPECT_EQ(le32(file, 6), 0u) << "reserved";
        EXPECT_EQ(le32(file, 14), 40u) << "biSize";
        EXPECT_EQ(dib.width(), c.width);
        EXPECT_EQ(dib.height(), c.height) << "positive height: rows stored bottom-up";
        EXPECT_EQ(le16(file, 26), 1u) << "planes";
        EXPECT_EQ(dib.bpp(), c.bpp);
        EXPECT_EQ(le32(file, 30), 0u) << "uncompressed";
        const std::size_t rows = dib.stride() * c.height;
        EXPECT_EQ(le32(file, 34), rows) << "biSizeImage";
        EXPECT_EQ(le32(file, 46), 0u) << "biClrUsed: full palette";
        // For an 8-bit file this is 54 + 4 × 256 = 1078.
        EXPECT_EQ(dib.pixels, 54u + 4u * (1u << c.bpp)) << "pixels follow the full palette";
        ASSERT_EQ(dib.pixels + rows + c.trailing_zeros, file.size());
        // Every byte after the pixel rows must be zero.
        for (std::size_t i = dib.pixels + rows; i < file.size(); ++i) EXPECT_EQ(file[i], 0) << i;
    }
}

TEST(CommittedBitmaps, ColoursMatchTheirDesign) {
    const Bytes separator = read_file(kRepo / "src/resources/pictures/separator.bmp");
    const Dib tile = parse_bmp(separator);
    EXPECT_EQ(tile.palette(0), (Colour{0, 0, 128}));
    EXPECT_EQ(tile.palette(1), (Colour{0, 0, 255}));
    int dots = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) dots += tile.index(x, y, 32, 1);
    EXPECT_GT(dots, 0) << "bright dots present";
    // The design places 2 dots in each 8 x 8 block, 32 in all, well under the limit of 128.
    EXPECT_LT(dots, 32 * 32 / 8) << "dots are sparse on the dark field";

    const Bytes blank = read_file(kRepo / "utility/template.bmp");
    const Dib canvas = parse_bmp(blank);
    EXPECT_EQ(canvas.palette(15), (Colour{255, 255, 255}));
    EXPECT_EQ(canvas.palette(0), (Colour{0, 0, 0}));
    // A 640-pixel 4-bit row is exactly 320 bytes, so there is no padding and every byte holds two
    // index-15 nibbles, 0xFF.
    for (std::size_t i = canvas.pixels; i < blank.size(); ++i)
        ASSERT_EQ(blank[i], 0xFF) << "every pixel is index 15, at byte " << i;

    const Bytes logo = read_file(kRepo / "src/resources/pictures/logo.bmp");
    const Dib emblem = parse_bmp(logo);
    const Colour black{0, 0, 0};
    // The four corners lie outside both the emblem and the lettering.
    for (const auto& [x, y] : {std::pair{0, 0}, {297, 0}, {0, 261}, {297, 261}})
        EXPECT_EQ(emblem.colour(x, y), black) << "ground at " << x << "," << y;
    int lit = 0;
    for (int y = 0; y < 262; ++y)
        for (int x = 0; x < 298; ++x) lit += emblem.colour(x, y) == black ? 0 : 1;
    // More than a twentieth of the 78076 pixels, that is over 3903, must be non-black.
    EXPECT_GT(lit, 298 * 262 / 20) << "emblem and lettering drawn";
}

// The sample logos users pick from: pictures in the standard 16-colour palette, each its
// own design.
TEST(SampleLogos, StandardPaletteAndDistinctDesigns) {
    const Colour kWindows16[16] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
    const char* const kSamples[] = {"BmpDir/sunrise.bmp", "BmpDir/circuit.bmp", "BmpDir/starfield.bmp"};
    constexpr int w = 640;
    constexpr int h = 464;

    std::vector<std::vector<int>> pixels;
    for (const char* path : kSamples) {
        SCOPED_TRACE(path);
        const Bytes file = read_file(kRepo / path);
        ASSERT_EQ(file.size(), 148598u);
        const Dib dib = parse_bmp(file);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(dib.palette(i), kWindows16[i]) << "palette entry " << i;
        std::vector<int> indices(w * h);
        std::vector<bool> used(16, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) used[indices[y * w + x] = dib.index(x, y, h, 4)] = true;
        // At least 6 of the 16 palette indices must appear.
        EXPECT_GE(std::count(used.begin(), used.end(), true), 6) << "a picture, not a flat fill";
        pixels.push_back(std::move(indices));
    }
    for (std::size_t a = 0; a < pixels.size(); ++a)
        for (std::size_t b = a + 1; b < pixels.size(); ++b) {
            int differing = 0;
            for (int i = 0; i < w * h; ++i) differing += pixels[a][i] != pixels[b][i] ? 1 : 0;
            // Each pair must differ in more than half of the 296960 pixels, that is over 148480.
            EXPECT_GT(differing, w * h / 2) << kSamples[a] << " and " << kSamples[b] << " look alike";
        }
}

struct IconCase {
    const char* path;
    bool blue_line;
};

const IconCase kIcons[] = {
    {"src/resources/pictures/icon_a.ico", true},
    {"src/resources/pictures/icon_b.ico", false},
};

TEST(CommittedIcons, OneFourBitImageWithMask) {
    for (const auto& c : kIcons) {
        SCOPED_TRACE(c.path);
        const Bytes file = read_file(kRepo / c.path);
        // 22 bytes of directory plus a 744-byte resource: a 40-byte header, a 64-byte palette, 512
        // colour bytes and 128 mask bytes.
        ASSERT_EQ(file.size(), 766u);
        EXPECT_EQ(le16(file, 0), 0u) << "reserved";
        EXPECT_EQ(le16(file, 2), 1u) << "type icon";
        EXPECT_EQ(le16(file, 4), 1u) << "one image";
        EXPECT_EQ(file[6], 32) << "width";
        EXPECT_EQ(file[7], 32) << "height";
        EXPECT_EQ(file[8], 16) << "colour count";
        EXPECT_EQ(file[9], 0) << "reserved";
        EXPECT_EQ(le16(file, 10), 1u) << "planes";
        EXPECT_EQ(le16(file, 12), 4u) << "bit count";
        EXPECT_EQ(le32(file, 14), 744u) << "bytes in resource";
        ASSERT_EQ(le32(file, 18), 22u) << "image offset";

        const std::size_t header = 22;
        EXPECT_EQ(le32(file, header), 40u) << "biSize";
        EXPECT_EQ(le32(file, header + 4), 32u) << "biWidth";
        EXPECT_EQ(le32(file, header + 8), 64u) << "biHeight covers colours and mask";
        EXPECT_EQ(le16(file, header + 14), 4u) << "biBitCount";
        EXPECT_EQ(le32(file, header + 16), 0u) << "uncompressed";

        // Both views share one info header. The colour rows begin at 22 + 40 + 64 = 126, and the
        // mask begins 512 bytes later, at 638.
        const Dib colours{&file, header, header + 40 + 16 * 4};
        const Dib mask{&file, header, colours.pixels + 32 * 16};
        ASSERT_EQ(mask.pixels + 32 * 4, file.size()) << "AND mask fills the rest";
        int transparent = 0;
        int blue = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int colour = colours.index(x, y, 32, 4);
                // Mask bit 1 marks a transparent pixel, which the encoder also sets to index 0.
                if (mask.index(x, y, 32, 1) == 1) {
                    ++transparent;
                    EXPECT_EQ(colour, 0) << "transparent pixel " << x << "," << y << " is black";
                } else if (colours.palette(colour) == Colour{0, 0, 255}) {
                    ++blue;
                }
            }
        EXPECT_EQ(mask.index(0, 0, 32, 1), 1) << "corner is transparent";
        EXPECT_GT(transparent, 0);
        // Fewer than 512 of the 1024 pixels may be transparent.
        EXPECT_LT(transparent, 32 * 32 / 2) << "the monitor is opaque";
        // Only the icon drawn with the blue line may have blue pixels, and it must have some.
        EXPECT_EQ(blue > 0, c.blue_line);
    }
}

TEST(Generator, ReproducesCommittedFilesExactly) {
    std::string pattern = (fs::temp_directory_path() / "pictures_test.XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so pattern then names the new directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path out = pattern;
    const std::string command =
        std::string("\"") + MAKE_PICTURES_EXE + "\" \"" + out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::pair<const char*, const char*> kOutputs[] = {
        {"logo.bmp", "src/resources/pictures/logo.bmp"},
        {"icon_a.ico", "src/resources/pictures/icon_a.ico"},
        {"icon_b.ico", "src/resources/pictures/icon_b.ico"},
        {"separator.bmp", "src/resources/pictures/separator.bmp"},
        {"placeholder.bmp", "src/resources/pictures/placeholder.bmp"},
        {"template.bmp", "utility/template.bmp"},
        {"BmpDir/sunrise.bmp", "BmpDir/sunrise.bmp"},
        {"BmpDir/circuit.bmp", "BmpDir/circuit.bmp"},
        {"BmpDir/starfield.bmp", "BmpDir/starfield.bmp"},
    };
    for (const auto& [generated, committed] : kOutputs) {
        SCOPED_TRACE(committed);
        const Bytes fresh = read_file(out / generated);
        const Bytes kept = read_file(kRepo / committed);
        EXPECT_FALSE(fresh.empty());
        // Equality is byte for byte, so any change to the drawing or encoding code needs the
        // committed files regenerated.
        EXPECT_TRUE(fresh == kept) << "regenerate with make_pictures and copy the output";
    }
    fs::remove_all(out);
}

}  // namespace
