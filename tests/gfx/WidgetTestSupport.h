// Shared set-up of the widgets' tests: the toolkit's window test with a fresh game state, the
// built pictures or sheets made in memory whose cells say where they were taken from, the window
// procedure a program would have, and the texts the TrueType path wrote where.
#pragma once
#include <string>
#include <vector>

#include "core/Random.h"
#include "gfx/Blitting.h"
#include "services/headless/Headless.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"

namespace gfxtest {

// The pictures the build drew (tools/art) as the graphics folder.
inline void UseBuiltArt() {
    GraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
    AltGraphicsFolder = GraphicsFolder;
    GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder = AltGraphicsShortTitleFolder =
        GraphicsFolder;
}

// A colour that names a pixel of a made sheet: no two (x, y) below 4096 x 4096 share one, and
// none is pure white.
constexpr platform::ColorRef CellColour(int32_t x, int32_t y) {
    return static_cast<platform::ColorRef>((x & 0xFFF) | (y & 0x7FF) << 12) ^ 0x00400000;
}

// A sheet whose every pixel is CellColour of its place.
inline screen::Bitmap CodedSheet(int32_t w, int32_t h) {
    screen::Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) b.Set(x, y, platform::PixelFromColorRef(CellColour(x, y)));
    return b;
}
// The same as a sprite pair drawn whole (a black mask).
inline screen::BitmapPair CodedPair(int32_t w, int32_t h) {
    return screen::BitmapPair{CodedSheet(w, h), screen::Bitmap(w, h, platform::BlackPixel)};
}

// Texts the TrueType path wrote, and where their main copy stands (the drawing puts it two
// pixels right of and above the text's place).
struct TextPlaced {
    std::string text;
    int32_t x, y;
};

class WidgetTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ResetGameState();
        platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            return platform::DefWindowProc(m, w, l);
        });
        screen::SetTextOutHook([this](const screen::TextOutRecord& r) {
            // Only the main copy of each text: shadows go in black first.
            if (r.colour == 0) return;
            std::string utf8;
            for (char16_t c : r.text) {
                if (c < 0x80) utf8 += static_cast<char>(c);
                else utf8 += '?';
            }
            placed.push_back(TextPlaced{utf8, r.x - 2, r.y + 2});
        });
        platform::SetMessageBoxLog([this](const std::string& caption, const std::string& text) {
            systemBoxes.push_back(caption + "|" + text);
        });
        screen::LoadSystemCursors();
    }
    void TearDown() override {
        ClearScriptedDraws();
        ToolkitTest::TearDown();
    }
    // The screen as a test starts it: a whole back buffer, shown.
    void ValidScreen(platform::ColorRef colour = 0x102030) { ShowFilledScreen(colour); }
    // The placed texts equal to text.
    std::vector<TextPlaced> Placed(const std::string& text) const {
        std::vector<TextPlaced> out;
        for (const TextPlaced& p : placed)
            if (p.text == text) out.push_back(p);
        return out;
    }

    std::vector<TextPlaced> placed;
    std::vector<std::string> systemBoxes;
};

}  // namespace gfxtest
