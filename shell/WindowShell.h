// The shell's rules fed from the main window: the window that answers the rules (its menu bar,
// posted messages, the clock) and the messages of the window procedure that the rules act on.
// The start-up installs the window (InstallWindowShell) and has the main window procedure offer
// every message to FeedShellMessage first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Messages.h"
#include "shell/MenuBar.h"
#include "shell/ShellWindow.h"
#include "shell/WindowRules.h"

class CWindowShellWindow : public CShellWindow {
public:
    bool SetMenu(const ResourceMenu* menu) override;
    bool HasMenu() override { return bar_.HasMenu(); }
    std::string MenuName() override { return bar_.Name(); }
    void ApplyMenuStates(const std::vector<MenuItemState>& states) override { bar_.ApplyStates(states); }
    void DrawMenuBar() override { bar_.Draw(); }
    void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    uint32_t TickCount() override;
    void FillClientBlack() override;
    void EndScreenLoops() override;
    void EndProgram() override;

    CMenuBar& Bar() { return bar_; }

private:
    CMenuBar bar_;
};

// The one window of the program, installed as the rules' window, with the toolkit's damaged
// pictures told through it.
CWindowShellWindow& WindowShell();
void InstallWindowShell();
// Shows, one box each, the damaged pictures the toolkit met since the last time (a picture read
// while a screen is drawn, or before the window has a back buffer, is told afterwards). Nothing
// while the back buffer is missing or while they are being told.
void TellDamagedPictures();
// The damaged pictures waiting to be told, dropped (each is in the log): a start-up that cannot go
// on tells the one it needs in its own box and ends.
void DropDamagedPictureNotices();

// Offers a message of the main window procedure to the shell: the autosave check on every
// message, then the menu bar (presses over the band, Alt and its keys), WM_KEYDOWN (with Shift
// and Ctrl as they are held, only while the mouse cursor is shown) to the key table, WM_CHAR, WM_COMMAND to the command table, WM_CLOSE
// to the close, the wheel and the side buttons as zoom steps, 1028 and 1029 inside the map view,
// and 1025 (menu states, then the end-of-scenario screen); 1030, a mouse move or a timer tells the
// damaged pictures waiting. Sets handled and returns the result
// (1 for the side buttons, else 0); messages the shell does not take are left to the caller.
platform::LResult FeedShellMessage(uint32_t message, platform::WParam wParam, platform::LParam lParam, bool& handled);
