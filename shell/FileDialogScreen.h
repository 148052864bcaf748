// The open and save dialog in the window, drawn with the program's own panels and buttons: the
// folder line with a button to its parent, the folder's folders and matching files in two
// columns, the name field, OK and Cancel; Enter, Escape, the arrows and the page keys. Its rules
// are FileDialogRules'.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/SheetLayout.h"
#include "gfx/WindowWidgets.h"
#include "services/ScreenTypes.h"
#include "services/Widgets.h"
#include "shell/FileDialogRules.h"

// Where the dialog's parts lie, from the panel's corner.
struct FileDialogLayout {
    int32_t x = 0, y = 0;  // the panel's corner
    int32_t width = 600, height = 400;
    int32_t RowX(int32_t column) const { return x + 16 + column * 272; }
    int32_t RowY(int32_t row) const { return y + 46 + row * 19; }
    // The "Parent Folder" button: the single text button's face, or the double-wide one where the
    // label needs it to keep the dialog's face (the folder line gives up the room).
    int32_t parentWidth = sheet::TextButtonWidth;
    int32_t ParentX() const { return x + width - 16 - parentWidth; }
    int32_t ParentY() const { return y + 22; }
    int32_t ScrollX() const { return x + 560; }
    int32_t ScrollUpY() const { return y + 46; }
    int32_t ScrollDownY() const { return y + 304; }
    // The typed name starts nameLeft in, 8 past the end of the "File name:" label (104 at least).
    int32_t nameLeft = 104;
    int32_t NameX() const { return x + nameLeft; }
    int32_t NameY() const { return y + 342; }
    // The entry box the typed name is drawn in, cleared before each drawing.
    ScreenRect NameBox() const { return {NameX() - 2, NameY() - 2, x + width - 14 - NameX(), 13}; }
    int32_t OkX() const { return x + width / 2 - 144; }
    int32_t CancelX() const { return x + width / 2 + 8; }
    int32_t ButtonsY() const { return y + 366; }
    // The controls, drawn, hit and pressed there.
    ScreenRect Parent() const { return {ParentX(), ParentY(), parentWidth, sheet::TextButtonHeight}; }
    ScreenRect ScrollUp() const { return {ScrollX(), ScrollUpY(), sheet::ButtonSize, sheet::ButtonSize}; }
    ScreenRect ScrollDown() const { return {ScrollX(), ScrollDownY(), sheet::ButtonSize, sheet::ButtonSize}; }
    ScreenRect Ok() const { return {OkX(), ButtonsY(), sheet::TextButtonWidth, sheet::TextButtonHeight}; }
    ScreenRect Cancel() const { return {CancelX(), ButtonsY(), sheet::TextButtonWidth, sheet::TextButtonHeight}; }
    ScreenRect Entry(int32_t column, int32_t row) const {
        return {RowX(column), RowY(row), sheet::DoubleWideTextButtonWidth, sheet::TextButtonHeight};
    }
};
// The panel centred in the client area; the typed name placed after the label in the medium font,
// and the "Parent Folder" button as wide as its label needs.
FileDialogLayout ComputeFileDialogLayout(int32_t clientWidth, int32_t clientHeight);

enum FileDialogHitKind : int32_t {
    FileDialogHitNone,
    FileDialogHitEntry,
    FileDialogHitParent,
    FileDialogHitScrollUp,
    FileDialogHitScrollDown,
    FileDialogHitOk,
    FileDialogHitCancel,
};
struct FileDialogHit {
    FileDialogHitKind kind = FileDialogHitNone;
    int32_t column = -1, row = -1;
};
// Rows 264 x 17 and text buttons 136 x 17, scroll buttons 25 x 25, edges included.
FileDialogHit FileDialogHitAt(const FileDialogLayout& layout, int32_t x, int32_t y);

// What the open dialog holds, for the tests and the window's state file.
struct FileDialogScreenState {
    bool open = false;
    bool save = false;
    std::string title;
    FileDialogLayout layout;
    const CFileDialogModel* model = nullptr;
};
const FileDialogScreenState& CurrentFileDialogState();

// Runs the dialog until a file is taken (true with its full path) or it is cancelled (a command,
// the window's end and the program's cancel it too). A size change takes nothing: the dialog stands
// anew, centred at the window's new size, with the folder and the name typed, and goes on waiting.
bool RunFileDialogScreen(const FileDialogRequest& request, std::string& path);

// The program's widget provider: the toolkit's widgets in the window and the program's own file
// dialog.
class CShellWidgets : public gfx::CWindowWidgets {
public:
    bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                    size_t titleBytes) override;
};
