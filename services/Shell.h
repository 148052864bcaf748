// What the engine asks of the application shell: the main window's menu and title, its
// placement for the settings file, system message boxes, the end of the program, sounds.
#pragma once
#include <cstdint>

struct ResourceMenu;

class CShellServices {
public:
    virtual ~CShellServices() = default;
    // Puts the menu on the main window in place of the old one, refreshes every check mark and
    // enabled state and redraws the menu bar. Without a main window it only remembers it.
    virtual void SetMainMenu(const ResourceMenu* menu) = 0;
    virtual void SetMainWindowTitle(const char* title) = 0;
    // The main window's placement as the 44 bytes the settings file keeps; false without a window.
    virtual bool GetMainWindowPlacement(uint8_t placement[44]) = 0;
    // A box of the system itself, usable before and after the toolkit's screens exist.
    virtual void SystemMessageBox(const char* caption, const char* text) = 0;
    // Ends the program at once with that exit code.
    [[noreturn]] virtual void ExitProgram(int code) = 0;
    // Plays an interface sound unless sound effects are off.
    virtual void PlayUiSound(const char* name) = 0;
    virtual void PlaySoundEffect(const char* name) = 0;
};

CShellServices& ShellServices();
void InstallShellServices(CShellServices* provider);

inline void SetMainMenu(const ResourceMenu* menu) { ShellServices().SetMainMenu(menu); }
inline void SetMainWindowTitle(const char* title) { ShellServices().SetMainWindowTitle(title); }
inline void PlayUiSound(const char* name) { ShellServices().PlayUiSound(name); }
inline void PlaySoundEffect(const char* name) { ShellServices().PlaySoundEffect(name); }
