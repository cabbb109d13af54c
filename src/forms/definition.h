#pragma once
// Window definitions: the stored layout, texts and pictures of a window, as plain data.
// Positions and sizes are in twips (1440 to the inch).
#include <optional>
#include <string>
#include <vector>

#include "colors.h"

namespace forms {

enum class Kind {
    Label,
    CommandButton,
    OptionButton,
    CheckBox,
    TextBox,
    FileListBox,
    Image,
    PictureBox,
    Shape,
    Frame,
    Line,
    Timer,
    ProgressBar,
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
};

enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class ShapeKind { Rectangle = 0, Circle = 3 };

// One control. A field left at its default means the control kind's default.
struct ControlDef {
    Kind kind = Kind::Label;
    std::string name;
    int index = -1;          // element of a control array, -1 when the control is no array
    std::string container;   // name of the frame it stands in; empty: the window itself
    int left = 0, top = 0, width = 0, height = 0;  // for lines: x1, y1, x2, y2
    std::string caption;     // caption, or text of a text box
    bool visible = true;
    bool enabled = true;
    int value = 0;           // check box 0/1, option button 0/1
    int borderStyle = 0;     // 0 none, 1 fixed single
    std::optional<Font> font;          // empty: the window's font
    std::optional<Color> foreColor;    // empty: the kind's default
    std::optional<Color> backColor;
    std::string picture;     // name of a stored picture
    bool stretch = false;    // image boxes
    bool autoSize = false;   // picture boxes and labels: sized to the picture or to one line of text
    int alignment = 0;       // labels: 0 left, 1 right, 2 centre
    int lineWidth = 1;       // lines, pixels
    bool multiLine = false;  // text boxes
    bool locked = false;
    ScrollBars scrollBars = ScrollBars::None;
    int maxLength = 0;       // text boxes, 0 = no limit
    bool isDefault = false;  // command buttons
    bool isCancel = false;
    int tabIndex = -1;       // position in the focus order; -1 takes no focus
    ShapeKind shape = ShapeKind::Rectangle;
    bool filled = false;     // shapes: solid fill with fillColor
    Color fillColor = 0;
    int interval = 0;        // timers, milliseconds
    int min = 0, max = 100;  // progress bars
    std::string pattern = "*.*";  // file lists
};

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class StartUpPosition { Manual = 0, CenterScreen = 2 };

struct FormDef {
    std::string name;
    std::string caption;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    bool movable = true;
    StartUpPosition startUpPosition = StartUpPosition::CenterScreen;
    int left = 0, top = 0;                   // client area's top left on the screen (Manual)
    int clientWidth = 0, clientHeight = 0;
    std::string icon;                        // name of a stored icon; empty: none
    bool keyPreview = false;
    Font font;
    std::optional<Color> backColor;
    std::vector<ControlDef> controls;
};

}  // namespace forms
