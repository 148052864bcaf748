// The modal message box.
#include "gfx/ModalMessageBox.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/OpenBox.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Cursor.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Text.h"
#include "services/Shell.h"

namespace gfx::screen {

namespace {

void DrawCentredLabel(FontRecord& record, const char* text, int32_t centreX, int32_t y) {
    const int32_t width = TextWidth(record, text).width;
    DrawTextAt(record, text, 0, centreX - width / 2, y);
}

// The rows the font's ink takes, from the top of its tallest letters to the foot of its
// descenders (accents aside), with the shadow's or outline's extra rows.
int32_t InkRows(const platform::CFont& font, const FontRecord& style) {
    const int32_t rows = MeasureSampleInk(font, "HIdlbkgjpqy").second;
    if (rows == 0) return 0;
    return rows + (style.shadow ? 1 : style.outline ? 2 : 0);
}

// The box's lines stand 9 pixels apart (LineStep), closer than a TrueType medium font's cell: they
// are written in the medium font's face at the largest size (up to its own) whose ink fits that
// step, so that no line runs into the next. The bitmap font's 8-pixel glyphs fit as they are.
constexpr int32_t LineStep = 9, SmallestLineEm = 6;

FontRecord& LineFont() {
    FontRecord& medium = MediumFontRecord;
    if (!medium.windowsFont || !medium.font) return medium;
    // The size found for the medium font's file and size, until the fonts are made again.
    static std::string fittedFile;
    static int32_t fittedSourceEm = 0;
    FontRecord& fitted = MessageLineFontRecord;
    const platform::CFont& source = *medium.font;
    if (!fitted.font || fittedFile != source.FileName() || fittedSourceEm != source.EmHeight()) {
        fittedFile = source.FileName();
        fittedSourceEm = source.EmHeight();
        fitted.font.reset();
        for (int32_t em = source.EmHeight(); em >= SmallestLineEm; --em) {
            std::unique_ptr<platform::CFont> font = platform::FontAtEmHeight(source, em);
            if (!font) break;
            const bool fits = InkRows(*font, medium) <= LineStep;
            fitted.font = std::move(font);
            if (fits) break;
        }
        if (!fitted.font) return medium;
    }
    DrawLikeRecord(fitted, medium);
    return fitted;
}

void WantCursor(platform::CursorHandle cursor) {
    if (cursor == CurrentCursor) return;
    CurrentCursor = cursor;
    platform::SetCursor(cursor);
}

}  // namespace

FontRecord& LineStepFont() { return LineFont(); }

std::string FitMessageBoxLine(const std::string& text) {
    return FitTextToWidth(LineFont(), text, MessageBoxTextWidth, true);
}

namespace {

// The lines of a text flowed in the box's width, '|' between paragraphs.
std::vector<std::string> FlowLines(const std::string& text, const TextMeasure& width) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        const std::string paragraph = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        for (std::string& line : WrapToWidth(paragraph, MessageBoxTextWidth, width)) lines.push_back(std::move(line));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return lines;
}

// Lines past count dropped, the last kept saying so with an ellipsis.
void CutLines(std::vector<std::string>& lines, size_t count, const TextMeasure& width) {
    if (lines.size() <= count) return;
    lines.resize(count);
    if (lines.empty()) return;
    std::string& last = lines.back();
    last = CutToWidth(last + "...", MessageBoxTextWidth, width, false);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "|") + line;
    return joined;
}

}  // namespace

std::string FlowMessageBoxText(const std::string& text) {
    const TextMeasure width = WidthIn(LineFont());
    std::vector<std::string> lines = FlowLines(text, width);
    // The box holds four lines: a text that would need more says so with an ellipsis on the fourth.
    CutLines(lines, MessageBoxLines, width);
    return JoinLines(lines);
}

std::string SystemTextForMessageBox(const std::string& text) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char& c : line)
            if (c == '|') c = ' ';
        // A path says itself by its last name, a folder's too (its closing '/' is no name).
        if (!line.empty() && line[0] == '/') {
            while (line.size() > 1 && line.back() == '/') line.pop_back();
            if (line.size() > 1) line.erase(0, line.rfind('/') + 1);
        }
        if (!line.empty()) paragraphs.push_back(line);
        start = end + 1;
    }
    if (paragraphs.empty()) return std::string();
    const TextMeasure width = WidthIn(LineFont());
    std::vector<std::string> lines;
    for (const std::string& p : paragraphs)
        for (std::string& line : FlowLines(p, width)) lines.push_back(std::move(line));
    const std::vector<std::string> last = FlowLines(paragraphs.back(), width);
    if (lines.size() > MessageBoxLines && paragraphs.size() > 1 && last.size() == 1) {
        // The last line (a file's name, most often) is what the reader needs: the lead gives way.
        lines.resize(lines.size() - 1);
        CutLines(lines, MessageBoxLines - 1, width);
        lines.push_back(last.front());
    }
    CutLines(lines, MessageBoxLines, width);
    return JoinLines(lines);
}

