// The open and save dialog's screen and loop.
#include "shell/FileDialogScreen.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/SheetLayout.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/PanelBoxes.h"

namespace screen = gfx::screen;

namespace {

FileDialogScreenState g_state;

// The file's name on a line of its own, cut to the box's width, and the text flowed under it: the
// question stays whole however long the name.
std::string NamedFileMessage(const std::string& path, const char* text) {
    return screen::FitMessageBoxLine(FileNameOfPath(path)) + "|" + screen::FlowMessageBoxText(text);
}

constexpr int32_t FolderLineChars = 52;
// The "File name:" label's left edge in the panel, and the room between it and the typed name.
constexpr int32_t NameLabelLeft = 16, NameLabelGap = 8;

class CDialog {
public:
    CDialog(const FileDialogRequest& request)
        : request_(request),
          model_(request.initialFolder ? request.initialFolder : "", FilterPattern(request.filter),
                 request.initialName ? request.initialName : "") {
        layout_ = ComputeFileDialogLayout(screen::ClientWidth, screen::ClientHeight);
        g_state.open = true;
        g_state.save = request.save;
        g_state.title = request.title ? request.title : "";
        g_state.layout = layout_;
        g_state.model = &model_;
    }
    ~CDialog() { g_state = FileDialogScreenState(); }

    bool Run(std::string& path) {
        // The screen under the panel, kept apart: a question asked over the dialog uses the saved
        // screen of its own.
        KeepUnder();
        const bool cursorWasShown = screen::CursorShown != 0;
        screen::ShowMouseCursor();
        Draw();
        screen::PresentAll();
        // The dialog inside the toolkit's modal loop: the mouse, the keys that move the selection,
        // the typed name and the wheel. A press beside the controls is dropped without a beep.
        class CLoop : public gfx::CModalPanel {
        public:
            explicit CLoop(CDialog& dialog) : gfx::CModalPanel(gfx::ModalButtons::Left), dialog_(dialog) {}
            void OnHover() override { dialog_.Hover(); }
            bool OnClick(const platform::Message&) override {
                dialog_.Click();
                return true;
            }
            bool OnKeyDown(int32_t key) override { return dialog_.KeyDown(key); }
            gfx::ModalStep OnChar(uint32_t character) override {
                dialog_.Typed(character);
                return gfx::ModalStep::Continue;
            }
            void OnWheel(int32_t step) override { dialog_.Scroll(step); }
            bool LayOutAgain() override {
                dialog_.LayOutAgain();
                return true;
            }

        private:
            CDialog& dialog_;
        } loop(*this);
        const gfx::ModalLoopEnd end = gfx::RunModalLoop(loop);
        if (end.reason != gfx::ModalEnd::Closed) taken_ = false;
        // The window's end is the main window's to act on as well.
        if (end.reason == gfx::ModalEnd::WindowEnd) {
            platform::Message destroy = end.message;
            platform::DispatchMessage(destroy);
        }
        if (under_.Valid() && screen::BackBufferBitmap.Valid())
            platform::Blit(screen::BackBufferBitmap, layout_.x, layout_.y, layout_.width + 1, layout_.height + 1,
                           under_, 0, 0, platform::RasterOp::Copy);
        screen::PresentAll();
        if (!cursorWasShown) screen::HideMouseCursor();
        if (taken_) path = taken_path_;
        return taken_;
    }

private:
    void KeepUnder() {
        layoutSeen_ = screen::WindowLayouts;
        under_ = screen::Bitmap(layout_.width + 1, layout_.height + 1);
        screen::CopyBackBufferToBitmap(layout_.width + 1, layout_.height + 1, layout_.x, layout_.y, under_);
    }
    // A size change is no answer: the dialog stands anew, centred in the window at its new size,
    // over the screen the window drew there, with the folder, the rows, the selection and the
    // name typed as they were.
    void LayOutAgain() {
        layout_ = ComputeFileDialogLayout(screen::ClientWidth, screen::ClientHeight);
        g_state.layout = layout_;
        KeepUnder();
        Draw();
        screen::PresentAll();
        Hover();
    }
    // Laid out since it was drawn (a question over it waited across a size change): what is drawn
    // now belongs where it stood, so it waits for LayOutAgain.
    bool Moved() const { return layoutSeen_ != screen::WindowLayouts; }

