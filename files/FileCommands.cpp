// The file commands: dialogs, names and folders, and the hand-over to readers and writers.
#include "files/FileCommands.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "files/BinarySideFiles.h"
#include "files/ByteStreams.h"
#include "files/MapXml.h"
#include "files/PbemReloads.h"
#include "files/ScenarioDump.h"
#include "files/ScenarioFileNames.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioRecords.h"
#include "files/ScenarioWriter.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

// Runs the user's save, open and export commands. A command proposes a name from the scenario
// title, lets RunFileDialog get a path, and passes that path to a reader or writer; the dialog
// rows below fix the texts, pattern, extension and folder. Saves of games and scenarios also set
// the header's signature and play-by-mail flags first, because the writer stores what is in
// memory. This buffer holds the path last chosen for loading: get_scenario_filename fills it and
// returns a pointer to it, and an empty text means that nothing usable was chosen.
char ChosenScenarioPath[261];

namespace {

// Cleared when a play-by-mail save begins and set only once the file is written, so after a cancel
// or a failure it is empty and does not name an older turn.
std::string g_lastPbemTurnFile;

// Counts the terminator, so a path may have at most 259 bytes.
constexpr size_t NameBytes = 260;

enum class Folder { Scenario, Saves };

// One row per dialog. titleId and filterId are text table numbers, and folder decides where the
// dialog opens.
struct FileDialogSetup {
    bool save;
    int titleId;
    int filterId;
    const char* pattern;
    const char* extension;
    Folder folder;
};

// The scenario title as the header holds it, read within its field.
std::string HeaderTitle() { return std::string(ScenarioHeader.title, strnlen(ScenarioHeader.title, sizeof ScenarioHeader.title)); }

// Worked out at each call, because LastFileFolder can change between two dialogs.
std::string FolderPath(Folder folder) { return folder == Folder::Saves ? SavesFolder() : std::string(LastFileFolder); }

bool RunDialog(const FileDialogSetup& dialog, const std::string& initialName, std::string& path,
               std::string& fileTitle) {
    const std::string folder = FolderPath(dialog.folder);
    return RunFileDialog(dialog.save, Text(dialog.titleId), Text(dialog.filterId), dialog.pattern, dialog.extension,
                         initialName, folder.c_str(), path, fileTitle);
}

void ShowHelp(const char* text) { ShowHelpLine(text, FontSmall, 0, HelpLineUpper); }

// A save dialog of the scenario side: the file title lands in ScenarioFileTitle.
bool RunScenarioSaveDialog(const FileDialogSetup& dialog, const std::string& initialName, std::string& path) {
    // The title is taken into a local first, so a cancelled dialog leaves ScenarioFileTitle as it
    // was.
    std::string title;
    if (!RunDialog(dialog, initialName, path, title)) return false;
    CopyUtf8Clipped(ScenarioFileTitle, sizeof ScenarioFileTitle, title.c_str());
    return true;
}

// Every unit of the moving force with no movement left, for the end-of-turn copy; the words are
// given back afterwards.
class CSpentMovement {
public:
    CSpentMovement() {
        // With any other CurrentForce nothing is saved, and the destructor's loop then runs zero
        // times.
        if (CurrentForce != 0 && CurrentForce != 1) return;
        // A force's units lie in one block: force 0 starts at unit 0, force 1 at UnitsPerForce.
        first_ = static_cast<uint32_t>(CurrentForce) * UnitsPerForce;
        saved_.resize(UnitsPerForce);
        for (int i = 0; i < UnitsPerForce; ++i) {
            saved_[i] = UnitTable[first_ + i].MovementLeft;
            UnitTable[first_ + i].MovementLeft = 0;
        }
    }
    // Gives the movement back on every way out of the scope, a failed write included.
    ~CSpentMovement() {
        for (size_t i = 0; i < saved_.size(); ++i) UnitTable[first_ + i].MovementLeft = saved_[i];
    }

private:
    uint32_t first_ = 0;
    std::vector<int32_t> saved_;
};

// Writes the position as an ordinary saved game of kind 1 beside the turn file. For that time the
// movement and the play-by-mail flags in memory are changed, and all of it must be back before the
// caller writes the turn file itself.
void WriteEndOfTurnCopy(const std::string& chosenPath) {
    const std::string copyPath = EndOfTurnCopyPath(chosenPath);
    if (copyPath.empty()) return;
    AtomicFileWriter copy(copyPath);
    if (!copy.Opened()) return;  // the copy is a convenience: skipped without a message
    // Must live until the game is written: its destructor gives the movement back only when this
    // function ends.
    CSpentMovement spent;
    PbemRecord.pbemStarted = 0;
    HeadRecord.pbemTurnFlag = 0;
    // Without the Commit the target is not replaced, so a copy that could not be written whole
    // leaves any earlier one in place.
    if (WriteGameFile(copy, 1)) copy.Commit();
    // The caller comes here only with pbemTurnFlag at 1, so this puts the turn's own value back.
    PbemRecord.pbemStarted = 1;
    HeadRecord.pbemTurnFlag = 1;
}

// Side-file commands: a dialog, then the reader or writer; a cancel returns 0 at once.
int32_t SideFileCommand(const FileDialogSetup& dialog, const std::string& initialName,
                        int32_t (*action)(const std::string& path)) {
    // The title stays local: side files do not change ScenarioFileTitle, unlike
    // RunScenarioSaveDialog.
    std::string path, title;
    if (!RunDialog(dialog, initialName, path, title)) return 0;
    return action(path);
}

// A name typed without an extension gets the one the program lists its files by: a scenario saved
// as "X.SCE" beside "X.sce" would be a second file of the same scenario.
const FileDialogSetup SaveScenarioDialog{true, 2154, 2174, "*.sce", "sce", Folder::Scenario};
const FileDialogSetup SaveGameDialog{true, 2152, 2168, "*.sal", "sal", Folder::Saves};
const FileDialogSetup SavePbemDialog{true, 2153, 2170, "*.pbl", "pbl", Folder::Saves};
const FileDialogSetup DumpDialog{true, 2162, 2179, "*.TXT", "TXT", Folder::Scenario};
const FileDialogSetup OpenScenarioDialog{false, 2163, 2174, "*.sce", "sce", Folder::Scenario};
const FileDialogSetup OpenGameDialog{false, 2150, 2166, "*.sal", "sal", Folder::Saves};
const FileDialogSetup OpenPbemDialog{false, 2151, 2164, "*.pbl", "pbl", Folder::Saves};
const FileDialogSetup SaveOobDialog{true, 2158, 2175, "*.ool", "OOL", Folder::Scenario};
const FileDialogSetup SaveStandardOobDialog{true, 2158, 2176, "*.oob", "OOB", Folder::Scenario};
const FileDialogSetup OpenOobDialog{false, 2157, 2175, "*.ool", "OOL", Folder::Scenario};
const FileDialogSetup SaveMapDialog{true, 2156, 2172, "*.mal", "MAL", Folder::Scenario};
const FileDialogSetup SaveStandardMapDialog{true, 2156, 2173, "*.map", "MAP", Folder::Scenario};
const FileDialogSetup OpenMapDialog{false, 2155, 2172, "*.mal", "MAL", Folder::Scenario};
const FileDialogSetup SaveUnitDialog{true, 2160, 2177, "*.unt", "unt", Folder::Scenario};
const FileDialogSetup OpenUnitDialog{false, 2159, 2177, "*.unt", "unt", Folder::Scenario};
const FileDialogSetup OpenXmlMapDialog{false, 2155, 4795, "*.mml", "MML", Folder::Scenario};
// Opens in the saves folder, although the other export dialogs start in the scenario folder.
const FileDialogSetup MapBitmapDialog{true, 2161, 2178, "*.bmp", "bmp", Folder::Saves};

}  // namespace

