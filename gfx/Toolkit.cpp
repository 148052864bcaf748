// The installed toolkit.
#include "gfx/Toolkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/Utf8.h"

namespace gfx {

namespace {
CToolkit* g_toolkit = nullptr;
}  // namespace

CToolkit& Toolkit() {
    if (!g_toolkit) {
        std::fprintf(stderr, "vardane3: no drawing toolkit installed\n");
        std::abort();
    }
    return *g_toolkit;
}

void InstallToolkit(CToolkit* toolkit) { g_toolkit = toolkit; }

int32_t FramedPanelWidth(const char* title, int32_t width, int32_t maxWidth) {
    const int32_t forTitle = static_cast<int32_t>(Utf8Length(title ? title : "")) * 8 + 16;
    return std::min(std::max(forTitle, std::min(width, maxWidth)), maxWidth);
}

int32_t SharedLabelFace(const std::vector<std::string>& labels, int32_t faceWidth, const CFaceMeasure& faces) {
    int32_t shared = 0;
    for (const std::string& label : labels) {
        if (label.empty()) continue;
        shared = std::max(shared, FitTextToBox(label, TextButtonLabelBox(0, 0, faceWidth), TextAlign::Centre, faces).face);
    }
    return shared;
}

FittedText FitLabelOfSet(const std::string& text, ScreenRect box, int32_t face, const CFaceMeasure& faces) {
    FittedText fitted = FitTextToBox(text, box, TextAlign::Centre, COneFace(faces, face));
    const int32_t count = static_cast<int32_t>(fitted.lines.size());
    const int32_t used = count * (fitted.inkRows + 1) - 1;
    const int32_t down = count > 0 && used < box.height ? (box.height - used) / 2 : 0;
    for (FittedLine& line : fitted.lines) line.y += down;
    return fitted;
}

int32_t TextButtonSetWidthOf(const std::vector<std::string>& labels, int32_t room, const CFaceMeasure& faces) {
    constexpr int32_t narrow = 136, wide = 264;
    if (room < wide || SharedLabelFace(labels, narrow, faces) == 0) return narrow;
    return wide;
}

int32_t CToolkit::DrawMaskedSpriteStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteLayer* layers,
                                        int32_t count, int32_t) {
    for (int32_t i = 0; i < count; ++i)
        DrawMaskedSprite(width, height, x, y, layers[i].sheet, layers[i].sourceX, layers[i].sourceY, 0);
    return -1;
}

int32_t CToolkit::DrawMaskedCellStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteCell* cells,
                                      int32_t count, int32_t) {
    for (int32_t i = 0; i < count; ++i)
        DrawMaskedSprite(width, height, x, y, cells[i].sheet, cells[i].column * width, cells[i].row * height, 0);
    return -1;
}

uint32_t CToolkit::ComposedStackAge() const { return 0; }

bool CToolkit::DrawComposedStackAgain(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) { return false; }

}  // namespace gfx
