// The scenario picker's rules.
#include "shell/ScenarioList.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <algorithm>
#include <cstring>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/session/GameType.h"
#include "files/ScenarioReader.h"
#include "platform/posix/Folders.h"

namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string CutAtVersion(const std::string& s) {
    const size_t at = s.find(" v.");
    return at == std::string::npos ? s : s.substr(0, at);
}

std::string FoldedName(const std::string& name) {
    std::string out = name;
    for (char& c : out) c = Fold(c);
    return out;
}

bool HasOwnExtension(const std::string& name) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".sce") == 0;
}

const char* const CautionLines = Text(TextId::IncompleteScenarioCautionIncompleteScenario);

}  // namespace

bool ScenarioNameLess(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes from 128 up, as in UTF-8 letters, sort after ASCII and
        // not before it.
        const unsigned char x = static_cast<unsigned char>(Fold(a[i])), y = static_cast<unsigned char>(Fold(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

std::vector<ScenarioListEntry> ListScenarioFiles(const std::string& folder) {
    std::vector<ScenarioListEntry> list;
    const platform::FolderListing listing = platform::ListFolder(folder, "*.sce");
    for (const std::string& name : listing.names) {
        // The limit applies in the listing's order, before the sort: past 999 rows, the files left
        // out need not be the last by name.
        if (static_cast<int32_t>(list.size()) >= MaxScenarioEntries) break;
        const std::string path = folder + "/" + name;
        const int32_t probe = ProbeScenarioFile(path.c_str());
        if (probe == 0) continue;
        // Names that differ only in letter case are one scenario to the player, who opens and
        // saves it by either: one row, the file the program writes (".sce") when there is one.
        const std::string folded = FoldedName(name);
        const auto same = std::find_if(list.begin(), list.end(),
                                       [&](const ScenarioListEntry& e) { return FoldedName(e.name) == folded; });
        if (same != list.end()) {
            // The entry is replaced where it stands, its kind taken from the new file's own probe;
            // between two files without the exact ending ".sce" the earlier one stays.
            if (!HasOwnExtension(same->name) && HasOwnExtension(name))
                *same = ScenarioListEntry{name, static_cast<uint32_t>(probe - 1), 0};
            continue;
        }
        list.push_back(ScenarioListEntry{name, static_cast<uint32_t>(probe - 1), 0});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const ScenarioListEntry& a, const ScenarioListEntry& b) { return ScenarioNameLess(a.name, b.name); });
    return list;
}

int32_t ScenarioListMaxTop(int32_t count) { return std::clamp(count - ScenarioRowsShown, 0, MaxScenarioEntries - ScenarioRowsShown); }

std::string ScenarioRowText(const ScenarioListEntry& entry) {
    std::string name = entry.name;
    // The extension has to go first: cutting "St. Lo v.2.sce" at " v." beforehand would leave "St.
    // Lo", whose own dot would then be taken for the extension's.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    name = CutAtVersion(name);
    if (entry.huge) name += Text(TextId::Huge);
    return name;
}

// Each pass of the loop looks at up to 37 characters from pos and makes one line, ended by a
// return or the terminator, by the end of the buffer, or at a blank. The lines are offsets into
// text, so they fit only the very text given here.
std::vector<BriefingLine> LayoutBriefing(const char* text, size_t bytes, const BriefingWidth& widthOf,
                                         int32_t maxWidth) {
    std::vector<BriefingLine> lines;
    const size_t limit = std::min(bytes, BriefingBytes);
    // A line the rule made that is wider than the box ends instead at its last blank after a
    // non-blank that leaves it within the box (when it has one); the rest goes on the next line.
    // Answers whether the line was so ended, and where the next line starts.
    auto narrowed = [&](size_t pos, size_t& length, size_t& next) {
        if (!widthOf || maxWidth <= 0 || widthOf(text + pos, length) <= maxWidth) return false;
        // Tried from the right, so the longest piece that fits wins: if "HOLD THE" fits and "HOLD
        // THE BRIDGE" does not, length becomes 8 and the next line starts at 9. With no such blank
        // the line stays too wide.
        for (size_t i = pos + length; i-- > pos + 1;)
            if (text[i] == ' ' && text[i - 1] != ' ' && widthOf(text + pos, i - pos) <= maxWidth) {
                length = i - pos;
                next = i + 1;
                return true;
            }
        return false;
    };
    auto add = [&](size_t pos, size_t length) {
        lines.push_back(BriefingLine{static_cast<int32_t>(pos), static_cast<int32_t>(length)});
    };
    size_t pos = 0;
    while (lines.size() < BriefingBytes && pos < limit && text[pos] != '\0') {
        const size_t window = std::min(pos + BriefingLineChars, limit);
        size_t end = pos;
        while (end < window && text[end] != '\r' && text[end] != '\0') ++end;
        if (end < window) {
            size_t length = end - pos, next = 0;
            // The return is not passed yet when the line is narrowed: a later pass finds it again
            // and ends the remainder there.
            if (narrowed(pos, length, next)) {
                add(pos, length);
                pos = next;
                continue;
            }
            add(pos, length);
            if (text[end] == '\0') break;
            // The blank after a carriage return is skipped, never the end nor what lies past it.
            next = end + 1;
            if (next < limit && text[next] != '\0') ++next;
            pos = next;
            continue;
        }
        if (window == limit) {
            // An unterminated briefing: its last line ends with the buffer.
            size_t length = limit - pos, next = 0;
            const bool more = narrowed(pos, length, next);
            add(pos, length);
            if (!more) break;
            pos = next;
            continue;
        }
        // A blank equal to window means none was found. With pos 0 and the last usable blank at
        // 33, the line has 33 characters and the next starts at 34; with none, the line is cut at
        // 37 and no character is dropped.
        size_t blank = window;
        for (size_t i = window; i-- > pos + 1;)
            if (text[i] == ' ' && text[i - 1] != ' ') {
                blank = i;
                break;
            }
        size_t length = blank < window ? blank - pos : static_cast<size_t>(BriefingLineChars);
        size_t next = blank < window ? blank + 1 : pos + BriefingLineChars;
        // The answer is not needed: length and next change only when the line was narrowed.
        narrowed(pos, length, next);
        add(pos, length);
        pos = next;
    }
    return lines;
}

int32_t BriefingMaxTop(size_t lines) { return std::max<int32_t>(0, static_cast<int32_t>(lines) - 14); }

std::string BriefingShown(const char* briefing, bool complete, int32_t appMode) {
    const size_t length = strnlen(briefing, BriefingBytes);
    std::string shown;
    if (!complete && (appMode == ModeGame || appMode == ModeEntryScreen)) shown = CautionLines;
    // The caution lines take their room first, so in a briefing that is too long it is the end of
    // the text that is lost.
    shown.append(briefing, std::min(length, BriefingBytes - 1 - shown.size()));
    return shown;
}

std::vector<std::string> ScenarioPictureNames(const char* title, size_t titleBytes) {
    const std::string general = "xvts_bitmap";
    const std::string full(title, strnlen(title, titleBytes));
    // Two dots in a row anywhere are enough to refuse a title, so "Wait..." gets the general
    // picture.
    bool safe = !full.empty() && full.size() <= MaxPictureTitleBytes && full.find("..") == std::string::npos;
    for (char c : full)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) safe = false;
    if (!safe) return {general};
    const std::string cut = CutAtVersion(full);
    std::vector<std::string> names{full + "/" + full, full};
    // "Bridge v.2" gives "Bridge v.2/Bridge v.2", "Bridge v.2", "Bridge/Bridge", "Bridge" and the
    // general picture. A title without a version would only repeat itself, and one that begins
    // with " v." has nothing left to try.
    if (!cut.empty() && cut != full) {
        names.push_back(cut + "/" + cut);
        names.push_back(cut);
    }
    names.push_back(general);
    return names;
}

void FinishScenarioSelection(const std::string& chosenPath) {
    // Leaving without a choice keeps the play mode as it was.
    if (!chosenPath.empty()) SetPlayMode(GameTypeLetter);
}