MessageBoxLayout LayOutMessageBox(const char* text, const char* const labels[9]) {
    MessageBoxLayout b;
    // Four segments at most: whatever follows a fourth '|' is dropped.
    const char* rest = text ? text : "";
    for (size_t i = 0; i < MessageBoxLines; ++i) {
        char* line = b.lines[i];
        const char* bar = std::strchr(rest, '|');
        const size_t length = bar ? static_cast<size_t>(bar - rest) : std::strlen(rest);
        const size_t kept = Utf8PrefixLength(rest, length < sizeof b.lines[i] - 1 ? length : sizeof b.lines[i] - 1);
        std::memcpy(line, rest, kept);
        line[kept] = '\0';
        rest = bar ? bar + 1 : rest + length;
    }
    // A line wider than the frame's inside would run out over the frame: the segments are wrapped.
    const TextMeasure width = WidthIn(LineFont());
    const bool tooWide = std::any_of(std::begin(b.lines), std::begin(b.lines) + MessageBoxLines,
                                     [&](const char* line) { return width(line) > MessageBoxLineRoom; });
    if (tooWide) {
        std::vector<std::string> wrapped;
        for (size_t i = 0; i < MessageBoxLines; ++i)
            for (std::string& line : WrapToWidth(b.lines[i], MessageBoxTextWidth, width))
                if (!line.empty()) wrapped.push_back(std::move(line));
        CutLines(wrapped, MessageBoxMostLines, width);
        for (auto& line : b.lines) line[0] = '\0';
        for (size_t i = 0; i < wrapped.size(); ++i) CopyUtf8Clipped(b.lines[i], sizeof b.lines[i], wrapped[i].c_str());
    }
    for (const auto& line : b.lines)
        if (line[0]) ++b.lineCount;
    int32_t last = -1;
    for (int i = 0; i < 9; ++i) {
        CopyUtf8Clipped(b.labels[i], sizeof b.labels[i], labels && labels[i] ? labels[i] : "");
        if (b.labels[i][0]) {
            ++b.buttonCount;
            last = i;
        }
    }
    b.lastButton = last + 1 > 0 ? last + 1 : 1;
    b.height = 36 + 9 * b.lineCount + 17 * b.buttonCount;
    b.left = (ClientWidth - b.width) / 2;
    b.top = (ClientHeight - b.height) / 2;
    b.firstButtonTop = b.top + 28 + 9 * b.lineCount;
    return b;
}

int32_t MessageBoxSlotAt(const MessageBoxLayout& b, int32_t x, int32_t y) {
    for (int32_t i = 0; i < b.lastButton; ++i) {
        const ScreenRect r = b.Slot(i);
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return i;
    }
    return -1;
}

