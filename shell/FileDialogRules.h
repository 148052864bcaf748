// The open and save dialog's rules apart from its drawing: the folder shown with its parent, its
// folders and the files the pattern takes, the rows in view, the name field, and what OK makes of
// the typed name (a folder to enter, a file to take, a file to replace, or nothing).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t FileDialogRowsShown = 15;
constexpr int32_t FileDialogColumns = 2;
constexpr int32_t FileDialogEntriesShown = FileDialogRowsShown * FileDialogColumns;
constexpr size_t FileDialogNameBytes = 259;

struct FileDialogEntry {
    std::string name;
    bool folder = false;
};

// The pattern of a filter "description NUL pattern NUL NUL"; "*" when it names none.
std::string FilterPattern(const char* filter);
// The folder above (the root stays the root); a folder path never ends in a separator.
std::string ParentFolder(const std::string& folder);
// The folders (sorted) and then the files matching the pattern (any of several split by ';',
// letter case ignored, sorted), A-Z folded as the scenario list folds them.
std::vector<FileDialogEntry> ListFileDialogFolder(const std::string& folder, const std::string& pattern);

enum class FileDialogOutcome {
    Nothing,      // an empty name: the dialog stays
    EnterFolder,  // the name is a folder: it is shown
    Accept,       // the file is taken
    AskReplace,   // a save over a file that exists: asked first
    Missing,      // an open of a file that is not there, or a save into a folder that is not
};
struct FileDialogResolution {
    FileDialogOutcome outcome = FileDialogOutcome::Nothing;
    std::string path;  // the folder to enter or the file's full path
};
// The typed name against the folder shown: a full path stands alone, else it is taken inside the
// folder; ".." is the parent; a name without an extension gets the default one.
FileDialogResolution ResolveFileDialogName(const std::string& folder, const std::string& typed, bool save,
                                           const std::string& defaultExtension);

class CFileDialogModel {
public:
    CFileDialogModel(const std::string& folder, const std::string& pattern, const std::string& name);
    // Shows the folder (its listing read); the selection and scrolling start again.
    void SetFolder(const std::string& folder);
    void GoToParent() { SetFolder(ParentFolder(folder_)); }

    const std::string& Folder() const { return folder_; }
    const std::vector<FileDialogEntry>& Entries() const { return entries_; }
    // The first entry in view; the view moves by whole columns of 15.
    int32_t Top() const { return top_; }
    int32_t MaxTop() const;
    int32_t Selected() const { return selected_; }
    const std::string& Name() const { return name_; }

    // The view moved by whole columns; true when it moved.
    bool Scroll(int32_t columns);
    // An entry picked: a folder is entered (true), a file's name goes into the field.
    bool Pick(int32_t index);
    // The selection moved by delta entries (the arrows), kept in view; a file's name follows it.
    void MoveSelection(int32_t delta);
    // The entry at a place of the view (column 0..1, row 0..14), or -1.
    int32_t EntryAt(int32_t column, int32_t row) const;

    // The name field: a UTF-8 character typed at its end (held within 259 bytes), the last
    // character taken away.
    void Type(const std::string& character);
    void Backspace();
    void SetName(const std::string& name);

private:
    void KeepSelectionInView();

    std::string folder_, pattern_, name_;
    std::vector<FileDialogEntry> entries_;
    int32_t top_ = 0;
    int32_t selected_ = -1;
};
