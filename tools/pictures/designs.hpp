// The wizard's pictures, drawn from code.
#pragma once

#include <string>
#include <vector>

#include "image_files.hpp"

namespace pictures {

struct PictureFile {
    std::string name;
    Bytes bytes;
};

// Every picture, in a fixed order, encoded as the file the wizard ships.
std::vector<PictureFile> all_pictures();

}  // namespace pictures
