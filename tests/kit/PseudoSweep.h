// The sweeps of the screens under the pseudo language: the built pseudo language file switched to
// through the program's own loading (or each localised text marked by its id), everything a screen
// put before the player gathered, and looked over for words that are neither pseudo nor the
// scenario's own data.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/NewsLines.h"
#include "core/ProgramMenus.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/turn/NewsLog.h"
#include "gfx/headless/RecordingToolkit.h"
#include "platform/posix/Files.h"
#include "services/Shell.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/PlaceNames.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/language/Pseudo.h"

namespace pseudosweep {

// Ids kept as they are in every language: the language's name and its date order and separator.
inline bool KeptAsItIs(int id) { return id == 16 || id == 17 || id == 18; }

// The texts that are empty in English on purpose: the force phrase's word before the name (1618)
// and the entries a language fills when its sentence goes on after the number (4819, 4820, 4822,
// 4823). Any other text a screen draws must have an English wording.
inline bool EmptyInEnglishOnPurpose(int id) {
    return id == 1618 || id == 4819 || id == 4820 || id == 4822 || id == 4823;
}

// The localised texts as they were when it was made, put back when it goes: a sweep may fill
// the table with marked or pseudo texts.
class KeptLocalisedTexts {
public:
    KeptLocalisedTexts() { std::memcpy(bytes_.data(), TextTable, bytes_.size()); }
    ~KeptLocalisedTexts() { std::memcpy(TextTable, bytes_.data(), bytes_.size()); }
    KeptLocalisedTexts(const KeptLocalisedTexts&) = delete;
    KeptLocalisedTexts& operator=(const KeptLocalisedTexts&) = delete;

private:
    std::array<char, sizeof(TextTable[0]) * LocalisedTextCount> bytes_{};
};

// The localised ids with their text made by `make` from the English one.
inline void FillLocalisedTexts(const std::function<std::string(int, const std::string&)>& make) {
    for (int id = 0; id < LocalisedTextCount; ++id) {
        const std::string english = EnglishDefault(id);
        if (KeptAsItIs(id)) continue;
        CopyUtf8Clipped(TextTable[id], TextSlotBytes, make(id, english).c_str());
    }
}
inline void FillPseudoTexts() {
    // An empty text stays empty.
    FillLocalisedTexts([](int, const std::string& english) { return english.empty() ? english : pseudo::PseudoText(english); });
}
// Each text begins with its id in marks, its English wording after them, so that formats keep
// their conversions; an empty text is marked too, so that a screen drawing one is seen.
inline void FillMarkedTexts() {
    FillLocalisedTexts([](int id, const std::string& english) {
        return std::string(pseudo::Open) + "#" + std::to_string(id) + pseudo::Close + english;
    });
}
// The ids a text marked by FillMarkedTexts carries.
inline std::vector<int> MarkedIds(const std::string& text) {
    std::vector<int> out;
    const std::string open = std::string(pseudo::Open) + "#";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1))
        out.push_back(std::atoi(text.c_str() + at + open.size()));
    return out;
}

// Titles show names in capitals: names are matched whatever their case.
inline std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Whether two letters stand together: a word, not a digit, a sign or a single unit letter.
inline bool HasWord(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

// What of a shown text stands outside every « » segment (a pseudo format may hold another pseudo
// text: the segments nest) and every data name (names in capitals, the longest first), a day's
// English ordinal read as a number: a language without its own suffix (text 19 empty) takes the
// English one.
inline std::string Unexplained(const std::string& text, const std::vector<std::string>& names) {
    const size_t openBytes = std::strlen(pseudo::Open), closeBytes = std::strlen(pseudo::Close);
    std::string outside;
    int depth = 0;
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, openBytes, pseudo::Open) == 0) {
            if (depth++ == 0) outside += ' ';
            at += openBytes;
        } else if (depth > 0 && text.compare(at, closeBytes, pseudo::Close) == 0) {
            --depth;
            at += closeBytes;
        } else {
            if (depth == 0) outside += text[at];
            ++at;
        }
    }
    // Taking out a name or an ordinal never sets two letters side by side: a text with no word
    // outside its pseudo segments has nothing to explain.
    if (!HasWord(outside)) return std::string();
    outside = Upper(outside);
    for (const std::string& name : names)
        for (size_t found; !name.empty() && (found = outside.find(name)) != std::string::npos;)
            outside.replace(found, name.size(), " ");
    static const std::regex ordinal("[0-9]+(ST|ND|RD|TH)");
    outside = std::regex_replace(outside, ordinal, "0");
    return HasWord(outside) ? outside : std::string();
}