// Compares the last four bytes without regard to case, so "X.SCE" counts as well; a shorter path
// cannot match.
bool NamesScenarioFile(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ending = path.substr(path.size() - 4);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of UTF-8 text can be where char is signed.
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".sce";
}

std::string ScenarioShortTitle() { return StripVersionSuffix(HeaderTitle().c_str()).c_str(); }

// The base is cut and the suffix kept whole, so a long title never loses its extension. With
// ".sce" the base gets 260 - 1 - 4 = 255 bytes, cut between characters. A suffix that leaves no
// room gives an empty name.
std::string FitFileName(const std::string& base, const std::string& suffix) {
    if (suffix.size() >= NameBytes) return std::string();
    const size_t room = NameBytes - 1 - suffix.size();
    return base.substr(0, Utf8PrefixLength(base.c_str(), room)) + suffix;
}

// Returns false for a cancel and also for a path that is empty or too long. In the second case
// path and fileTitle have already been written, so callers must go by the result.
bool RunFileDialog(bool save, const char* title, const char* description, const char* pattern, const char* extension,
                   const std::string& initialName, const char* initialFolder, std::string& path,
                   std::string& fileTitle) {
    FileDialogRequest request;
    request.save = save;
    request.title = title;
    // Kept in a variable because the request holds only a pointer into it, which must stay valid
    // until FileDialog returns.
    const auto filter = BuildFileFilter(description, pattern);
    request.filter = filter.c_str();
    request.initialName = initialName.c_str();
    request.defaultExtension = extension;
    request.initialFolder = initialFolder;
    char chosen[NameBytes + 1] = {};
    char chosenTitle[NameBytes] = {};
    if (!FileDialog(request, chosen, sizeof chosen, chosenTitle, sizeof chosenTitle)) return false;
    path = chosen;
    fileTitle = chosenTitle;
    // A name that differs from a file on disk only in letter case is that file: a save replaces it
    // rather than writing a second file of the same name beside it.
    const std::string onDisk = platform::ResolveNoCase(path);
    if (onDisk != path && platform::FileExists(onDisk)) {
        path = onDisk;
        // The title must follow the path, or the scenario would be shown under the typed spelling
        // and saved under the one on disk.
        fileTitle = FileNameOfPath(onDisk);
    }
    return !path.empty() && path.size() < NameBytes;
}

