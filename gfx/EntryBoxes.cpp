// The text and number entry boxes.
#include "gfx/EntryBoxes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/HelpLine.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/OpenBox.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TextDrawing.h"
#include "platform/sdl/Keys.h"
#include "services/Widgets.h"

namespace gfx::screen {

namespace {

constexpr size_t EntryLineBytes = 132;

// Drops the last character (all its bytes).
void RemoveLastCharacter(char* buffer) {
    size_t n = std::strlen(buffer);
    if (n == 0) return;
    --n;
    while (n > 0 && (static_cast<unsigned char>(buffer[n]) & 0xC0) == 0x80) --n;
    buffer[n] = '\0';
}

std::string g_shown;

// The field as the box shows it, kept for ShownEntryText.
void DrawField(ScreenRect strip, const char* buffer, bool masked, int32_t centreX, int32_t y) {
    g_shown = masked ? MaskedEntryText(buffer) : std::string(buffer);
    DrawEntryTextLine(strip, g_shown.c_str(), centreX, y);
}

int32_t DecimalLength(int32_t v) {
    char text[16];
    return static_cast<int32_t>(std::snprintf(text, sizeof text, "%d", v));
}

}  // namespace

const std::string& ShownEntryText() { return g_shown; }

std::string MaskedEntryText(const char* text) { return std::string(Utf8Length(text ? text : ""), '*'); }

int32_t EntryBoxWidth(const char* title, int32_t maximumLength) {
    // 8 pixels a character of the title, however many bytes each takes.
    const int32_t forTitle = static_cast<int32_t>(Utf8Length(title ? title : "")) * 8 + 32;
    const int32_t forField = std::min(maximumLength * 8 + 40, 612);
    return std::max(forTitle, forField);
}

void FitInitialEntryText(char* buffer, int32_t maximumLength) {
    const size_t most = static_cast<size_t>(std::max(maximumLength, 0));
    if (std::strlen(buffer) <= most) return;
    if (most > 3) {
        // Whole characters ending in "...", no more of them than the field's bytes hold.
        const FixedText<1024> cut = TruncateWithEllipsis(buffer, maximumLength, most);
        std::memcpy(buffer, cut.text, std::strlen(cut.text) + 1);
        return;
    }
    // A field of 3 or fewer has no room for an ellipsis: cut plainly.
    buffer[Utf8PrefixLength(buffer, most)] = '\0';
}

EntryBoxPlace PlaceEntryBox(int32_t width) {
    EntryBoxPlace p;
    p.width = width;
    p.left = (ClientWidth - width) / 2;
    p.top = (ClientHeight - 40) / 2;
    p.centreX = p.left + width / 2;
    const int32_t stripWidth = width - 32, stripLeft = p.centreX - stripWidth / 2;
    if (!MediumFontRecord.windowsFont) {
        p.textY = p.top + 22;
        p.strip = ScreenRect{stripLeft, p.textY - 1, stripWidth, 10};
        return p;
    }
    // The face's cell runs from y - 2 for its height; the cursor and its shadow take the two rows
    // under it: the last of them on the strip's last row.
    const int32_t height = TextWidth(MediumFontRecord, "_").height;
    p.strip = ScreenRect{stripLeft, p.top + 20, stripWidth, 12};
    p.textY = p.strip.y + p.strip.height - height;
    return p;
}

void DrawEntryTextLine(ScreenRect strip, const char* text, int32_t centreX, int32_t y) {
    char line[EntryLineBytes];
    CopyUtf8Clipped(line, sizeof line - 1, text ? text : "");
    std::strcat(line, "_");
    ClearRectToBackground(strip.x, strip.y, strip.width, strip.height, true);
    const int32_t width = TextWidth(MediumFontRecord, line).width;
    // A face too tall for the box is cut rather than left on its frame, where nothing clears it.
    ClipToRect(strip.x, strip.y, strip.x + strip.width, strip.y + strip.height);
    DrawTextAt(MediumFontRecord, line, 0, centreX - width / 2, y);
    ClearBackBufferClip();
    PresentRect(strip.x, strip.y, strip.width, strip.height);
}

void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maximumLength,
                  int32_t anyCharacter, bool masked) {
    if (!buffer) return;
    // However the box ends, nothing of its field stays named.
    struct ForgetShown {
        ~ForgetShown() { g_shown.clear(); }
    } forgetShown;
    if (!title) title = "";
    if (!prompt) prompt = "";
    maximumLength = std::max(maximumLength, 0);
    const int32_t width = EntryBoxWidth(title, maximumLength);
    const bool cursorWasShown = CursorShown != 0;
    HideMouseCursor();
    auto showCursorAgain = [cursorWasShown] {
        if (cursorWasShown) ShowMouseCursor();
    };

    // The box keeps what it covers itself: the saved screen may hold what lies under a panel the
    // box is opened in, which that panel puts back when it closes.
    EntryBoxPlace place;
    CKeptArea covered;
    auto drawBox = [&] {
        place = PlaceEntryBox(width);
        covered.Keep(place.left, place.top, width, 40);
        DrawFramedPanel(title, place.left, place.top, width, 40, 0, 0, 1);
        if (!IsComputerMoving()) ShowHelpLine(prompt, MediumFontRecord, 1, HelpLineUpper);
        PresentAll();
    };
    drawBox();
    FitInitialEntryText(buffer, maximumLength);
    DrawField(place.strip, buffer, masked, place.centreX, place.textY);
    FlushUserMessages();

    // Named open only now, when the keys typed from here on are the box's.
    auto named = [&] { return OpenBox{OpenBoxKind::TextEntry, title, place.left, place.top, width, 40, {}}; };
    OpenBoxMark open(named());
    auto layOutAgain = [&] {
        drawBox();
        open.Moved(named());
        DrawField(place.strip, buffer, masked, place.centreX, place.textY);
    };
    CUtf16Units units;  // a high surrogate waits for its low half
    bool firstKey = true;
    // Only the keys are the box's: the mouse moves and presses go nowhere while it is open.
    class CEntryLoop : public CModalPanel {
    public:
        CEntryLoop(std::function<void()> again, std::function<void(uint32_t)> typed)
            : CModalPanel(ModalButtons::Left), again_(std::move(again)), typed_(std::move(typed)) {}
        bool OnClick(const platform::Message&) override { return true; }
        ModalStep OnChar(uint32_t character) override {
            typed_(character);
            return ModalStep::Continue;
        }
        // A size change takes nothing typed so far for the answer: the box, its prompt and the
        // text as edited stand anew at the window's new size, and it goes on waiting.
        bool LayOutAgain() override {
            again_();
            return true;
        }

    private:
        std::function<void()> again_;
        std::function<void(uint32_t)> typed_;
    } loop(layOutAgain, [&](uint32_t c) {
        if (c == platform::CharEnter || c == platform::CharEscape) {
            // Both keys keep the text as edited: there is no cancel.
            covered.Restore();
            PresentAll();
            PostModalEnd();
        } else if (c == platform::CharBackspace || c == platform::CharDelete) {
            RemoveLastCharacter(buffer);
            DrawField(place.strip, buffer, masked, place.centreX, place.textY);
        } else {
            // Half a character: the first key is still to come.
            uint32_t character = 0;
            const std::string typed = units.Take(c, character) ? Utf8Of(character) : std::string();
            if (typed.empty()) return;
            const size_t length = std::strlen(buffer);
            if (firstKey) {
                // The first key replaces the initial text, whatever it is; one that does
                // not fit the field leaves it empty.
                buffer[0] = '\0';
                if (typed.size() <= static_cast<size_t>(maximumLength))
                    std::memcpy(buffer, typed.c_str(), typed.size() + 1);
                DrawField(place.strip, buffer, masked, place.centreX, place.textY);
            } else if (length + typed.size() <= static_cast<size_t>(maximumLength)) {
                const bool digit = typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9';
                const bool leadingMinus = typed == "-" && length == 0;
                if (anyCharacter || digit || leadingMinus) {
                    std::memcpy(buffer + length, typed.c_str(), typed.size() + 1);
                    DrawField(place.strip, buffer, masked, place.centreX, place.textY);
                }
            }
        }
        firstKey = false;
    });
    switch (gfx::RunModalLoop(loop).reason) {
        case ModalEnd::Command:
        case ModalEnd::WindowEnd:
            if (ScreenActive) {
                covered.Restore();
                PresentAll();
            }
            showCursorAgain();
            return;
        default: break;
    }
    ShowHelpLine("", SmallFontRecord, 0, HelpLineUpper);
    ShowHelpLine("", SmallFontRecord, 1, HelpLineLower);
    showCursorAgain();
}

int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum, int32_t maximum) {
    // Room for the longer end of the range, so that a negative minimum can be typed.
    const int32_t length = std::max(DecimalLength(minimum), DecimalLength(maximum));
    char buffer[EntryLineBytes] = {};
    if (initial != 0) {
        // Shown within the range, so that the field holds it whole.
        const int32_t shown = std::max(std::min(initial, maximum), minimum);
        std::snprintf(buffer, sizeof buffer, "%d", shown);
    }
    TextEntryBox(title, prompt, buffer, length, 0);
    bool negative = false;
    if (buffer[0] == '-') {
        negative = true;
        buffer[0] = '0';
    }
    int64_t value = 0;
    for (const char* p = buffer; *p >= '0' && *p <= '9' && value < 10000000000LL; ++p) value = value * 10 + (*p - '0');
    if (negative) value = -value;
    // The sign first, then the range: "-5" in 1..99 is 1.
    value = std::min<int64_t>(value, maximum);
    value = std::max<int64_t>(value, minimum);
    return static_cast<int32_t>(value);
}

}  // namespace gfx::screen
