// Services without a window: message boxes answer from a script, drawing is counted, texts that
// would be shown are recorded so a test can assert on them, and every pause is skipped.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct ResourceMenu;

struct HeadlessMessageBox {
    std::string title;
    std::string text;
    std::vector<std::string> labels;  // the nine slots, empty where no button
};

// Thrown by ExitProgram when the headless services run inside a test.
struct HeadlessExit {
    int code;
};

struct HeadlessState {
    // Answers for the coming message boxes, taken from the front; the first button (1) when empty.
    std::deque<int> messageBoxAnswers;
    std::vector<HeadlessMessageBox> messageBoxes;
    std::vector<std::string> helpLines;
    std::vector<std::string> systemBoxes;  // caption + "|" + text
    std::vector<std::string> sounds;
    std::vector<std::string> poLog;
    std::vector<std::string> equipmentLoads;
    std::string windowTitle;
    const ResourceMenu* menu = nullptr;
    int menuSets = 0;
    int graphicsReloads = 0;  // full releases followed by reloads
    bool editorIconSheets = false;
    std::string scenarioTitle;
    bool haveWindow = false;  // GetMainWindowPlacement answers only with a window
    uint8_t placement[44] = {};
    bool exitThrows = true;   // ExitProgram throws HeadlessExit instead of ending the process
};

HeadlessState& Headless();
// Installs the headless provider into every seam and clears what it recorded.
void InstallHeadlessServices();
