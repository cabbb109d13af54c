// A chip carrying the maker's name on a green board, its pins fanning out in traces to
// vias and to the gold contacts of an edge connector.
#include <cstdlib>
#include <vector>

#include "canvas16.hpp"
#include "sample_logos.hpp"

namespace pictures {
namespace {

constexpr int kCentreX = kSampleWidth / 2;
constexpr int kCentreY = 232;

// The chip's body; pins stick out kPinLength beyond it.
constexpr Box kChip{184, 164, 456, 300};
constexpr int kPinLength = 14;
constexpr int kPinWidth = 8;
constexpr int kPinsAcross = 12;
constexpr int kPinsDown = 5;
constexpr int kPinPitch = 22;

struct Trace {
    std::vector<Point> path;
    bool edge_contact = false;  // ends in a connector contact at the bottom edge
};

Point at(int x, int y) { return {u(x), u(y)}; }

// Traces leave the pins straight, turn 45 degrees to spread out, then run straight on to
// a via, so neighbouring traces never meet.
std::vector<Trace> traces() {
    std::vector<Trace> out;
    for (int i = 0; i < kPinsAcross; ++i) {
        const int x = kChip.x0 + 20 + kPinPitch * i;
        const int spread = (x - kCentreX) * 3 / 5;
        const int rise = std::abs(spread);
        const int top_end = 24 + (i * 23) % 44;
        out.push_back({{at(x, kChip.y0 - kPinLength), at(x, 136), at(x + spread, 136 - rise),
                        at(x + spread, top_end)}});
        const bool contact = i % 2 == 1;
        const int bottom_end = contact ? kSampleHeight - 30 : kSampleHeight - 36 + (i * 19) % 16;
        out.push_back({{at(x, kChip.y1 + kPinLength), at(x, 328), at(x + spread, 328 + rise),
                        at(x + spread, bottom_end)},
                       contact});
    }
    for (int j = 0; j < kPinsDown; ++j) {
        const int y = kChip.y0 + 30 + kPinPitch * j;
        const int spread = y - kCentreY;
        const int run = std::abs(spread);
        const int reach = 34 + (j * 29) % 40;
        out.push_back({{at(kChip.x0 - kPinLength, y), at(150, y), at(150 - run, y + spread),
                        at(reach, y + spread)}});
        out.push_back({{at(kChip.x1 + kPinLength, y), at(490, y), at(490 + run, y + spread),
                        at(kSampleWidth - reach, y + spread)}});
    }
    return out;
}

// A small two-ended part (resistor or capacitor) with silver end caps, centred on (x, y).
void small_part(Canvas16& canvas, int x, int y, bool across) {
    const int half_long = 13;
    const int half_short = 6;
    const int w = across ? half_long : half_short;
    const int h = across ? half_short : half_long;
    canvas.paint(rectangle(at(x - w, y - h), at(x + w, y + h)), kSilver);
    const int cap = 5;
    canvas.paint(rectangle(across ? at(x - w + cap, y - h) : at(x - w, y - h + cap),
                           across ? at(x + w - cap, y + h) : at(x + w, y + h - cap)),
                 kBlack);
}

void via(Canvas16& canvas, Point centre) {
    canvas.paint(disc(centre, u(6)), kYellow);
    canvas.paint(disc(centre, u(2.5)), kBlack);
}

}  // namespace

Bytes circuit_logo() {
    Canvas16 canvas(kSampleWidth, kSampleHeight, kBlack);
    // Solder mask: dark green, a little lighter towards the middle of the board.
    canvas.fill([](int x, int y) {
        const int d2 = (x - kCentreX) * (x - kCentreX) + (y - kCentreY) * (y - kCentreY) * 2;
        return dither(x, y, 36 - d2 / 12000, kBlack, kGreen);
    });

    const auto all = traces();
    for (const auto& trace : all) canvas.paint(stroke(trace.path, u(2)), kOlive);
    for (const auto& trace : all) {
        const Point end = trace.path.back();
        if (trace.edge_contact) {
            canvas.paint(rectangle({end.x - u(7), end.y - u(4)}, {end.x + u(7), u(kSampleHeight)}),
                         kYellow);
        } else {
            via(canvas, end);
        }
    }

    // Parts in the corners, wired to their own vias.
    const int parts[][3] = {{60, 60, 1}, {60, 100, 1}, {580, 60, 1}, {580, 100, 1},
                            {64, 400, 0}, {104, 400, 0}, {536, 400, 0}, {576, 400, 0}};
    for (const auto& [x, y, across] : parts) {
        const Point a = across ? at(x - 26, y) : at(x, y - 26);
        const Point b = across ? at(x + 26, y) : at(x, y + 26);
        canvas.paint(stroke({a, b}, u(2)), kOlive);
        via(canvas, a);
        via(canvas, b);
        small_part(canvas, x, y, across == 1);
    }

    // The chip: silver pins, then a black body with a grey rim and a dot marking pin 1.
    for (int i = 0; i < kPinsAcross; ++i) {
        const int x = kChip.x0 + 20 + kPinPitch * i;
        canvas.paint(rectangle(at(x - kPinWidth / 2, kChip.y0 - kPinLength), at(x + kPinWidth / 2, kChip.y0)),
                     kSilver);
        canvas.paint(rectangle(at(x - kPinWidth / 2, kChip.y1), at(x + kPinWidth / 2, kChip.y1 + kPinLength)),
                     kSilver);
    }
    for (int j = 0; j < kPinsDown; ++j) {
        const int y = kChip.y0 + 30 + kPinPitch * j;
        canvas.paint(rectangle(at(kChip.x0 - kPinLength, y - kPinWidth / 2), at(kChip.x0, y + kPinWidth / 2)),
                     kSilver);
        canvas.paint(rectangle(at(kChip.x1, y - kPinWidth / 2), at(kChip.x1 + kPinLength, y + kPinWidth / 2)),
                     kSilver);
    }
    canvas.paint(rectangle(at(kChip.x0, kChip.y0), at(kChip.x1, kChip.y1)), kGrey);
    canvas.paint(rectangle(at(kChip.x0 + 3, kChip.y0 + 3), at(kChip.x1 - 3, kChip.y1 - 3)), kBlack);
    canvas.paint(disc(at(kChip.x0 + 18, kChip.y0 + 18), u(5)), kGrey);

    // The maker's name, and a rule under it.
    canvas.paint(text("Quillmere", kCentreX - 106, 206, 4, 24), kWhite16);
    canvas.paint(rectangle(at(kCentreX - 106, 246), at(kCentreX + 106, 248)), kYellow);
    return encode_bmp(canvas.image());
}

}  // namespace pictures
