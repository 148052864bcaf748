// The about box: the product's name, the about picture, the version line from the program's
// version record, a few fixed lines, and after two seconds the credits scrolling slowly over the
// picture while the "Credits" music plays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t AboutBoxWidth = 420;
constexpr int32_t AboutBoxHeight = 346;
constexpr uintptr_t CreditsTimerId = 1;  // the music poll's, borrowed
constexpr uint32_t CreditsFirstDelayMs = 2000;
constexpr uint32_t CreditsStepMs = 50;
constexpr int32_t CreditsLastStep = 5000;

struct AboutBoxLayout {
    int32_t left = 0, top = 0;
    int32_t pictureX = 0, pictureY = 0;
    int32_t centreX = 0;
    int32_t exitX = 0, exitY = 0;
};
AboutBoxLayout ComputeAboutBoxLayout(int32_t clientWidth, int32_t clientHeight);
// The fixed lines and their heights below the top: the version line at 144, texts 13, 1677, 20
// and 14 at 153..180, the window's size at 189 only while the texts are English.
struct AboutLine {
    std::string text;
    int32_t y;
};
std::vector<AboutLine> AboutBoxLines(const std::string& versionLine, int32_t windowWidth, int32_t windowHeight);

// The scroll position in pixels; the credits lines read (empty until the first tick found them).
extern int32_t CreditsScroll;
// The credits of one scroll step, drawn: the y of row i (of 30 rounds of the list) is the
// picture's top + CreditsFirstRow - scroll + 9 i, drawn only from that first row down to 67 above
// the bottom: the picture's emblem and name above it stay clear (the fixed lines begin there too).
// A line wider than CreditsTextWidth is wrapped into rows of its style; every row is written in
// CreditsFont and kept inside the picture's width, above the exit button.
constexpr int32_t CreditsFirstRow = 123;
constexpr int32_t CreditsTextWidth = 400 - 2 * 8;
void DrawCreditsStep(const AboutBoxLayout& l, const std::vector<std::string>& lines, int32_t scroll);
namespace gfx::screen {
struct FontRecord;
}
// The face of the credits: the message boxes' lines' face, whose ink fits the 9-pixel step.
gfx::screen::FontRecord& CreditsFont();

void DrawAboutBox();
void RunCreditsScroller();
void CloseAboutBox();
void RunAboutBox();
const AboutBoxLayout& CurrentAboutBoxLayout();
// The credits file the box reads (in the data folder, where the program runs).
extern std::string CreditsFileName;
