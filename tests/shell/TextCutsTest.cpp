// Every function of the program that cuts a text, held in one table and given texts of accented
// letters, marks and characters of three and four bytes with figures among the words: a cut never
// splits a character nor shows part of a figure; a cut with "..." is marked, and keeping the text's
// start keeps all its figures where the room holds them with a "..." for each run of words; a copy
// into a field of fixed size keeps the longest start of whole characters that the field holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "core/NewsLines.h"
#include "core/TextHelpers.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/turn/EventEditor.h"
#include "engine/turn/NewsLog.h"
#include "engine/turn/TheaterOptionRules.h"
#include "gfx/EntryBoxes.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextFitting.h"
#include "gfx/headless/RecordingToolkit.h"
#include "services/ScreenTypes.h"
#include "shell/FolderBrowser.h"
#include "state/CombatReport.h"
#include "state/EventRules.h"
#include "state/TheaterOptions.h"
#include "tests/kit/GameKit.h"

namespace {

namespace screen = gfx::screen;

// The figures of a text in order: digits joined across one separator between digits, with a "%"
// that follows.
std::vector<std::string> FiguresOf(const std::string& t) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::vector<std::string> out;
    for (size_t i = 0; i < t.size();) {
        if (!digit(t[i])) {
            ++i;
            continue;
        }
        size_t e = i;
        while (e < t.size() && (digit(t[e]) || (std::strchr(".,:/", t[e]) && e + 1 < t.size() && digit(t[e + 1]))))
            e += digit(t[e]) ? 1 : 2;
        if (e < t.size() && t[e] == '%') ++e;
        out.push_back(t.substr(i, e - i));
        i = e;
    }
    return out;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    size_t at = 0;
    for (const std::string& f : part) {
        while (at < whole.size() && whole[at] != f) ++at;
        if (at == whole.size()) return false;
        ++at;
    }
    return true;
}

// The least a cut that keeps every figure can come to: each run of words a "..." and a space.
std::string FiguresSkeleton(const std::string& text) {
    std::string out = "... ";
    for (const std::string& f : FiguresOf(text)) out += f + "... ";
    return out;
}

// The text without the spaces and line marks that breaking it into lines adds or drops.
std::string Squeezed(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '|') out += c;
    return out;
}

int32_t Bytes(const std::string& s) { return static_cast<int32_t>(s.size()); }

enum class Cut {
    Ellipsis,  // a text cut to a room ends its words in "..."
    Lines,     // a text cut over several lines: marked, no figure split, only the start kept whole
    Field,     // a copy into a field of fixed size: the longest start of whole characters
};

struct Cutter {
    const char* name;
    Cut kind;
    // What the room counts; none where the cutter chooses its own (a face stepped down).
    TextMeasure measure;
    std::vector<int32_t> rooms;
    std::function<std::string(const std::string& text, int32_t room)> cut;
    // What the least room that holds every figure is measured in, where the room is not (a face
    // stepped down: its largest face); none where no room is given.
    TextMeasure figuresMeasure = nullptr;
    // The input's bytes that the cutter takes at most (a record's field), 0 for any.
    size_t inputBytes = 0;
    // A path's cut keeps its end: a figure it falls in is dropped whole, the others may go.
    bool keepsEnd = false;
};

class TextCutsTest : public GameTest {};