void ShowSaveNameFailure() { ShowHelpLine(Text(TextId::FailedToGetSaveFileName), FontSmall, 0, HelpLineUpper); }

// The lookup ignores case, so an existing folder spelled "saves" is used and no second one is made
// beside it.
std::string SavesFolder() { return platform::ResolveNoCase(DataFolder + "/Saves"); }

// Builds the description, a zero, the pattern and two closing zeros in one buffer. With "Games"
// and "*.sal" the description takes bytes 0 to 4, byte 5 is zero, the pattern takes 6 to 10, and
// zeros follow.
FixedText<FilterBytes> BuildFileFilter(const char* description, const char* pattern) {
    FixedText<FilterBytes> out;
    auto& buffer = out.text;
    // The copies below write no terminators, so the zeros between and behind the two texts come
    // from here.
    std::memset(buffer, 0, sizeof buffer);
    const char* p = pattern ? pattern : "";
    // The pattern is measured first and the description gets what is left, so a long description
    // is shortened before the pattern is.
    const size_t patternBytes = strnlen(p, FilterBytes - 3);
    // Room for the description: the pattern and three terminators must fit behind it.
    const size_t room = FilterBytes - 3 - patternBytes;
    const size_t n = Utf8PrefixLength(description ? description : "", room);
    std::memcpy(buffer, description ? description : "", n);
    std::memcpy(buffer + n + 1, p, patternBytes);
    return out;
}

