// The editors' screens run offscreen: the recording toolkit, the editors' provider in place of the
// headless one (with the unit display box the map view draws, as the program builds it), and an
// empty message queue into which a test posts the mouse and keys its screen then reads.
#pragma once
#include <memory>

#include "editors/EditorLoop.h"
#include "editors/EditorScreens.h"
#include "gfx/Input.h"
#include "mapview/UnitBox.h"
#include "platform/sdl/Messages.h"
#include "services/headless/Headless.h"
#include "tests/kit/ScreenKit.h"

template <>
inline std::unique_ptr<CEditorScreens> MakeScreenProvider<CEditorScreens>() {
    return std::make_unique<CEditorScreens>(mapview::DrawUnitBox);
}

class EditorScreenTest : public ScreenTest<CEditorScreens, CEditorServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::ResetMessageQueue();
        editors::BeepCount = 0;
        gfx::screen::CursorPoint = ScreenPoint{9999, 9999};
    }
    void TearDown() override {
        platform::ResetMessageQueue();
        ScreenTest::TearDown();
    }
    static void Move(int32_t x, int32_t y) { platform::PostMessage(platform::WM_MOUSEMOVE, 0, platform::MakeLParam(x, y)); }
    static void Click(int32_t x, int32_t y, bool right = false) {
        platform::PostMessage(right ? platform::WM_RBUTTONDOWN : platform::WM_LBUTTONDOWN,
                              right ? platform::MK_RBUTTON : platform::MK_LBUTTON, platform::MakeLParam(x, y));
    }
    static void Char(uint32_t c) { platform::PostMessage(platform::WM_CHAR, c, 0); }
    static void Type(const char* text) {
        for (const char* p = text; *p; ++p) Char(static_cast<unsigned char>(*p));
    }
    static void Key(int32_t vk) { platform::PostMessage(platform::WM_KEYDOWN, static_cast<platform::WParam>(vk), 0); }
};