    void Draw() {
        const FileDialogLayout& l = layout_;
        screen::DrawFramedPanel(request_.title ? request_.title : "", l.x, l.y, l.width, l.height, 0, 0, 1);
        DrawFolderLine();
        if (l.parentWidth > sheet::TextButtonWidth)
            screen::DrawDoubleWideTextButton(l.ParentX(), l.ParentY(), 0, Text(TextId::ParentFolder), 0, true);
        else
            screen::DrawTextButton(l.ParentX(), l.ParentY(), 0, Text(TextId::ParentFolder), 0, true);
        DrawRows();
        screen::DrawButton(l.ScrollX(), l.ScrollUpY(), 10, false, true);
        screen::DrawButton(l.ScrollX(), l.ScrollDownY(), 11, false, true);
        const char* label = Text(TextId::FileName);
        const int32_t room = l.nameLeft - NameLabelLeft - NameLabelGap;
        if (screen::TextWidth(screen::MediumFontRecord, label).width <= room)
            screen::DrawTextAt(screen::MediumFontRecord, label, 2, l.x + NameLabelLeft, l.NameY());
        else
            screen::DrawTextInBox(screen::MediumFontRecord, label, ScreenRect{l.x + NameLabelLeft, l.NameY() - 2, room, 15}, 2,
                                  gfx::TextAlign::Left);
        DrawName();
        screen::DrawTextButton(l.OkX(), l.ButtonsY(), 0, request_.save ? Text(TextId::Save) : Text(TextId::Open_1158), 0, true);
        screen::DrawTextButton(l.CancelX(), l.ButtonsY(), 0, Text(TextId::Cancel), 0, true);
    }
    void DrawFolderLine() {
        const FileDialogLayout& l = layout_;
        screen::ClearRectToBackground(l.x + 14, l.y + 21, l.ParentX() - l.x - 18, 19, true);
        std::string folder = model_.Folder();
        // A long folder keeps its end, where the folder's own name is, and stops short of the
        // "Parent Folder" button.
        folder = CutToWidth(folder, FolderLineChars, Utf8Characters, true);
        folder = CutToWidth(folder, l.ParentX() - l.x - 20, screen::WidthIn(screen::MediumFontRecord), true);
        screen::DrawTextAt(screen::MediumFontRecord, folder.c_str(), 0, l.x + 16, l.y + 26);
    }
    void DrawRows() {
        const FileDialogLayout& l = layout_;
        screen::ClearRectToBackground(l.RowX(0), l.RowY(0), 2 * 272, FileDialogRowsShown * 19, true);
        for (int32_t c = 0; c < FileDialogColumns; ++c)
            for (int32_t r = 0; r < FileDialogRowsShown; ++r) {
                const int32_t index = model_.EntryAt(c, r);
                if (index < 0) continue;
                const FileDialogEntry& e = model_.Entries()[static_cast<size_t>(index)];
                const std::string label = e.folder ? "[" + e.name + "]" : e.name;
                screen::DrawDoubleWideTextButton(l.RowX(c), l.RowY(r), index == model_.Selected() ? 2 : 0,
                                                 label.c_str(), e.folder ? 2 : 0, true);
            }
    }
    void DrawName() {
        const FileDialogLayout& l = layout_;
        const ScreenRect box = l.NameBox();
        screen::ClearRectToBackground(box.x, box.y, box.width, box.height, true);
        std::string shown = model_.Name() + "_";
        // The end of a long name stays in view.
        const size_t most = static_cast<size_t>((l.x + l.width - 20 - l.NameX()) / 8);
        if (shown.size() > most) shown = shown.substr(shown.size() - most);
        screen::DrawTextAt(screen::MediumFontRecord, shown.c_str(), 0, l.NameX(), l.NameY());
    }
    void Redraw() {
        if (Moved()) return;
        Draw();
        screen::PresentRect(layout_.x, layout_.y, layout_.width + 1, layout_.height + 1);
    }

