// The rules of the scenario picker apart from its drawing: the list of scenario files of a folder,
// its rows and scrolling, the briefing cut into lines, the pictures tried for a scenario, and what
// leaving the picker with a choice settles.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t MaxScenarioEntries = 999;
constexpr int32_t ScenarioRowsShown = 15;
constexpr int32_t BriefingLinesShown = 15;
constexpr int32_t BriefingLineChars = 37;
constexpr size_t BriefingBytes = 16384;

struct ScenarioListEntry {
    std::string name;        // as the folder listing gives it
    uint32_t signatureKind;  // the probe's answer less one
    uint32_t huge;           // never set: nothing marks a scenario as huge
};

// Scenario files of the folder (".sce" in any letter case) that the probe accepts, at most 999 of
// those found, sorted by name with only A-Z folded to lower case. Names that differ only in letter
// case give one entry: the one ending ".sce" when there is one, else the first in byte order.
std::vector<ScenarioListEntry> ListScenarioFiles(const std::string& folder);
// The picker's order: bytes compared after A-Z became a-z (nothing else is folded).
bool ScenarioNameLess(const std::string& a, const std::string& b);
// The largest first row: the count less 15, within 0..984.
int32_t ScenarioListMaxTop(int32_t count);
// A row: the name without its extension, cut at " v.", and " [HUGE]" for a huge entry.
std::string ScenarioRowText(const ScenarioListEntry& entry);

struct BriefingLine {
    int32_t start;
    int32_t length;
};
// The briefing (at most 16,384 bytes, read no further even without a terminator) cut into lines of
// at most 37 characters: a carriage return or the end ends a line (the character after a carriage
// return, a blank, is skipped unless it is the end or lies past the buffer); else the last blank
// after a non-blank; else 37 characters.
std::vector<BriefingLine> LayoutBriefing(const char* text, size_t bytes = BriefingBytes);
// The largest first line: lines less 14, at least 0.
int32_t BriefingMaxTop(size_t lines);
// The briefing shown: with the caution lines in front (each ended by a carriage return and a
// blank) when the scenario did not pass the completeness check and the game or the entry screen
// shows it; cut so that the whole with its terminator stays within 16,384 bytes.
std::string BriefingShown(const char* briefing, bool complete, int32_t appMode);
// The pictures tried in order for a scenario title (a 264-byte field, perhaps without its
// terminator): title/title, title, short/short, short (short = cut at " v."), then the general
// picture. A title that is empty, longer than a picture name may be, or could name a path outside
// the graphics folders (separators, "..", control characters) gives the general picture only.
std::vector<std::string> ScenarioPictureNames(const char* title, size_t titleBytes = 264);
constexpr size_t MaxPictureTitleBytes = 96;
// Leaving the picker: with a scenario chosen, the play mode on its button becomes the game's
// (GameTypeLetter and ComputerPlayerSetting together), whatever the hover text last showed.
void FinishScenarioSelection(const std::string& chosenPath);
