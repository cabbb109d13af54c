// Writes the wizard's pictures into a directory:
//   make_pictures <output-dir>
// The output is the same byte for byte on every run. The first five files belong in
// src/resources/pictures/, template.bmp in utility/, and the sample logos written to the
// BmpDir/ subdirectory in BmpDir/.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "designs.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        for (const auto& picture : pictures::all_pictures()) {
            const auto path = dir / picture.name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(picture.bytes.data()),
                      static_cast<std::streamsize>(picture.bytes.size()));
            out.close();
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
                return 1;
            }
            std::printf("%s %zu bytes\n", path.string().c_str(), picture.bytes.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
