#include "services/headless/Headless.h"

#include <cstdlib>
#include <cstring>

#include "services/Files.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

HeadlessState g_state;

class CHeadlessWidgets : public CWidgetServices {
public:
    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override {
        HeadlessMessageBox box{title ? title : "", text ? text : "", {}};
        for (int i = 0; i < 9; ++i) box.labels.push_back(labels[i] ? labels[i] : "");
        g_state.messageBoxes.push_back(box);
        int answer = 1;
        if (!g_state.messageBoxAnswers.empty()) {
            answer = g_state.messageBoxAnswers.front();
            g_state.messageBoxAnswers.pop_front();
        }
        return answer;
    }
    void ShowHelpLine(const char* text, int, int, int) override { g_state.helpLines.push_back(text ? text : ""); }
    bool IsSkipDelay() override { return true; }
    void SetBusyCursor(bool) override {}
    void ReleaseAllGdiObjects() override { ++g_state.graphicsReloads; }
    void LoadInterfaceBitmaps() override {}
    void LoadCounterBaseSheet() override {}
    void LoadTileSets() override {}
    void LoadUnitIconSheets(bool editor) override { g_state.editorIconSheets = editor; }
};

class CHeadlessShell : public CShellServices {
public:
    void SetMainMenu(const ResourceMenu* menu) override {
        g_state.menu = menu;
        ++g_state.menuSets;
    }
    void SetMainWindowTitle(const char* title) override { g_state.windowTitle = title ? title : ""; }
    bool GetMainWindowPlacement(uint8_t placement[44]) override {
        if (!g_state.haveWindow) return false;
        std::memcpy(placement, g_state.placement, 44);
        return true;
    }
    void SystemMessageBox(const char* caption, const char* text) override {
        g_state.systemBoxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
    }
    [[noreturn]] void ExitProgram(int code) override {
        if (g_state.exitThrows) throw HeadlessExit{code};
        std::exit(code);
    }
    void PlayUiSound(const char* name) override { g_state.sounds.push_back(name ? name : ""); }
    void PlaySoundEffect(const char* name) override { g_state.sounds.push_back(name ? name : ""); }
};

class CHeadlessFiles : public CFileServices {
public:
    const char* ScenarioTitle() override { return g_state.scenarioTitle.c_str(); }
    void LoadEquipmentFile(const char* name) override { g_state.equipmentLoads.push_back(name ? name : ""); }
};

class CHeadlessOpponent : public COpponentServices {
public:
    void POLogLine(const char* text) override { g_state.poLog.push_back(text ? text : ""); }
};

CHeadlessWidgets g_widgets;
CHeadlessShell g_shell;
CHeadlessFiles g_files;
CHeadlessOpponent g_opponent;

}  // namespace

HeadlessState& Headless() { return g_state; }

void InstallHeadlessServices() {
    g_state = HeadlessState{};
    InstallWidgetServices(&g_widgets);
    InstallShellServices(&g_shell);
    InstallFileServices(&g_files);
    InstallOpponentServices(&g_opponent);
}