namespace {

// The box over the screen: what it covers kept first (by the box itself, so that the saved screen
// of a panel it is opened in stays that panel's), then drawn on the back buffer and shown whole.
// The box's title and lines may overhang it (it is 160 wide whatever they hold): all of that is
// covered.
void DrawBox(const char* title, const MessageBoxLayout& b, CKeptArea& covered) {
    FontRecord& lineFont = LineFont();
    int32_t left = b.left, right = b.left + b.width;
    auto overhang = [&](FontRecord& record, const char* text) {
        if (!text || !text[0]) return;
        const int32_t width = TextWidth(record, text).width;
        left = std::min(left, b.left + 80 - width / 2 - 2);
        right = std::max(right, b.left + 80 - width / 2 + width + 4);
    };
    overhang(MediumFontRecord, title);
    for (const auto& line : b.lines) overhang(lineFont, line);
    covered.Keep(left, b.top, right - left, b.height);
    DrawFramedPanel(title, b.left, b.top, b.width, b.height, 0, 0, 1);
    int32_t y = b.top + 15;
    for (const auto& line : b.lines) {
        if (!line[0]) continue;
        y += LineStep;
        DrawCentredLabel(lineFont, line, b.left + 80, y);
    }
    // The buttons are one set: their labels share the face the longest takes, each in the middle
    // of its button.
    const std::vector<std::string> labels(std::begin(b.labels), std::end(b.labels));
    const CFontRecordFaces faces(MediumFontRecord);
    const int32_t labelFace = SharedLabelFace(labels, sheet::TextButtonWidth, faces);
    FontRecord& labelRecord = faces.Face(labelFace);
    for (int i = 0; i < 9; ++i) {
        if (!b.labels[i][0]) continue;
        const ScreenRect r = b.Slot(i);
        DrawTransparent(BackBufferDC, r.x, r.y, WideTextButtonsBitmap, 0, 17, sheet::TextButtonWidth,
                        sheet::TextButtonHeight);
        const FittedText fitted =
            FitLabelOfSet(b.labels[i], TextButtonLabelBox(r.x, r.y, sheet::TextButtonWidth), labelFace, faces);
        for (const FittedLine& line : fitted.lines)
            DrawTextAt(labelRecord, line.text.c_str(), 0, line.x, line.y - faces.InkTop(labelFace));
    }
    PresentAll();
}

// noChoice: the answer when the box ends without a button chosen.
int32_t RunMessageBox(const char* title, const char* text, const char* const labels[9], int32_t noChoice) {
    MessageBoxLayout b = LayOutMessageBox(text, labels);
    int32_t result = noChoice;
    auto named = [&] { return OpenBox{OpenBoxKind::Message, title ? title : "", b.left, b.top, b.width, b.height, b}; };
    OpenBoxMark open(named());

    CKeptArea covered;
    DrawBox(title, b, covered);
    // The screen under the box back, shown.
    auto closeBox = [&covered] {
        covered.Restore();
        PresentAll();
    };
    // The box drawn anew, centred in the window at its new size, over the screen the window drew
    // there; the pointer's place is kept, and shows the finger where it is over a button.
    auto layOutAgain = [&] {
        b = LayOutMessageBox(text, labels);
        open.Moved(named());
        DrawBox(title, b, covered);
        WantCursor(MessageBoxSlotAt(b, CursorPoint.x, CursorPoint.y) >= 0 ? FingerCursor : NullCursor);
    };
    FlushUserMessages();
    // The pointer starts on the first button, as a move there would leave it.
    CursorPoint = ScreenPoint{b.left + 80, b.firstButtonTop + 8};
    MoveCursorToClientPoint(b.left + 80, b.firstButtonTop + 8);
    WantCursor(FingerCursor);

    // The buttons, their digits, and Enter and Escape when there is one button.
    class CBoxLoop : public CModalPanel {
    public:
        CBoxLoop(const MessageBoxLayout& layout, int32_t& answer, std::function<void()> close,
                 std::function<void()> again)
            : CModalPanel(ModalButtons::Left), b(layout), result(answer), closeBox(std::move(close)),
              layOutAgain(std::move(again)) {}
        void OnHover() override {
            WantCursor(MessageBoxSlotAt(b, CursorPoint.x, CursorPoint.y) >= 0 ? FingerCursor : NullCursor);
        }
        bool OnClick(const platform::Message& press) override {
            const int32_t slot = MessageBoxSlotAt(b, CursorPoint.x, CursorPoint.y);
            if (slot < 0) return false;
            const ScreenRect pressed = b.Slot(slot);
            PlayUiSound("click");
            DrawTextButtonPressedImage(pressed.x, pressed.y);
            WaitMouseButtonsUp();
            DrawTextButtonHoverImage(pressed.x, pressed.y);
            result = slot + 1 + ((press.wParam & platform::MK_SHIFT) ? b.lastButton : 0);
            closeBox();
            PostModalEnd();
            return true;
        }
        ModalStep OnChar(uint32_t c) override {
            bool chosen = false;
            if (c >= '1' && c <= '9' && static_cast<int32_t>(c - '0') <= b.lastButton) {
                result = static_cast<int32_t>(c - '0');
                chosen = true;
            } else if (b.lastButton == 1 && (c == platform::CharEnter || c == platform::CharEscape)) {
                result = 1;
                chosen = true;
            }
            if (chosen) {
                closeBox();
                return ModalStep::End;
            }
            platform::Beep(0, 0);
            return ModalStep::Continue;
        }
        // A size change answers nothing: the question stays up at the window's new size.
        bool LayOutAgain() override {
            layOutAgain();
            return true;
        }

    private:
        const MessageBoxLayout& b;
        int32_t& result;
        std::function<void()> closeBox, layOutAgain;
    } loop(b, result, closeBox, layOutAgain);
    switch (RunModalLoop(loop).reason) {
        case ModalEnd::Command:
        case ModalEnd::WindowEnd: closeBox(); return noChoice;
        default: return result;
    }
}

}  // namespace

int32_t ModalMessageBox(const char* title, const char* text, const char* const labels[9]) {
    return RunMessageBox(title, text, labels, 1);
}

int32_t ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) {
    return RunMessageBox(title, text, labels, 0);
}

}  // namespace gfx::screen
