// The program's own menus. Every mode has one; a language library carries the same names.
#include "core/ProgramMenus.h"

namespace {

constexpr int ExitCommand = 40004;

const ResourceMenuItem FileOnly[] = {
    {0, 0, MenuItemPopup, "&File"},
    {1, ExitCommand, 0, "E&xit"},
};
const ResourceMenuItem ExitOnly[] = {
    {0, ExitCommand, 0, "E&xit"},
};

}  // namespace

const ResourceMenu ProgramMenus[] = {
    {"ENTRY_MENU", FileOnly, 2},      {"GAME_MENU", FileOnly, 2},       {"EDITOR_MENU", FileOnly, 2},
    {"OOB_MENU", FileOnly, 2},        {"DEPLOYMENT_MENU", FileOnly, 2}, {"LOADGAME_MENU", ExitOnly, 1},
    {"VCR_MENU", FileOnly, 2},
};
const int ProgramMenuCount = sizeof ProgramMenus / sizeof ProgramMenus[0];

const char* ModeMenuName(int appMode) {
    switch (appMode) {
        case 0: return "GAME_MENU";
        case 1: return "EDITOR_MENU";
        case 2: return "OOB_MENU";
        case 3: return "DEPLOYMENT_MENU";
        case 4: return "ENTRY_MENU";
        case 5: return "VCR_MENU";
        default: return "GAME_MENU";
    }
}