// The built pseudo language file, switched to as a language is: copied into the graphics folder
// of a scratch data folder, found there by the data-file search and loaded by SwitchLanguage. The
// program's own texts, menu and folders come back at the end.
class PseudoLanguageFile {
public:
    explicit PseudoLanguageFile(const std::string& builtFile) : dataFolder_(DataFolder) {
        scratch_.MakeFolder("graphics");
        copied_ = platform::CopyFileOver(builtFile, scratch_.File("graphics/Pseudo.lang"));
        DataFolder = scratch_.Path();
        SetGraphicsFolders("");
        SwitchLanguage(pseudo::LanguageName);
    }
    ~PseudoLanguageFile() {
        SetMainMenu(platform::LoadResourceMenu(ProgramInstance(), ModeMenuName(AppMode)));
        ReleaseLanguageLibrary();
        LoadTextTable();
        DataFolder = dataFolder_;
        SetGraphicsFolders("");
    }
    PseudoLanguageFile(const PseudoLanguageFile&) = delete;
    PseudoLanguageFile& operator=(const PseudoLanguageFile&) = delete;

    // The file was found and is the language now: its own name is in the table.
    bool InUse() const { return copied_ && std::string(Text(16)) == pseudo::LanguageName; }

private:
    ScratchFolder scratch_;
    std::string dataFolder_;
    bool copied_ = false;
};

// What the last screen put before the player is forgotten, so that the next is seen alone.
inline void ForgetShownByTheServices() {
    HeadlessState& h = Headless();
    h.helpLines.clear();
    h.messageBoxes.clear();
    h.entryBoxes.clear();
    h.entryPrompts.clear();
    h.systemBoxes.clear();
    h.fileDialogs.clear();
    h.popupMenus.clear();
}
inline void ForgetShown(gfx::CRecordingToolkit& toolkit) {
    toolkit.calls.clear();
    toolkit.ForgetInks();
    ForgetShownByTheServices();
}

// What the headless services put before the player since ForgetShown: help lines, message,
// entry and system boxes, file dialogs and pop-up menus.
inline std::vector<std::string> ShownByTheServices() {
    std::vector<std::string> out;
    const HeadlessState& h = Headless();
    out.insert(out.end(), h.helpLines.begin(), h.helpLines.end());
    for (const auto& b : h.messageBoxes) {
        out.push_back(b.title);
        out.push_back(b.text);
        out.insert(out.end(), b.labels.begin(), b.labels.end());
    }
    for (const auto& b : h.entryBoxes) {
        out.push_back(b.title);
        out.push_back(b.prompt);
    }
    out.insert(out.end(), h.entryPrompts.begin(), h.entryPrompts.end());
    out.insert(out.end(), h.systemBoxes.begin(), h.systemBoxes.end());
    for (const auto& d : h.fileDialogs) {
        out.push_back(d.title);
        out.push_back(d.description);
    }
    std::function<void(const std::vector<PopupMenuItem>&)> items = [&](const std::vector<PopupMenuItem>& list) {
        for (const auto& i : list) {
            out.push_back(i.text);
            items(i.submenu);
        }
    };
    for (const auto& m : h.popupMenus) items(m.items);
    return out;
}

// Everything put before the player since ForgetShown: the drawn texts (a picture's file name is
// not one), then what the services showed.
inline std::vector<std::string> Shown(const gfx::CRecordingToolkit& toolkit) {
    std::vector<std::string> out;
    // A fitted line is a piece of a text already listed whole.
    for (const auto& c : toolkit.calls)
        if (c.name.find("Picture") == std::string::npos && c.name != "DrawFittedLine") out.push_back(c.text);
    const std::vector<std::string> boxes = ShownByTheServices();
    out.insert(out.end(), boxes.begin(), boxes.end());
    return out;
}

inline std::string Field(const char* text, size_t bytes) { return std::string(text, strnlen(text, bytes)); }