    void Take(const std::string& path) {
        taken_ = true;
        taken_path_ = path;
        gfx::PostModalEnd();
    }
    void Cancel() {
        taken_ = false;
        gfx::PostModalEnd();
    }
    void Ok() {
        const FileDialogResolution r = ResolveFileDialogName(model_.Folder(), model_.Name(), request_.save,
                                                             request_.defaultExtension ? request_.defaultExtension : "");
        const char* title = request_.title ? request_.title : "";
        switch (r.outcome) {
            case FileDialogOutcome::Nothing: platform::MessageBeep(0); return;
            case FileDialogOutcome::EnterFolder:
                model_.SetFolder(r.path);
                model_.SetName("");
                Redraw();
                return;
            case FileDialogOutcome::Accept: Take(r.path); return;
            case FileDialogOutcome::AskReplace: {
                const std::string text = NamedFileMessage(r.path, Text(TextId::AlreadyExistsDoYouWantToReplaceIt));
                const int answer = ModalMessageBox(title, text.c_str(), {Text(TextId::Yes), Text(TextId::No)});
                Redraw();
                if (answer == 1) Take(r.path);
                return;
            }
            case FileDialogOutcome::Missing: {
                const std::string text = request_.save ? screen::FlowMessageBoxText(Text(TextId::ThatFolderDoesNotExist)) : NamedFileMessage(r.path, Text(TextId::FileNotFoundCheckTheFileNameAnd));
                ModalMessageBox(title, text.c_str(), {Text(TextId::Continue)});
                Redraw();
                return;
            }
        }
    }

    void Click() {
        const ScreenPoint p = screen::CursorPoint;
        const FileDialogHit hit = FileDialogHitAt(layout_, p.x, p.y);
        switch (hit.kind) {
            case FileDialogHitEntry: {
                const int32_t index = model_.EntryAt(hit.column, hit.row);
                if (index < 0) return;
                PlayUiSound("click");
                // A second click on the file already chosen takes it.
                const bool again = index == model_.Selected();
                model_.Pick(index);
                Redraw();
                if (again) Ok();
                return;
            }
            case FileDialogHitParent:
                PlayUiSound("click");
                model_.GoToParent();
                Redraw();
                return;
            case FileDialogHitScrollUp:
            case FileDialogHitScrollDown:
                PlayUiSound("click");
                Scroll(hit.kind == FileDialogHitScrollUp ? -1 : 1);
                return;
            case FileDialogHitOk:
                PlayUiSound("click");
                Ok();
                return;
            case FileDialogHitCancel:
                PlayUiSound("click");
                Cancel();
                return;
            default: return;
        }
    }

    void Hover() {
        const ScreenPoint p = screen::CursorPoint;
        const FileDialogHit hit = FileDialogHitAt(layout_, p.x, p.y);
        const bool onSomething = hit.kind != FileDialogHitNone &&
                                 (hit.kind != FileDialogHitEntry || model_.EntryAt(hit.column, hit.row) >= 0);
        const platform::CursorHandle cursor = onSomething ? screen::FingerCursor : screen::ArrowCursor;
        if (cursor != screen::CurrentCursor) {
            screen::CurrentCursor = cursor;
            platform::SetCursor(cursor);
        }
    }

    void Scroll(int32_t step) {
        if (model_.Scroll(step)) Redraw();
    }
    // The arrows move the selection, the page keys scroll; true when the key was one of them.
    bool KeyDown(int32_t key) {
        using namespace platform;
        switch (key) {
            case VK_UP: model_.MoveSelection(-1); Redraw(); return true;
            case VK_DOWN: model_.MoveSelection(1); Redraw(); return true;
            case VK_PRIOR: Scroll(-1); return true;
            case VK_NEXT: Scroll(1); return true;
            default: return false;
        }
    }

