// The computer opponent's log file.
#include "opponent/OpponentLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/DataFolders.h"
#include "core/Random.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/ProgramState.h"
#include "state/SavedGameValues.h"
#include "opponent/OpponentState.h"
#include "platform/posix/Clock.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"

uint32_t POLogLastTick = 0;

namespace {

std::FILE* LogFile = nullptr;
// A file name component may hold at most this many bytes on the systems we run on.
constexpr size_t NameLimit = 255;
constexpr size_t PathLimit = 4095;

// The title as one file name: separators, ':' and control bytes become '_', and so does every dot
// of a run of two or more, so the name can never climb out of the saves folder.
std::string SafeTitle(const std::string& title) {
    std::string s = title;
    for (char& c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) c = '_';
    }
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '.' && s[i + 1] == '.') {
            size_t j = i;
            while (j < s.size() && s[j] == '.') s[j++] = '_';
        }
    }
    return s;
}

void WriteRaw(const char* line, size_t n) {
    if (LogFile && n) {
        std::fwrite(line, 1, n, LogFile);
        std::fflush(LogFile);
    }
}

void LogV(const char* format, va_list args) {
    opponent::POLogLine(FormatTextV(format, args, 1023).c_str());  // a line of 1024 bytes with its terminator
}

}  // namespace

namespace opponent {

void POLogLine(const char* text) {
    if (!text || !*text) return;  // the bare line break is never written
    const uint32_t now = platform::TickCount();
    // The line is as long as its text; long texts are not cut.
    std::string line = text;
    char tail[32];
    std::snprintf(tail, sizeof tail, "  (%dms)\r\n", static_cast<int32_t>(now - POLogLastTick));
    line += tail;
    POLogLastTick = platform::TickCount();
    if (PoLogSwitch) WriteRaw(line.data(), line.size());
}

}  // namespace opponent

void POLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogV(format, args);
    va_end(args);
}

void POUnitLog(const char* format, ...) {
    if (!UnitPoLogSwitch) return;
    va_list args;
    va_start(args, format);
    LogV(format, args);
    va_end(args);
}

std::string POLogPath() {
    char title[ScenarioTitleBytes + 1] = {};
    std::memcpy(title, ScenarioHeader.title, ScenarioTitleBytes);  // the file's field may lack its NUL
    const std::string name = SafeTitle(StripVersionSuffix(title).c_str()) + " po_log.txt";
    if (name.size() > NameLimit) return {};
    std::string path = DataFolder + "/Saves/" + name;
    if (path.size() > PathLimit) return {};
    return path;
}

bool IsPOLogOpen() { return LogFile != nullptr; }

void OpenPOLog() {
    POLogLastTick = platform::TickCount();
    if (!PoLogSwitch) return;
    if (LogFile) {
        std::fclose(LogFile);
        LogFile = nullptr;
    }
    const std::string path = POLogPath();
    if (path.empty()) return;  // too long a name: no log rather than a wrong file
    const int other = 1 - CurrentForceIndex();
    const bool otherComputer = ComputerPlayerSetting == 3 || ComputerPlayerSetting == other;
    const bool secondComputerForce = CurrentForce != TurnFirstForce && AppMode == ModeGame && otherComputer;
    const bool fresh = POFirstMove && Calendar.currentTurn == 0 && !secondComputerForce;
    LogFile = std::fopen(path.c_str(), fresh ? "wb" : "ab");
    if (!LogFile) return;  // failures are not reported: every line is dropped
    opponent::POLogLine("Open PO log.");
    POLog("%s%s.", "PO intelligence:", POIntelligenceWord(POIntelligenceLevel()));
    POLog("%s%s.", "PO cheat:", POCheatWord(POCheatIndex()));
    POLog("%s%d.", "PO default search radius:", POSearchRadius);
    POLog("%s%u.", "Random seed is:", RandomSeed);
}

void ClosePOLog() {
    if (!PoLogSwitch) return;
    opponent::POLogLine("Close PO log.");
    if (LogFile) std::fclose(LogFile);
    LogFile = nullptr;
}

void LogFormationLocalOrders() {
    const FormationRecord* f = Formation(CurrentForceIndex(), SelectedFormation);
    char name[FormationNameBytes + 1] = {};
    if (f) std::memcpy(name, f->name, 16);
    char text[512];
    std::snprintf(text, sizeof text, " Move %s at (%s) with formation local orders and emphasis %s,%s", name,
                  FormatLocation(POFormationCentre.x, POFormationCentre.y).c_str(), POPostureWord(POLocalPosture),
                  POEmphasisWord(POFormationEmphasis));
    if (POLocalPosture == 10 || POLocalPosture == 11)
        POLog("%s towards(%s).", text, FormatLocation(PORetreatHex.x, PORetreatHex.y).c_str());
    else
        POLog("%s.", text);
}
