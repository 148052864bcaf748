// What the shell's rules ask of the main window: its menu (put on, states set, bar drawn), posted
// messages, the clock, the client area blacked out and the end of the modal loops. The window
// layer implements it over the platform; without one installed, a recording window answers, so
// the rules run and are tested with no window system at all.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ResourceMenu;

// One item's state as UpdateMenuStates computes it. Check -1 leaves the mark alone, 0 clears it,
// 1 sets it (as a radio dot when radio); grey -1 leaves the item alone, 0 enables it, 1 greys it
// (greyed and disabled).
struct MenuItemState {
    int32_t id = 0;
    int8_t check = -1;
    int8_t grey = -1;
    bool radio = false;
};

class CShellWindow {
public:
    virtual ~CShellWindow() = default;
    // Puts the menu on the window in place of the old one (which is destroyed); nullptr takes the
    // menu away. False when the menu could not be built: the window then has none.
    virtual bool SetMenu(const ResourceMenu* menu) = 0;
    virtual bool HasMenu() = 0;
    // The name of the menu shown ("" for none).
    virtual std::string MenuName() = 0;
    virtual void ApplyMenuStates(const std::vector<MenuItemState>& states) = 0;
    virtual void DrawMenuBar() = 0;
    virtual void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
    virtual uint32_t TickCount() = 0;
    virtual void FillClientBlack() = 0;
    // ScreenActive cleared: every nested screen loop leaves.
    virtual void EndScreenLoops() = 0;
    // The program's end decided: it is closing from now on (no box or panel opens, every loop
    // running ends and the turn's flows stop), and the window's end is posted for the main loop,
    // which takes it and ends.
    virtual void EndProgram() = 0;
};

// A window that remembers what it was asked, for the rules' tests and for a program without one.
class CRecordingShellWindow : public CShellWindow {
public:
    bool SetMenu(const ResourceMenu* menu) override;
    bool HasMenu() override { return hasMenu; }
    std::string MenuName() override { return menuName; }
    void ApplyMenuStates(const std::vector<MenuItemState>& states) override;
    void DrawMenuBar() override { ++menuBarDraws; }
    void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
    uint32_t TickCount() override { return tick; }
    void FillClientBlack() override { ++blackFills; }
    void EndScreenLoops() override { ++screenLoopEnds; }
    // Closing, and the window's end posted.
    void EndProgram() override;

    struct Posted {
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
    };
    bool hasMenu = false;
    bool failNextMenu = false;   // the next SetMenu fails, as a broken library's menu would
    std::string menuName;
    std::vector<std::string> menusSet;  // names of the menus put on, in order ("" for none)
    std::vector<MenuItemState> lastStates;
    int stateUpdates = 0;
    int menuBarDraws = 0;
    int blackFills = 0;
    int screenLoopEnds = 0;
    uint32_t tick = 0;
    std::vector<Posted> posted;
    // The item's check mark (-1 when no update named it) and greyed state as last applied.
    int Check(int32_t id) const;
    int Grey(int32_t id) const;
    std::vector<int> checks, greys;  // by id - 40000, 0..299 (10237 not kept)
};

CShellWindow& ShellWindow();
// Installs the window; nullptr puts the recording window back.
void InstallShellWindow(CShellWindow* window);
// The recording window the shell uses when none is installed.
CRecordingShellWindow& RecordingShellWindow();
