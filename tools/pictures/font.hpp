// A 5 x 7 dot font holding the letters the pictures spell out.
#pragma once

#include <array>

namespace pictures {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// One string per row, top first; '#' marks a lit dot.
using Glyph = std::array<const char*, kGlyphHeight>;

// Throws std::out_of_range for a character the font does not hold.
const Glyph& glyph(char c);

}  // namespace pictures