// The names the scenario's data gives, which stay as they are in every language, the longest
// first so that a line is taken out whole before a name within it.
inline std::vector<std::string> ScenarioDataNames() {
    std::vector<std::string> out;
    for (const UnitRecord& u : UnitTable)
        if (u.NAME[0]) out.push_back(Upper(Field(u.NAME, sizeof u.NAME)));
    for (const FormationRecord& f : FormationTable)
        if (f.name[0]) out.push_back(Upper(Field(f.name, sizeof f.name)));
    for (const ForceRecord& f : ForceRecords)
        if (f.name[0]) out.push_back(Upper(Field(f.name, sizeof f.name)));
    for (int id = LocalisedTextCount; id < TextSlotCount; ++id)
        if (Text(id)[0]) out.push_back(Upper(Text(id)));  // equipment names and countries
    for (const PlaceName& p : PlaceNameTable)
        if (p.name[0]) out.push_back(Upper(Field(p.name, sizeof p.name)));
    // The scenario's own texts, and the news the log kept, as they were written.
    out.push_back(Upper(Field(ScenarioHeader.title, sizeof ScenarioHeader.title)));
    for (const auto& t : ScenarioHeader.texts) {
        std::string text = Field(t, sizeof t);
        std::replace(text.begin(), text.end(), '\n', '\r');
        std::stringstream lines(text);
        for (std::string line; std::getline(lines, line, '\r');)
            if (line.find_first_not_of(" \n") != std::string::npos) out.push_back(Upper(line));
    }
    for (int32_t line = 0; line < NewsItemCount; ++line) {
        const std::string news = NewsSummaryLineText(line).c_str();
        if (HasWord(news)) out.push_back(Upper(news));
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return out;
}

// Each shown text with a word outside the pseudo marks and the data names is a failure naming
// the screen and the text (each once).
// A heading cut from a header laid out in blanks stands in the table as a piece of that header.
inline bool PieceOfALocalisedText(const std::string& text) {
    if (text.size() < 4) return false;
    for (int id = 0; id < LocalisedTextCount; ++id)
        if (std::strstr(Text(id), text.c_str()) != nullptr) return true;
    return false;
}

inline void ExpectPseudoOrData(const std::string& screen, const std::vector<std::string>& shown,
                               const std::vector<std::string>& names) {
    std::set<std::string> listed;
    for (const std::string& text : shown)
        if (!Unexplained(text, names).empty() && !PieceOfALocalisedText(text) && listed.insert(text).second)
            ADD_FAILURE() << screen << ": \"" << text << "\"";
}

// The text's id when the table holds it as it is, -1 when it was put together.
inline int TextIdOf(const std::string& text) {
    for (int id = 0; id < LocalisedTextCount; ++id)
        if (text == Text(id)) return id;
    return -1;
}

inline std::string Described(const gfx::DrawnInk& ink) {
    const int id = TextIdOf(ink.text);
    std::ostringstream out;
    out << (id >= 0 ? "text " + std::to_string(id) : std::string("text")) << " \"" << ink.text << "\"";
    if (ink.line != ink.text) out << " (line \"" << ink.line << "\")";
    return out.str();
}

inline std::string Spelled(ScreenRect r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

inline bool Within(ScreenRect inner, ScreenRect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The runs of digits of a text, in order.
inline std::vector<std::string> DigitRuns(const std::string& text) {
    std::vector<std::string> runs;
    for (size_t at = 0; at < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        const size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        runs.push_back(text.substr(start, at - start));
    }
    return runs;
}

inline size_t Occurrences(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// What is wrong with a text cut to its box, drawn as these lines: a line that is not whole UTF-8,
// a figure of the uncut text shown in part or in none of them; empty when the text was not cut
// (no line has a "..." the text lacks) or the cut is sound.
inline std::string CutFault(const std::string& text, const std::vector<std::string>& lines) {
    bool cut = false;
    for (const std::string& line : lines) cut = cut || Occurrences(line, "...") > Occurrences(text, "...");
    if (!cut) return std::string();
    std::multiset<std::string> shown;
    for (const std::string& line : lines) {
        if (!IsValidUtf8(line)) return "is cut inside a character (\"" + line + "\")";
        for (const std::string& run : DigitRuns(line)) shown.insert(run);
    }
    const std::vector<std::string> runs = DigitRuns(text);
    for (const std::string& run : shown)
        if (std::find(runs.begin(), runs.end(), run) == runs.end()) return "shows part of a figure (" + run + ")";
    for (const std::string& run : runs) {
        const auto found = shown.find(run);
        if (found == shown.end()) return "is cut without its figure " + run;
        shown.erase(found);
    }
    return std::string();
}

// Every text the screen drew since ForgetShown: its ink inside its box, its box inside its panel,
// a text placed at a point over no framed box or button it does not stand inside, and no two texts on screen together with
// overlapping inks; no text stepped down below the face a player reads (gfx::SmallestFaceFor), and a text cut
// to its box cut on a character boundary with its figures whole. Each failure names the screen and the
// text (with its id when the table holds it whole), once.
inline void ExpectTextsFitTheirBoxes(const std::string& screen, const gfx::CRecordingToolkit& toolkit) {
    std::set<std::string> listed;
    auto fail = [&](const std::string& what) {
        if (listed.insert(what).second) ADD_FAILURE() << screen << ": " << what;
    };
    for (const gfx::DrawnInk& ink : toolkit.inks) {
        // Smaller than a player reads only where the box's own height asks it (rows at a close step).
        if (ink.letterRows < ink.smallestLetterRows)
            fail(Described(ink) + " is drawn in a face whose capitals stand " + std::to_string(ink.letterRows) +
                 " rows, below the " + std::to_string(ink.smallestLetterRows) + " its box gives a player to read");
        // The lines of the text drawn in the same box: a wrapped text's figures may stand on any.
        std::vector<std::string> lines;
        for (const gfx::DrawnInk& other : toolkit.inks)
            if (other.text == ink.text && other.box.x == ink.box.x && other.box.y == ink.box.y) lines.push_back(other.line);
        const std::string cut = CutFault(ink.text, lines);
        if (!cut.empty()) fail(Described(ink) + " " + cut);
        if (!Within(ink.ink, ink.box))
            fail(Described(ink) + " inks " + Spelled(ink.ink) + " past its box " + Spelled(ink.box));
        else if (!Within(ink.box, ink.panel))
            fail(Described(ink) + " has its box " + Spelled(ink.box) + " past its panel " + Spelled(ink.panel));
    }
    // A text placed at a point (its box not its own) that reaches onto a framed box or a button it
    // is not inside runs over that frame or face; a text given a box is held to that box above.
    std::vector<ScreenRect> frames;
    for (const auto& c : toolkit.calls) {
        if (c.name == "DrawFramedBox") frames.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
        if (c.name == "DrawButton") frames.push_back({c.args[0], c.args[1], 25, 25});
    }
    for (const gfx::DrawnInk& ink : toolkit.inks)
        for (const ScreenRect& f : frames) {
            if (ink.boxGiven) break;
            const bool meets = ink.ink.x < f.x + f.width && f.x < ink.ink.x + ink.ink.width && ink.ink.y < f.y + f.height &&
                               f.y < ink.ink.y + ink.ink.height;
            if (meets && !Within(ink.ink, {f.x + 4, f.y + 4, f.width - 8, f.height - 8}))
                fail(Described(ink) + " inks " + Spelled(ink.ink) + " over the frame of " + Spelled(f));
        }
    for (const auto& [a, b] : toolkit.touching)
        fail(Described(toolkit.inks[a]) + " at " + Spelled(toolkit.inks[a].ink) + " and " + Described(toolkit.inks[b]) +
             " at " + Spelled(toolkit.inks[b].ink) + " overlap");
}

// Where a text cut with "..." could have stood whole: the columns its cut part needs right of its
// box, inside its panel and clear of every other text, framed box and button (a frame holding the
// whole strip is the one it stands in) and of every picture drawn after it, which would paint over
// what reached there (a map label's neighbouring hexes); empty where the screen has no such room.
inline bool Meets(ScreenRect a, ScreenRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
inline std::string RoomRightOfACutText(const gfx::CRecordingToolkit& toolkit, const gfx::DrawnInk& ink) {
    // The cut part's width at the width the shown characters take.
    const int32_t shownChars = std::max<int32_t>(1, static_cast<int32_t>(Utf8Length(ink.line.c_str())) - 3);
    const int32_t lostChars = static_cast<int32_t>(Utf8Length(ink.text.c_str())) - shownChars;
    const int32_t lostWidth = ink.ink.width * lostChars / shownChars;
    const ScreenRect right{ink.box.x + ink.box.width, ink.box.y, lostWidth, ink.box.height};
    if (lostWidth <= 0 || !Within(right, ink.panel)) return std::string();
    for (const gfx::DrawnInk& other : toolkit.inks)
        if (!(other.text == ink.text && other.box.x == ink.box.x && other.box.y == ink.box.y) && Meets(other.ink, right))
            return std::string();
    for (const auto& c : toolkit.calls) {
        ScreenRect f{};
        if (c.name == "DrawFramedBox") f = {c.args[0], c.args[1], c.args[2], c.args[3]};
        else if (c.name == "DrawButton") f = {c.args[0], c.args[1], 25, 25};
        else continue;
        if (Meets(f, right) && !Within(right, {f.x + 4, f.y + 4, f.width - 8, f.height - 8})) return std::string();
    }
    for (size_t i = ink.call; i < toolkit.calls.size(); ++i) {
        const auto& c = toolkit.calls[i];
        ScreenRect picture{};
        if (c.name == "DrawMaskedSprite") picture = {c.args[2], c.args[3], c.args[0], c.args[1]};
        else if (c.name == "DrawTransparent") picture = {c.args[3], c.args[4], c.args[5], c.args[6]};
        else if (c.name == "DrawScreenPicture") picture = {c.args[0], c.args[1], c.args[2], c.args[3]};
        else continue;
        if (Meets(picture, right)) return std::string();
    }
    return Spelled(right);
}

// A screen with room gives it to a box before the text is cut: each text cut with "..." while the
// columns it lacks stand empty right of its box, inside its panel, is a failure naming the screen,
// the text and that room.
inline void ExpectNoTextCutBesideRoom(const std::string& screen, const gfx::CRecordingToolkit& toolkit) {
    std::set<std::string> listed;
    for (const gfx::DrawnInk& ink : toolkit.inks) {
        if (Occurrences(ink.line, "...") <= Occurrences(ink.text, "...")) continue;
        const std::string room = RoomRightOfACutText(toolkit, ink);
        if (!room.empty() && listed.insert(ink.text).second)
            ADD_FAILURE() << screen << ": " << Described(ink) << " is cut in its box " << Spelled(ink.box) << " though "
                          << room << " stands empty in its panel " << Spelled(ink.panel);
    }
}

// What a reader must find of a text: all of it but the padding a longer language's text ends in
// (the pseudo language's "~" and closing mark).
inline std::string WithoutPadding(const std::string& text) {
    std::string core = text;
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        const size_t close = std::strlen(pseudo::Close);
        if (core.size() >= close && core.compare(core.size() - close, close, pseudo::Close) == 0) {
            core.erase(core.size() - close);
            trimmed = true;
        }
        while (!core.empty() && (core.back() == '~' || core.back() == ' ')) {
            core.pop_back();
            trimmed = true;
        }
    }
    return core;
}

// Each drawn text among these shows all of itself but its padding on the lines it was drawn in
// (a cut may take only padding): a failure names the screen and the text. The number of such
// texts met is returned, so that a caller knows they were drawn at all.
inline int ExpectShownBarItsPadding(const std::string& screen, const gfx::CRecordingToolkit& toolkit,
                                    const std::vector<std::string>& texts) {
    std::set<std::string> met;
    for (const gfx::DrawnInk& ink : toolkit.inks) {
        if (std::find(texts.begin(), texts.end(), ink.text) == texts.end() || !met.insert(ink.text + Spelled(ink.box)).second)
            continue;
        std::string shown;
        for (const gfx::DrawnInk& other : toolkit.inks)
            if (other.text == ink.text && other.box.x == ink.box.x && other.box.y == ink.box.y) {
                std::string line = other.line;
                if (Occurrences(line, "...") > Occurrences(ink.text, "...") && line.size() >= 3) line.erase(line.size() - 3);
                shown += (shown.empty() ? "" : " ") + line;
            }
        if (shown.find(WithoutPadding(ink.text)) == std::string::npos)
            ADD_FAILURE() << screen << ": " << Described(ink) << " shows only \"" << shown << "\"";
    }
    return static_cast<int>(met.size());
}

}  // namespace pseudosweep