    void Typed(uint32_t c) {
        if (c == platform::CharEnter) {
            Ok();
        } else if (c == platform::CharEscape) {
            Cancel();
        } else if (c == platform::CharBackspace || c == platform::CharDelete) {
            model_.Backspace();
            DrawName();
            screen::PresentRect(layout_.x, layout_.NameY() - 2, layout_.width, 13);
        } else if (c >= 32) {
            // A character beyond the basic plane comes as two units: the first waits.
            uint32_t character = 0;
            if (!units_.Take(c, character)) return;
            model_.Type(Utf8Of(character));
            DrawName();
            screen::PresentRect(layout_.x, layout_.NameY() - 2, layout_.width, 13);
        }
    }

    const FileDialogRequest& request_;
    CFileDialogModel model_;
    CUtf16Units units_;
    FileDialogLayout layout_;
    screen::Bitmap under_;
    uint32_t layoutSeen_ = 0;
    bool taken_ = false;
    std::string taken_path_;
};

}  // namespace

FileDialogLayout ComputeFileDialogLayout(int32_t clientWidth, int32_t clientHeight) {
    FileDialogLayout l;
    l.x = (clientWidth - l.width) / 2;
    l.y = (clientHeight - l.height) / 2;
    // A translation's longer label pushes the typed name right, as far as the name keeps half the
    // panel; a label longer still is fitted to what is left of it.
    const int32_t label = screen::TextWidth(screen::MediumFontRecord, Text(TextId::FileName)).width;
    l.nameLeft = std::clamp(NameLabelLeft + label + NameLabelGap, l.nameLeft, l.width / 2);
    // A label the single button's face holds only in a smaller face takes the double-wide one.
    const int32_t parent = screen::TextWidth(screen::MediumFontRecord, Text(TextId::ParentFolder)).width;
    if (parent > gfx::TextButtonLabelBox(0, 0, sheet::TextButtonWidth).width) l.parentWidth = sheet::DoubleWideTextButtonWidth;
    return l;
}

FileDialogHit FileDialogHitAt(const FileDialogLayout& l, int32_t x, int32_t y) {
    FileDialogHit hit;
    if (shellpanel::InBox(x, y, l.Parent())) hit.kind = FileDialogHitParent;
    else if (shellpanel::InBox(x, y, l.ScrollUp())) hit.kind = FileDialogHitScrollUp;
    else if (shellpanel::InBox(x, y, l.ScrollDown())) hit.kind = FileDialogHitScrollDown;
    else if (shellpanel::InBox(x, y, l.Ok())) hit.kind = FileDialogHitOk;
    else if (shellpanel::InBox(x, y, l.Cancel())) hit.kind = FileDialogHitCancel;
    else
        for (int32_t c = 0; c < FileDialogColumns && hit.kind == FileDialogHitNone; ++c)
            for (int32_t r = 0; r < FileDialogRowsShown; ++r)
                if (shellpanel::InBox(x, y, l.Entry(c, r))) {
                    hit.kind = FileDialogHitEntry;
                    hit.column = c;
                    hit.row = r;
                    break;
                }
    return hit;
}

const FileDialogScreenState& CurrentFileDialogState() { return g_state; }

bool RunFileDialogScreen(const FileDialogRequest& request, std::string& path) {
    CDialog dialog(request);
    return dialog.Run(path);
}

bool CShellWidgets::FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                               size_t titleBytes) {
    std::string chosen;
    const bool picked = RunFileDialogScreen(request, chosen);
    KeepBoxEnding();
    if (!picked) return false;
    if (!path || chosen.size() >= pathBytes) return false;
    std::memcpy(path, chosen.c_str(), chosen.size() + 1);
    if (fileTitle && titleBytes > 0) {
        const std::string title = FileNameOfPath(chosen);
        const size_t n = std::min(title.size(), titleBytes - 1);
        std::memcpy(fileTitle, title.data(), n);
        fileTitle[n] = 0;
    }
    return true;
}
