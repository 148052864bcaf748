// The scenario briefing and END OF SCENARIO: one scrolling text panel with its scroll buttons,
// exit and, when the scenario has a documentation file, the button that opens it.
#pragma once
#include <string>

#include "gfx/ScrollingTextBox.h"
#include "services/ScreenTypes.h"

void DrawScenarioBriefing(const std::string& text, const char* title);
void RunScenarioBriefingLoop(const std::string& text);
void RestoreBriefingBackground();
// The scenario's briefing text under the title the main window built.
void RunScenarioBriefing(const char* title);
// The outcome's text: force 1's or force 2's victory or the draw.
void RunEndOfScenario();

// What the open panel shows and where.
const gfx::CScrollingTextBox& BriefingTextBox();
bool BriefingHasDocument();
ScreenRect ScenarioBriefingPanel();
ScreenRect ScenarioBriefingButton(int which);  // 0 up, 1 down, 2 exit, 3 documentation
