/*
 * Turns a model picture into native handles. Sources beginning "res:" are read from the
 * executable's RCDATA resources and parsed from memory, as a bitmap first and then as an icon.
 * Other sources reuse the handle the platform services attached, or load the file by path the same
 * way. pictureSize measures either kind.
 */
#include "picture_loader.h"

#include <cctype>
#include <cstring>
#include <string>

namespace win32 {

namespace {

// A bitmap file image (BITMAPFILEHEADER, BITMAPINFO, bits) as a DIB section.
HBITMAP bitmapFromMemory(const BYTE* data, DWORD size) {
    // Too short for both headers, or lacking the "BM" mark, gives nullptr, which lets fromResource
    // try the icon reader.
    if (size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || data[0] != 'B' || data[1] != 'M') return nullptr;
    BITMAPFILEHEADER file;
    std::memcpy(&file, data, sizeof file);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data + sizeof(BITMAPFILEHEADER));
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // A top-down bitmap stores a negative height, so the row count takes its absolute value.
    const LONG rows = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    // Rows are padded to 4 bytes: width 10 at 24 bits gives (240 + 31) / 32 = 8 words, 32 bytes a
    // row.
    const DWORD stride = ((header.biWidth * header.biBitCount + 31) / 32) * 4;
    const DWORD bytes = stride * static_cast<DWORD>(rows);
    // Compares the room left after the offset instead of adding offset and length, so a large
    // offset cannot wrap the sum.
    if (file.bfOffBits > size || size - file.bfOffBits < bytes) return nullptr;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) std::memcpy(bits, data + file.bfOffBits, bytes);
    return bitmap;
}

// An icon file image (ICONDIR, entries, images): its first image.
HICON iconFromMemory(const BYTE* data, DWORD size) {
    constexpr DWORD kDirectory = 6, kEntry = 16;
    // Bytes 0 0 1 0 are the directory's zero reserved field and type 1; the size must hold the
    // directory and one 16-byte entry.
    if (size < kDirectory + kEntry || data[0] != 0 || data[1] != 0 || data[2] != 1 || data[3] != 0) return nullptr;
    DWORD imageBytes, imageOffset;
    // Bytes 8 and 12 of the first entry hold the image's length and its offset in the file.
    std::memcpy(&imageBytes, data + kDirectory + 8, 4);
    std::memcpy(&imageOffset, data + kDirectory + 12, 4);
    if (imageOffset > size || size - imageOffset < imageBytes) return nullptr;
    // Width and height 0: the image's own size.
    return CreateIconFromResourceEx(const_cast<BYTE*>(data + imageOffset), imageBytes, TRUE, 0x00030000, 0, 0,
                                    LR_DEFAULTCOLOR);
}

std::shared_ptr<const NativePicture> fromResource(HINSTANCE instance, const std::string& name) {
    HRSRC found = FindResourceA(instance, resourceName(name).c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(instance, found);
    const auto* data = static_cast<const BYTE*>(LockResource(loaded));
    const DWORD size = SizeofResource(instance, found);
    if (!data) return nullptr;
    auto picture = std::make_shared<NativePicture>();
    picture->bitmap = bitmapFromMemory(data, size);
    // When neither reader succeeds, the empty picture is dropped and nullptr returned.
    if (!picture->bitmap) picture->icon = iconFromMemory(data, size);
    if (!picture->bitmap && !picture->icon) return nullptr;
    return picture;
}

// A picture loaded from a file by the platform services carries its handle; one without (made
// elsewhere, e.g. by a test) is loaded here from its path.
std::shared_ptr<const NativePicture> fromFile(const forms::Picture& picture) {
    // The services' picture is shared as it is; the cast relies on `native` holding a
    // NativePicture.
    if (picture.native) return std::static_pointer_cast<const NativePicture>(picture.native);
    auto loaded = std::make_shared<NativePicture>();
    loaded->bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, picture.source.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!loaded->bitmap)
        loaded->icon = static_cast<HICON>(LoadImageA(nullptr, picture.source.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    if (!loaded->bitmap && !loaded->icon) return nullptr;
    return loaded;
}

}  // namespace

std::string resourceName(const std::string& pictureName) {
    std::string name = pictureName;
    for (char& c : name) c = c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::shared_ptr<const NativePicture> loadPicture(HINSTANCE instance, const forms::Picture& picture) {
    if (picture.empty()) return nullptr;
    constexpr const char* kResource = "res:";
    // rfind at position 0 tests only the prefix; substr(4) drops the four characters of "res:".
    if (picture.source.rfind(kResource, 0) == 0) return fromResource(instance, picture.source.substr(4));
    return fromFile(picture);
}

SIZE pictureSize(const NativePicture& picture) {
    if (picture.bitmap) {
        BITMAP bm{};
        GetObjectA(picture.bitmap, sizeof bm, &bm);
        return {bm.bmWidth, bm.bmHeight};
    }
    ICONINFO info{};
    // A picture with neither handle, or an icon whose parts cannot be read, measures 0 by 0.
    if (!picture.icon || !GetIconInfo(picture.icon, &info)) return {0, 0};
    BITMAP bm{};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    // A monochrome icon's mask holds two halves stacked, so a 32×64 mask gives a 32×32 icon.
    SIZE size{bm.bmWidth, info.hbmColor ? bm.bmHeight : bm.bmHeight / 2};
    // GetIconInfo hands back new bitmaps, deleted here so each measurement leaves none behind.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return size;
}

}  // namespace win32
