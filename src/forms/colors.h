#pragma once
#include <cstdint>

namespace forms {

// Colours as the window definitions store them: 0x00BBGGRR, or a system colour 0x800000nn where
// nn is the index of the system colour (as GetSysColor numbers them).
using Color = std::uint32_t;

constexpr Color rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }
constexpr int systemColorIndex(Color c) { return static_cast<int>(c & 0xFFu); }

namespace sys {
constexpr Color Menu = 0x80000004;
constexpr Color WindowBackground = 0x80000005;
constexpr Color WindowText = 0x80000008;
constexpr Color Highlight = 0x8000000D;
constexpr Color ButtonFace = 0x8000000F;
constexpr Color ButtonText = 0x80000012;
}  // namespace sys

}  // namespace forms