// Puts the copy in the turn file's own folder: "/g/Kiev 3.pbl" gives
// "/g/END_OF_TURN_DO_NOT_SEND_Kiev 3.sal". The last four bytes are dropped as the extension. A
// name under four bytes or a result that is too long gives an empty path, which WriteEndOfTurnCopy
// takes as no copy.
std::string EndOfTurnCopyPath(const std::string& chosenPath) {
    // Without a slash the name is relative, and "." stands for its folder.
    const size_t slash = chosenPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : chosenPath.substr(0, slash);
    const std::string name = slash == std::string::npos ? chosenPath : chosenPath.substr(slash + 1);
    if (name.size() < 4) return std::string();
    const std::string path = folder + "/END_OF_TURN_DO_NOT_SEND_" + name.substr(0, name.size() - 4) + ".sal";
    return path.size() < NameBytes ? path : std::string();
}

const std::string& LastPbemTurnFile() { return g_lastPbemTurnFile; }

// Kind 1 saves a game, 3 a play-by-mail turn, and every other value a scenario. The order matters:
// dialog, refusal, changes to header and flags, then the write. Returns 0 when nothing was saved.
int32_t SaveGameFileCommand(int32_t kind) {
    if (kind != 1 && kind != 3) kind = 0;
    if (kind == 3) g_lastPbemTurnFile.clear();
    const FileDialogSetup& dialog = kind == 1 ? SaveGameDialog : kind == 3 ? SavePbemDialog : SaveScenarioDialog;
    std::string initialName;
    if (kind == 0) initialName = FitFileName(HeaderTitle(), ".sce");
    else if (kind == 1) {
        std::string suffix(1, ' ');
        // Turns count from 0 in memory and from 1 in the name: currentTurn 4 of "Kiev" proposes
        // "Kiev 5.sal". The sum is made in 64 bits so that it cannot overflow.
        suffix += std::to_string(int64_t{Calendar.currentTurn} + 1);
        suffix += ".sal";
        initialName = FitFileName(ScenarioShortTitle(), suffix);
    }
    else initialName = FitFileName(ScenarioShortTitle(), ".pbl");

    std::string path;
    if (!RunScenarioSaveDialog(dialog, initialName, path)) {
        ShowSaveNameFailure();
        return 0;
    }
    ShowHelp("");
    // A game in progress never replaces a scenario: the scenario's file stays as it is.
    if (kind != 0 && NamesScenarioFile(path)) {
        ModalMessageBox(Text(TextId::WriteError), Text(TextId::GameNotSavedOverScenario), {Text(TextId::Continue)});
        // Leaves before any flag is changed, so the running game stays as it was.
        return 0;
    }
    if (kind == 0) {
        // The dialog has just set ScenarioFileTitle, so this has to come after it and before the
        // header is written.
        SetTitleFromFileName();
        SetSignature(ScenarioHeader.signature, HugeSignature);
        PbemRecord.pbemStarted = 0;
        HeadRecord.pbemTurnFlag = 0;
        HeadRecord.playOnly = 0;
    } else if (kind == 1) {
        PbemRecord.pbemStarted = 0;
        HeadRecord.pbemTurnFlag = 0;
    } else if (HeadRecord.pbemTurnFlag == 1 && path.find(".pbl") != std::string::npos) {
        // Reached only for kind 3. The copy is written first, and the flags are back at 1 when
        // SaveGameFile stores the turn.
        WriteEndOfTurnCopy(path);
    }
    // Written beside the target and renamed over it: a failed save keeps the old file and says so.
    const int32_t result = SaveGameFile(path, kind);
    // After a failure the window title, the reload tracking and the last turn file are left alone.
    if (result == 0) return 0;
    if (kind == 3) g_lastPbemTurnFile = path;
    UpdateWindowTitle();
    TrackPbemReloads(path.c_str(), false, false, kind == 3);
    return result;
}

