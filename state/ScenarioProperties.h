// What the editors' "Scenario Properties" screen shows: its title, the status sentence and one
// line per completeness flag that is set, and the height of the box that holds them. The screen
// draws these and waits for its exit button.
#pragma once
#include <cstdint>

#include "core/FixedText.h"
#include "state/ScenarioCompleteness.h"

constexpr int ScenarioPropertiesWidth = 612;
constexpr int ScenarioPropertiesBaseHeight = 81;
constexpr int ScenarioPropertiesLineSpacing = 9;

struct ScenarioPropertiesView {
    // "Scenario Properties - <title>", the scenario title cut before a " v." after its first
    // character.
    FixedText<320> title;
    // "Caution: This scenario is not fully defined." with a critical flag set, "This scenario is
    // valid, but may need additional work." with only optional ones, else "This scenario is valid.".
    const char* status = "";
    // One line per set flag, in bit order (the unused bits 25..31 have an empty line).
    int lineCount = 0;
    const char* lines[32] = {};
    int boxHeight = ScenarioPropertiesBaseHeight;  // 81 + 9 per set flag
    const char* helpLine = "";   // "Showing scenario properties."
    const char* exitHint = "";   // "Click here to exit."
};

ScenarioPropertiesView DescribeScenarioProperties(CompletenessFlags flags);
// The same for the scenario in memory (CheckScenarioComplete).
ScenarioPropertiesView DescribeScenarioProperties();
