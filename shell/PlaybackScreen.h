// The viewer of the opponent's recorded player turn (program mode 5): a panel over the map area
// with a small map view inside it and the five recorder buttons under it, and the loop that plays
// the record between the player's messages. The rules of the record (rewind, events, buttons)
// are the engine's; this draws them and feeds them clicks.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/SheetLayout.h"
#include "services/ScreenTypes.h"

constexpr int32_t RecorderButtonCount = 5;
constexpr int32_t RecorderButtonStep = 37;
// Rewind, stop, step, play, exit.
constexpr int32_t RecorderButtonImages[RecorderButtonCount] = {1, 125, 139, 2, 0};

struct PlaybackLayout {
    ScreenRect panel;     // the framed panel over the map area
    ScreenRect view;      // the inner map view: whole small hexes, centred, 19 below the top
    int32_t columns = 0, rows = 0;
    int32_t buttonsX = 0, buttonsY = 0;  // the first recorder button's corner
    // Recorder button i, drawn, hit and pressed there.
    ScreenRect Button(int32_t i) const {
        return {buttonsX + i * RecorderButtonStep, buttonsY, sheet::ButtonSize, sheet::ButtonSize};
    }
};
// For the map area of the small 2-D view: the panel the largest multiples of 21 and 24 within the
// area less 20 and 36, centred in it; (width - 24) / 21 columns and (height - 82) / 24 rows.
PlaybackLayout ComputePlaybackLayout(ScreenRect mapArea);
// The recorder button under the point (edges included), -1 for none.
int32_t RecorderButtonAt(const PlaybackLayout& layout, int32_t x, int32_t y);
// "Playback of <force> player turn" for the force whose turn the record holds.
std::string PlaybackPanelTitle();

// The viewer's screens behind the shell services of the same names (services/Shell.h): in a
// namespace of their own, as the services' forwarding functions have the names at global scope.
namespace shellscreen {
// Into the viewer: its menu, the small 2-D view, the black screen, the panel, the inner view and
// the buttons, presented.
void BeginPlaybackScreen();
// Plays the record, a step at each tick while it plays, until exit, Enter, Escape, a menu command
// (run by the window once the viewer has ended), the window's end or a new size (which the window
// takes at once, laying itself out again; the viewer then ends).
void RunPlaybackLoop();
// Back to the game's menu, view rectangle and zoom (the map area of the new layout when the
// window was sized meanwhile); the full repaint is posted (the engine puts its tables back after
// this returns).
void EndPlaybackScreen();
}  // namespace shellscreen
// The help line and cursor for the mouse at CursorPoint.
void UpdatePlaybackHover();
// The layout of the viewer now open.
const PlaybackLayout& CurrentPlaybackLayout();
