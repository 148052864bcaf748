// The report screens run offscreen: their loops fed by messages posted before they open, their
// drawing recorded by the toolkit (ScreenKit.h), the window's pieces (pressed and hover cells,
// beeps, cursors, pauses) by a recording frame host.
//
//   class NewsTest : public ReportScreenTest {};
//   TEST_F(NewsTest, Something) {
//       Click(265, 371);                             // posted before the screen opens
//       Char(27);
//       provider_->OpenNewsSummary();                // runs until the Escape
//       EXPECT_EQ(host_.calls[0], "pressed 260,366");
//   }
//
// A button held down: the pause of each step is recorded, and onSleep (given the number of pauses
// so far) may post the button's release, which ends the hold.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/DrawingSurface.h"
#include "platform/sdl/Messages.h"
#include "screens/ReportFrame.h"
#include "screens/ReportScreens.h"
#include "tests/kit/ScreenKit.h"

class CRecordingReportHost : public CReportFrameHost {
public:
    std::vector<std::string> calls;
    int beeps = 0;
    int sleeps = 0;
    std::function<void(int sleeps)> onSleep;

    void DrawButtonPressed(int32_t x, int32_t y) override { Note("pressed", x, y); }
    void DrawButtonHover(int32_t x, int32_t y) override { Note("hover", x, y); }
    void DrawTextButtonPressed(int32_t x, int32_t y) override { Note("textPressed", x, y); }
    void DrawTextButtonHover(int32_t x, int32_t y) override { Note("textHover", x, y); }
    void DrawWideButtonPressed(int32_t x, int32_t y) override { Note("widePressed", x, y); }
    void DrawWideButtonHover(int32_t x, int32_t y) override { Note("wideHover", x, y); }
    void Beep() override { ++beeps; }
    void SetCursor(ReportCursor c) override { calls.push_back(c == ReportCursor::Hand ? "hand" : "default"); }
    void MoveCursorTo(int32_t x, int32_t y) override { Note("move", x, y); }
    void ShowCursor(bool shown) override { calls.push_back(shown ? "show" : "hide"); }
    void Sleep(uint32_t ms) override {
        calls.push_back("sleep " + std::to_string(ms));
        ++sleeps;
        if (onSleep) onSleep(sleeps);
    }
    bool IsSpaceHeld() override { return false; }
    void DrawUnitPip(uint32_t, int32_t x, int32_t y) override { Note("pip", x, y); }
    void DrawUnitCaption(uint32_t, int32_t x, int32_t y) override { Note("caption", x, y); }

    // The recorded calls that start with the word.
    std::vector<std::string> Starting(const std::string& word) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind(word, 0) == 0) out.push_back(c);
        return out;
    }

private:
    void Note(const char* what, int32_t x, int32_t y) {
        calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

class ReportScreenTest : public ScreenTest<CReportScreens, CReportServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::ResetMessageQueue();
        InstallReportFrameHost(&host_);
        gfx::screen::ScreenActive = 1;
    }
    void TearDown() override {
        InstallReportFrameHost(nullptr);
        platform::ResetMessageQueue();
        ScreenTest::TearDown();
    }
    static void Press(int32_t x, int32_t y) {
        platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeLParam(x, y));
    }
    static void Release(int32_t x, int32_t y) { platform::PostMessage(platform::WM_LBUTTONUP, 0, platform::MakeLParam(x, y)); }
    static void RightPress(int32_t x, int32_t y) {
        platform::PostMessage(platform::WM_RBUTTONDOWN, platform::MK_RBUTTON, platform::MakeLParam(x, y));
    }
    static void RightRelease(int32_t x, int32_t y) {
        platform::PostMessage(platform::WM_RBUTTONUP, 0, platform::MakeLParam(x, y));
    }
    static void Click(int32_t x, int32_t y) {
        Press(x, y);
        Release(x, y);
    }
    static void RightClick(int32_t x, int32_t y) {
        RightPress(x, y);
        RightRelease(x, y);
    }
    static void Move(int32_t x, int32_t y) { platform::PostMessage(platform::WM_MOUSEMOVE, 0, platform::MakeLParam(x, y)); }
    static void Char(uint32_t c) { platform::PostMessage(platform::WM_CHAR, c, 0); }

    CRecordingReportHost host_;
};
