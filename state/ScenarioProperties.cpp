// The lines of the "Scenario Properties" screen.
#include "state/ScenarioProperties.h"

#include <cstdio>
#include <cstring>

#include "core/DataFolders.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/ScenarioHeader.h"

// Turns a completeness word into the texts and box height the screen draws. The overload without
// arguments first computes the word from the scenario in memory.
ScenarioPropertiesView DescribeScenarioProperties(CompletenessFlags flags) {
    ScenarioPropertiesView view;
    // The title field of a file may lack its terminator.
    char title[ScenarioTitleBytes + 1] = {};
    // strnlen stops at the end of the field, and the zeroed buffer is one byte longer, so even a
    // title filling all 264 bytes ends properly.
    std::memcpy(title, ScenarioHeader.title, strnlen(ScenarioHeader.title, ScenarioTitleBytes));
    FormatClipped(view.title.text, sizeof view.title.text, "%s - %s", Text(TextId::ScenarioProperties),
                  StripVersionSuffix(title).c_str());
    // Critical flags are tested first: 0x40 gives the caution, while 0x80000 alone gives the
    // sentence about additional work.
    view.status = Text(flags & CriticalCompletenessMask ? TextId::CautionThisScenarioIsNotFullyDefined
                       : flags                          ? TextId::ThisScenarioIsValidButMayNeedAdditional
                                                        : TextId::ThisScenarioIsValid);
    // At most 32 bits can be set, so lineCount cannot run past lines.
    for (int bit = 0; bit < 32; ++bit)
        if (flags & (CompletenessFlags{1} << bit)) view.lines[view.lineCount++] = Text(CompletenessAdviceText[bit]);
    // With three flags set the height is 81 + 9 * 3 = 108.
    view.boxHeight = ScenarioPropertiesBaseHeight + ScenarioPropertiesLineSpacing * view.lineCount;
    view.helpLine = Text(TextId::ShowingScenarioProperties);
    view.exitHint = Text(TextId::ClickHereToExit);
    return view;
}

ScenarioPropertiesView DescribeScenarioProperties() { return DescribeScenarioProperties(CheckScenarioComplete()); }
