#pragma once
// Native handles for the model's pictures.
#include <windows.h>

#include <memory>
#include <string>

#include "forms/picture.h"
#include "win32/services/native_picture.h"

namespace win32 {

// The picture ready to draw; nullptr for an empty picture or one that cannot be loaded.
// "res:NAME" is the executable's RCDATA resource NAME in upper case with '.' as '_'
// ("res:logo.bmp" -> LOGO_BMP); any other source is a picture the platform services loaded.
std::shared_ptr<const NativePicture> loadPicture(HINSTANCE instance, const forms::Picture& picture);

// The resource name of a stored picture: "logo.bmp" -> "LOGO_BMP".
std::string resourceName(const std::string& pictureName);

// Width and height in pixels.
SIZE pictureSize(const NativePicture& picture);

}  // namespace win32
