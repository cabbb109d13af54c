#pragma once
#include <memory>
#include <string>

namespace forms {

// A loaded picture. `source` names where it came from: "res:NAME" for a picture stored with the
// window definitions, otherwise the file path it was loaded from. `native` is whatever the display
// layer needs to draw it (empty in the native build).
struct Picture {
    std::string source;
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::shared_ptr<const void> native;

    bool empty() const { return source.empty(); }
    static Picture resource(const std::string& name, int width, int height) {
        return Picture{"res:" + name, width, height, nullptr};
    }
};

}  // namespace forms