// Saves without a dialog under a fixed name, replacing the last save of that name; a null name
// gives the file ".sal".
void AutoSaveGame(const char* name) {
    const std::string folder = SavesFolder();
    // Made before the writer opens its file, since a first autosave may find no saves folder.
    platform::MakeFolder(folder);
    const std::string path = folder + "/" + (name ? name : "") + ".sal";
    {
        // The last save of the name stays until the new one is whole; a save that fails says so.
        AtomicFileWriter file(path);
        // The steps stop at the first that fails, so Commit is reached only after a complete
        // write.
        if (!file.Opened() || !WriteGameFile(file, 1) || !file.Commit()) ShowWriteError(path, file.ErrorCode());
    }
    TrackPbemAutoSave(path.c_str());
}

// Differs from the scenario save of SaveGameFileCommand in the signature it sets and in the writer
// it calls.
int32_t SaveStandardScenarioCommand() {
    std::string path;
    if (!RunScenarioSaveDialog(SaveScenarioDialog, FitFileName(ScenarioShortTitle(), ".sce"), path)) {
        ShowSaveNameFailure();
        return 0;
    }
    ShowHelp("");
    SetTitleFromFileName();
    SetSignature(ScenarioHeader.signature, StandardSignature);
    HeadRecord.playOnly = 0;
    PbemRecord.pbemStarted = 0;
    const int32_t result = SaveStandardScenarioFile(path);
    if (result != 0) UpdateWindowTitle();
    return result;
}

void SaveDumpCommand() {
    std::string path, title;
    if (!RunDialog(DumpDialog, FitFileName(ScenarioShortTitle(), ".TXT"), path, title)) {
        ShowSaveNameFailure();
        return;
    }
    // The old dump is replaced only at Commit; on any earlier failure the writer goes out of scope
    // and the old file stays.
    AtomicFileWriter file(path);
    // A dump that could not be written whole leaves the old file and says so, and why.
    if (!file.Opened() || !WriteScenarioDump(file) || !file.Commit()) ShowWriteError(file.ErrorCode());
}

// Kind 2 asks the scenario selection, 1 and 3 the saved game and play-by-mail dialogs, and other
// values the scenario dialog. The returned pointer is to ChosenScenarioPath, so the next call
// overwrites the text.
const char* get_scenario_filename(int32_t kind) {
    if (kind == 2) {
        const std::string path = OpenScenarioSelection();
        // A path that does not fit is no choice at all.
        FormatClipped(ChosenScenarioPath, sizeof ChosenScenarioPath, "%s",
                      path.size() < sizeof ChosenScenarioPath ? path.c_str() : "");
    } else {
        const FileDialogSetup& dialog = kind == 1 ? OpenGameDialog : kind == 3 ? OpenPbemDialog : OpenScenarioDialog;
        ScenarioFileTitle[0] = 0;
        std::string path, title;
        // Emptied before the dialog runs, so a cancel or a path that is too long returns an empty
        // text and not the previous choice.
        ChosenScenarioPath[0] = 0;
        if (RunDialog(dialog, "", path, title)) {
            CopyUtf8Clipped(ScenarioFileTitle, sizeof ScenarioFileTitle, title.c_str());
            // A relative path is joined to the current folder: "a.sal" chosen in "/g" becomes
            // "/g/a.sal".
            std::string full = !path.empty() && path[0] == '/' ? path : platform::CurrentFolder() + "/" + path;
            if (full.size() < NameBytes) {
                FormatClipped(ChosenScenarioPath, sizeof ChosenScenarioPath, "%s", full.c_str());
                std::string line = "get_scenario_filename() GetFullPathName() result [" + full + "]";
                LogLine(line.c_str());
            }
        }
    }
    // Turned on after a cancel too; the caller has to turn it off when it does not go on to load.
    SetBusyCursor(true);
    return ChosenScenarioPath;
}

