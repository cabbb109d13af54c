// Sample boot logos for the install tree's BmpDir/: 640 x 464 pixels in the standard
// 16 colours, the form the wizard stages for the BIOS.
#pragma once

#include "image_files.hpp"

namespace pictures {

inline constexpr int kSampleWidth = 640;
inline constexpr int kSampleHeight = 464;

Bytes sunrise_logo();    // a sun rising behind rolling hills
Bytes circuit_logo();    // a chip with the maker's name and the traces around it
Bytes starfield_logo();  // a ringed planet in a starry sky

}  // namespace pictures