TEST_F(TextCutsTest, EveryCutKeepsWholeCharactersAndItsFigures) {
    const std::vector<std::string> texts = {
        // The pseudo language: accented letters inside its marks, figures among the words.
        "«Ťhé 12th Bŕîgádé lóšt 1,250 méñ áñd 30% óƒ ítš táñkš ñéár Ŕívéŕ Ćŕóššîñg 7 ~~~~~~~~~~»",
        "«Mövéméñt 8 óƒ 12 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~»",
        // Three and four bytes a character, a figure at the very end.
        "€ 45 → 𝄞 ∑ 3/5 ✓ 𝄞𝄞𝄞𝄞 ∑∑∑∑ →→→→ €€€€ 𝄞𝄞𝄞𝄞 ∑∑∑∑ →→→→ €€€€ 𝄞𝄞𝄞𝄞 ∑∑∑∑ →→→→ €€€€ ✓✓✓✓ 12:30",
        // No figure at all, one word of accents.
        "ÁÉÍÓÚÝÑŠŽáéíóúýñšžÁÉÍÓÚÝÑŠŽáéíóúýñšžÁÉÍÓÚÝÑŠŽáéíóúýñšžÁÉÍÓÚÝÑŠŽáéíóúýñšžÁÉÍÓÚÝÑŠŽáéíóúý",
    };

    screen::FontRecord bitmap;  // the built-in font: 8 pixels a code-page character
    const TextMeasure pixels = screen::WidthIn(bitmap);
    const gfx::CModelFaces small(FontSmall);
    const TextMeasure largestFace = [&small](const std::string& s) { return small.InkWidth(s, 0); };

    // An option's name: its characters, within the bytes of its record.
    const TextMeasure optionName = [](const std::string& s) {
        return s.size() < sizeof TheaterOptionTable[0][0].name ? Utf8Characters(s) : INT32_MAX;
    };

    const std::vector<Cutter> cutters = {
        {"TruncateWithEllipsis", Cut::Ellipsis, Utf8Characters, {3, 10, 20, 26, 52, 74},
         [](const std::string& t, int32_t n) { return std::string(TruncateWithEllipsis(t.c_str(), n).c_str()); }},
        {"TruncateWithEllipsis in 60 bytes", Cut::Ellipsis, Bytes, {60},
         [](const std::string& t, int32_t) { return std::string(TruncateWithEllipsis(t.c_str(), 74, 60).c_str()); }},
        {"CutToWidth keeping the start", Cut::Ellipsis, Utf8Characters, {2, 3, 5, 12, 25, 40, 70},
         [](const std::string& t, int32_t n) { return CutToWidth(t, n, Utf8Characters, false); }},
        {"CutToWidth keeping the end", Cut::Ellipsis, Utf8Characters, {2, 3, 5, 12, 25, 40, 70},
         [](const std::string& t, int32_t n) { return CutToWidth(t, n, Utf8Characters, true); }, nullptr, 0, true},
        {"FitTextToWidth", Cut::Ellipsis, pixels, {16, 24, 100, 200, 400},
         [&bitmap](const std::string& t, int32_t w) { return screen::FitTextToWidth(bitmap, t, w, false); }},
        {"FitTextToWidth keeping the end", Cut::Ellipsis, pixels, {16, 24, 100, 200, 400},
         [&bitmap](const std::string& t, int32_t w) { return screen::FitTextToWidth(bitmap, t, w, true); }, nullptr,
         0, true},
        {"FitTextToLine", Cut::Ellipsis, nullptr, {20, 90, 300, 600},
         [&small](const std::string& t, int32_t w) {
             const gfx::FittedText f = gfx::FitTextToLine(t, ScreenRect{0, 0, w, 20}, gfx::TextAlign::Left, small);
             return f.lines.empty() ? std::string() : f.lines[0].text;
         },
         largestFace},
        {"FitTextToBox", Cut::Lines, nullptr, {40, 120},
         [&small](const std::string& t, int32_t w) {
             std::string all;
             for (const auto& line : gfx::FitTextToBox(t, ScreenRect{0, 0, w, 24}, gfx::TextAlign::Left, small).lines)
                 all += line.text + " ";
             return all;
         }},
        {"WrapToWidth", Cut::Lines, nullptr, {30, 80},
         [&pixels](const std::string& t, int32_t w) {
             std::string all;
             for (const std::string& line : gfx::WrapToWidth(t, w, pixels)) all += line + " ";
             return all;
         }},
        {"FlowMessageBoxText", Cut::Lines, nullptr, {0},
         [](const std::string& t, int32_t) { return screen::FlowMessageBoxText(t + " " + t); }},
        {"FitMessageBoxLine", Cut::Ellipsis, nullptr, {0},
         [](const std::string& t, int32_t) { return screen::FitMessageBoxLine(t); }},
        {"FitInitialEntryText", Cut::Ellipsis, Bytes, {4, 16, 40, 64},
         [](const std::string& t, int32_t most) {
             char buffer[512] = {};
             CopyUtf8Clipped(buffer, sizeof buffer, t.c_str());
             screen::FitInitialEntryText(buffer, most);
             return std::string(buffer);
         }},
        {"the event kind menu", Cut::Ellipsis, Utf8Characters, {20},
         [](const std::string& t, int32_t) {
             const TranslatedTexts name{{EventTriggerNameIds[1], t.c_str()}};
             for (const EventKindMenuItem& item : EventKindMenu(0, false))
                 if (!item.separator && item.kind == 1) return std::string(item.name.c_str());
             return std::string("(no item)");
         },
         nullptr, TextSlotBytes - 1},
        {"the theater option row", Cut::Ellipsis, Utf8Characters, {TheaterOptionRowChars},
         [](const std::string& t, int32_t) {
             CopyUtf8Clipped(TheaterOptionTable[0][0].name, sizeof TheaterOptionTable[0][0].name, t.c_str());
             return TheaterOptionRowText(0, 0);
         },
         nullptr, sizeof TheaterOptionTable[0][0].name - 1},
        {"the folder line", Cut::Ellipsis, Utf8Characters, {39},
         [](const std::string& t, int32_t) { return FolderStatusText(t); }, nullptr, 0, true},
        {"a combat report line", Cut::Ellipsis, Utf8Characters, {CombatReportLineChars},
         [](const std::string& t, int32_t) {
             ClearCombatReport();
             AddCombatReportLine(t.c_str(), 0);
             return std::string(CombatReportList[0].text);
         }},
        {"a news line", Cut::Ellipsis, Utf8Characters, {73},
         [](const std::string& t, int32_t) {
             ClearNewsItems();
             AppendNewsLine(t.c_str());
             return std::string(NewsItems[0]);
         }},
        {"the news summary's line", Cut::Ellipsis, Utf8Characters, {74},
         [](const std::string& t, int32_t) {
             ClearNewsItems();
             AppendNewsLine(t.c_str());
             return std::string(NewsSummaryLineText(0).c_str());
         }},
        {"CopyUtf8Clipped", Cut::Field, Bytes, {0, 1, 2, 3, 7, 20, 33, 131},
         [](const std::string& t, int32_t most) {
             char field[200];
             CopyUtf8Clipped(field, static_cast<size_t>(most) + 1, t.c_str());
             return std::string(field);
         }},
        {"FixedText", Cut::Field, Bytes, {39},
         [](const std::string& t, int32_t) { return std::string(FixedText<40>::Of(t.c_str()).c_str()); }},
        {"FormatTextCut", Cut::Field, Bytes, {1, 2, 3, 7, 20, 33, 131},
         [](const std::string& t, int32_t most) { return FormatTextCut(static_cast<size_t>(most), "%s", t.c_str()); }},
        {"FormatClipped", Cut::Field, Bytes, {1, 2, 3, 7, 20, 33, 131},
         [](const std::string& t, int32_t most) {
             char field[200];
             FormatClipped(field, static_cast<size_t>(most) + 1, "%s", t.c_str());
             return std::string(field);
         }},
        {"AppendClipped", Cut::Field, Bytes, {static_cast<int32_t>(LineBytes) - 1},
         [](const std::string& t, int32_t) {
             char line[LineBytes] = "";
             AppendClipped(line, t.c_str());
             return std::string(line);
         }},
        {"a theater option's name", Cut::Field, optionName, {TheaterOptionNameMax},
         [](const std::string& t, int32_t) {
             std::memset(TheaterOptionTable, 0, sizeof TheaterOptionTable);
             AddTheaterOption(0, t.c_str(), 1);
             // The table is stored whole: nothing of the text may stay after the name's end.
             const char* name = TheaterOptionTable[0][0].name;
             for (size_t i = std::strlen(name); i < sizeof TheaterOptionTable[0][0].name; ++i)
                 if (name[i] != 0) return std::string(name) + " (bytes left after the name)";
             return std::string(name);
         }},
    };

    for (const Cutter& c : cutters) {
        for (std::string text : texts) {
            if (c.inputBytes) text.resize(Utf8PrefixLength(text.c_str(), c.inputBytes));
            // The message box takes the text twice over, for more lines than it holds.
            const std::string whole = std::string(c.name) == "FlowMessageBoxText" ? text + " " + text : text;
            for (int32_t room : c.rooms) {
                SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(room) + ": " + whole);
                const std::string out = c.cut(text, room);
                EXPECT_TRUE(IsValidUtf8(out)) << out;
                if (c.kind == Cut::Field) {
                    EXPECT_EQ(whole.compare(0, out.size(), out), 0) << out << " is not the text's start";
                    EXPECT_LE(c.measure(out), room) << out;
                    if (out.size() < whole.size()) {
                        const size_t next = Utf8Offset(whole.c_str() + out.size(), 1);
                        EXPECT_GT(c.measure(whole.substr(0, out.size() + next)), room) << out << " stops short";
                    }
                    continue;
                }
                const std::vector<std::string> figures = FiguresOf(whole);
                EXPECT_TRUE(IsSubsequence(FiguresOf(out), figures)) << out << " splits a figure";
                if (Squeezed(out) == Squeezed(whole)) continue;  // nothing lost (lines only broken)
                if (c.measure) {
                    EXPECT_LE(c.measure(out), room) << out;
                }
                if (!out.empty() && out.find_first_not_of(' ') != std::string::npos) {
                    EXPECT_NE(out.find("..."), std::string::npos) << out << " is cut with no \"...\"";
                }
                if (c.kind == Cut::Lines || c.keepsEnd) continue;
                const TextMeasure& least = c.figuresMeasure ? c.figuresMeasure : c.measure;
                if (least && least(FiguresSkeleton(whole)) <= room) {
                    EXPECT_EQ(FiguresOf(out), figures) << out << " loses a figure";
                }
            }
        }
    }
}

}  // namespace