// Probes the file before LoadScenarioFile gets it. A refusal, or the empty path of a cancel, ends
// in the lines below, which clear the help line and the busy cursor.
int32_t LoadGameFileCommand(int32_t kind) {
    SetBusyCursor(true);
    // Taken before the dialog and the probe, so that a refused load can put back the setting the
    // player had.
    const int32_t rememberedSetting = ComputerPlayerSetting;
    char path[261];
    // A copy of its own, independent of later changes to the shared buffer.
    FormatClipped(path, sizeof path, "%s", get_scenario_filename(kind));
    ScenarioRefusal why = ScenarioRefusal::None;
    // A kind outside 0..3 chose its file through the scenario dialog, so it is loaded as kind 0 as
    // well.
    if (ProbeScenarioFile(path, &why)) return LoadScenarioFile(path, kind >= 0 && kind <= 3 ? kind : 0);
    // The file by name and why (one that could not be opened has had the probe's box).
    if (path[0]) ShowScenarioRefusal(path, why);
    ShowHelp("");
    SetBusyCursor(false);
    ComputerPlayerSetting = rememberedSetting;
    return 0;
}

int32_t SaveOobFileCommand() { return SideFileCommand(SaveOobDialog, FitFileName(ScenarioShortTitle(), ".OOL"), SaveOobSideFile); }

int32_t SaveStandardOobFileCommand() {
    return SideFileCommand(SaveStandardOobDialog, FitFileName(ScenarioShortTitle(), ".oob"), SaveStandardOobSideFile);
}

int32_t OpenOobFileCommand() {
    // The lambda captures nothing, which lets it convert to the plain function pointer
    // SideFileCommand takes.
    return SideFileCommand(OpenOobDialog, "*.OOL", [](const std::string& path) { return OpenOobSideFile(path.c_str()); });
}

int32_t SaveMapFileCommand() { return SideFileCommand(SaveMapDialog, FitFileName(ScenarioShortTitle(), ".MAL"), SaveMapSideFile); }

int32_t SaveStandardMapFileCommand() {
    return SideFileCommand(SaveStandardMapDialog, FitFileName(ScenarioShortTitle(), ".MAP"), SaveStandardMapSideFile);
}

int32_t OpenMapFileCommand() {
    return SideFileCommand(OpenMapDialog, "*.mal", [](const std::string& path) { return OpenMapSideFile(path.c_str()); });
}

int32_t SaveUnitFileCommand() {
    // Tested before CurrentUnit indexes UnitTable; with no valid unit the command ends without a
    // dialog.
    if (!IsUnitIndexValid(CurrentUnit)) return 0;
    const UnitRecord& u = UnitTable[CurrentUnit];
    const std::string name(u.NAME, strnlen(u.NAME, sizeof u.NAME));
    // The action cannot capture, so it reads CurrentUnit again when it runs, after the dialog has
    // closed.
    return SideFileCommand(SaveUnitDialog, FitFileName(name, ".unt"),
                           [](const std::string& path) { return SaveUnitSideFile(path, CurrentUnit); });
}

int32_t OpenUnitFileCommand() {
    return SideFileCommand(OpenUnitDialog, "*.unt", [](const std::string& path) { return OpenUnitSideFile(path.c_str()); });
}

// The import's result is not passed on: the screen is redrawn after every import, and the command
// returns 0 either way.
int32_t OpenXmlMapCommand() {
    std::string path, title;
    if (!RunDialog(OpenXmlMapDialog, "*.mml", path, title)) return 0;
    ImportMapXml(path.c_str());
    DrawScreenFrame();
    PresentAll();
    return 0;
}

// Draws the map at the current ZoomMode. A cancel ends the command without a message.
void ExportMapBitmapCommand() {
    std::string path, title;
    if (!RunDialog(MapBitmapDialog, FitFileName(ScenarioShortTitle(), ".bmp"), path, title)) return;
    // A picture refused as too big has had its own box; any other false means the file was not written.
    if (!ExportMapImageFull(path.c_str(), ZoomMode) && !MapViewServices().WasMapPictureRefused()) ShowWriteError();
}
