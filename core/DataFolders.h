// The data folder and the graphics and sound folders under it, the search for a data file
// through them, and the main window's title.
#pragma once
#include <string>

#include "core/FixedText.h"
#include "platform/posix/Files.h"

extern std::string ProgramFolder;  // folder of the program file, no trailing separator
extern std::string DataFolder;     // no trailing separator; also the current folder
// Each of these ends in a separator.
extern std::string GraphicsFolder, AltGraphicsFolder;
// The loaded scenario's own folders: under the full title, and under the title cut at " v.".
// Each equals its base folder when no scenario name is set.
extern std::string GraphicsTitleFolder, AltGraphicsTitleFolder;
extern std::string GraphicsShortTitleFolder, AltGraphicsShortTitleFolder;
extern std::string MusicFolder, SoundEffectsFolder;

// From the command line's first word (quoted or not): its folder, "." when it has none.
void ProgramFolderFromCommandLine(const std::string& commandLine);
// The program folder less a trailing build folder named Debug or Release.
std::string DataFolderFromProgramFolder(const std::string& programFolder);
// DataFolder + "/" + name.
std::string DataFolderPath(const char* name);
// Whether a scenario title may name folders and libraries: no separators, ':' or "..".
bool IsSafeFolderName(const std::string& name);
void SetGraphicsFolders(const std::string& name);
void SetSoundFolders();
// A copy of the title cut at the first " v." that does not start it.
FixedText<264> StripVersionSuffix(const char* title);
// The first existing base + year for years from the scenario's start year + 1 (9999 at most)
// down to 1850, with a separator appended; the base itself when none exists.
std::string FindYearFolder(const std::string& base);
// Opens a data file for reading, searching the scenario's own folders, the last-file folder,
// the year folders and the common folders in that order. foundPath gets the last path tried.
platform::File OpenDataFile(const std::string& fileName, std::string* foundPath);
// The same search from a place on (0: the first): place is left just after the place of the file
// opened (DataFilePlaceCount when none opened), so that a reader who cannot use that file can look
// for the next one.
constexpr int DataFilePlaceCount = 9;
platform::File OpenDataFileFrom(const std::string& fileName, std::string* foundPath, int& place);
void UpdateWindowTitle();

// While one is alive (they nest), the data-file search and BmpFileExists's probes keep what they
// learnt of the folders: a load that looks for thousands of pictures through the same folders and
// year folders asks the file system once for each path and reads each folder once. The answers are
// those of the search without it, as long as no file appears or goes in the searched folders
// meanwhile: hold one only over a load.
class CDataFileSearchScope {
public:
    CDataFileSearchScope();
    ~CDataFileSearchScope();
    CDataFileSearchScope(const CDataFileSearchScope&) = delete;
    CDataFileSearchScope& operator=(const CDataFileSearchScope&) = delete;
};
// Opens a path for reading as platform::Open does, through what the scope alive has learnt.
platform::File OpenSearchedFile(const std::string& path);
