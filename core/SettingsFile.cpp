/*
 * Moves the settings between their globals and one packed record on disk, and adjusts them at
 * start-up. Reading checks all the check words before any setting is copied; writing goes the
 * other way and demands that the words held in memory are still right. Those words start as zero,
 * so a valid read or SetDefaultSettings has to come before the first write. Two tables of offsets
 * drive both directions, and compile-time checks tie them to the file's size. The process is also
 * bound to one processor here, unless a switch forbids it.
 */
#include "core/SettingsFile.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/ZoomModes.h"
#include "platform/posix/Files.h"
#include "platform/posix/System.h"
#include "services/Shell.h"

// Integers are copied to and from the file as raw bytes, with no swapping, so the machine's byte
// order has to be the file's.
static_assert(std::endian::native == std::endian::little, "the settings file is little-endian");

int32_t PossessionView, UnitIconMode, PlaceNameView, FormationHilightView, GridView, MovementPathView,
    ThreeWayViewSetting, ZoomMode, SupplyView, WeatherView, MusicMode, SoundEffectsState, FigureBasesMode,
    AirfieldView, PortView, ObjectiveView, UnitVisibilityView, TextContrast, StandardRules;
uint32_t ReservedSetting;
uint8_t WindowPlacement[44];
uint32_t GameOptionFlags[GameOptionCount];
uint32_t POIntelligence, POCheatLevel;
char LastFileFolder[261];
int32_t SettingsLoaded;
uint32_t SettingsCheckWords[27];
// The order is that of check0 to check26. Changing a number makes every settings file written
// before it unreadable.
const uint32_t SettingsCheckValues[27] = {15,   1023, 0,     78,    220,  9,      7,     8,       1024,
                                          999,  16301, 90,   1631,  20202, 18,    0,       7777,  99999,
                                          5,    0,     100,  150201, 3,    1010101, 101,   32000, 15000};

namespace {

#pragma pack(push, 1)
// Check words and settings alternate, though some check words cover several settings. Packing
// matters at the end: the 261-byte folder starts at 288, so check25 falls on the odd offset 549.
// With normal alignment it would move to 552 and the record would grow from 557 to 560 bytes.
struct SettingsRecord {
    uint32_t check0;
    int32_t possessionView;
    uint32_t check1;
    int32_t unitIconMode;
    uint32_t check2;
    int32_t placeNameView;
    uint32_t check3;
    uint8_t windowPlacement[44];
    uint32_t check4;
    int32_t formationHilightView;
    uint32_t check5;
    int32_t gridView;
    uint32_t check6;
    int32_t movementPathView;
    uint32_t check7;
    int32_t threeWayViewSetting;
    uint32_t check8;
    int32_t zoomMode;
    uint32_t check9;
    int32_t supplyView;
    uint32_t check10;
    int32_t weatherView;
    uint32_t check11;
    uint32_t reserved;
    uint32_t check12;
    int32_t musicMode;
    uint32_t check13;
    int32_t soundEffectsState;
    uint32_t check14;
    int32_t figureBasesMode;
    uint32_t check15;
    int32_t airfieldView;
    uint32_t check16;
    int32_t portView;
    uint32_t check17;
    int32_t objectiveView;
    uint32_t check18;
    int32_t unitVisibilityView;
    uint32_t check19;
    uint32_t gameOptionFlags[13];
    uint32_t check20;
    uint32_t poIntelligence;
    uint32_t poCheatLevel;
    uint32_t check21;
    int32_t noIntro;
    uint32_t check22;
    int32_t textContrast;
    uint32_t check23;
    int32_t standardRules;
    uint32_t check24;
    char lastFileFolder[261];
    uint32_t check25;
    uint32_t check26;
};
#pragma pack(pop)

// These pin the file layout, so that an inserted or resized member stops the build instead of
// shifting what old files mean. For example, windowPlacement follows four check words and three
// settings of 4 bytes each: 7 * 4 = 28.
static_assert(sizeof(SettingsRecord) == SettingsFileBytes);
static_assert(offsetof(SettingsRecord, windowPlacement) == 28);
static_assert(offsetof(SettingsRecord, check4) == 72);
static_assert(offsetof(SettingsRecord, reserved) == 132);
static_assert(offsetof(SettingsRecord, musicMode) == 140);
static_assert(offsetof(SettingsRecord, unitVisibilityView) == 188);
static_assert(offsetof(SettingsRecord, gameOptionFlags) == 196);
static_assert(offsetof(SettingsRecord, check20) == 248);
static_assert(offsetof(SettingsRecord, poIntelligence) == 252);
static_assert(offsetof(SettingsRecord, noIntro) == 264);
static_assert(offsetof(SettingsRecord, standardRules) == 280);
static_assert(offsetof(SettingsRecord, lastFileFolder) == 288);
static_assert(offsetof(SettingsRecord, check25) == 549);
static_assert(offsetof(SettingsRecord, check26) == 553);

// The record described once: where each check word and each setting stands in the file and
// which global holds it. The reader and the writer both walk these tables.
const size_t CheckWordOffsets[27] = {
    offsetof(SettingsRecord, check0),  offsetof(SettingsRecord, check1),  offsetof(SettingsRecord, check2),
    offsetof(SettingsRecord, check3),  offsetof(SettingsRecord, check4),  offsetof(SettingsRecord, check5),
    offsetof(SettingsRecord, check6),  offsetof(SettingsRecord, check7),  offsetof(SettingsRecord, check8),
    offsetof(SettingsRecord, check9),  offsetof(SettingsRecord, check10), offsetof(SettingsRecord, check11),
    offsetof(SettingsRecord, check12), offsetof(SettingsRecord, check13), offsetof(SettingsRecord, check14),
    offsetof(SettingsRecord, check15), offsetof(SettingsRecord, check16), offsetof(SettingsRecord, check17),
    offsetof(SettingsRecord, check18), offsetof(SettingsRecord, check19), offsetof(SettingsRecord, check20),
    offsetof(SettingsRecord, check21), offsetof(SettingsRecord, check22), offsetof(SettingsRecord, check23),
    offsetof(SettingsRecord, check24), offsetof(SettingsRecord, check25), offsetof(SettingsRecord, check26)};

// One copy job: where the setting stands in the record, how many bytes it has, and the global on
// the other side.
struct SettingsField {
    size_t offset;
    size_t size;
    void* global;
};
// The size comes from the record's member, not from the global. Both must be equally large, or the
// copy in the reader would run past the global.
#define VD_FIELD(member, global) {offsetof(SettingsRecord, member), sizeof(SettingsRecord::member), &(global)}
constexpr SettingsField SettingsFields[] = {
    VD_FIELD(possessionView, PossessionView),
    VD_FIELD(unitIconMode, UnitIconMode),
    VD_FIELD(placeNameView, PlaceNameView),
    VD_FIELD(windowPlacement, WindowPlacement),
    VD_FIELD(formationHilightView, FormationHilightView),
    VD_FIELD(gridView, GridView),
    VD_FIELD(movementPathView, MovementPathView),
    VD_FIELD(threeWayViewSetting, ThreeWayViewSetting),
    VD_FIELD(zoomMode, ZoomMode),
    VD_FIELD(supplyView, SupplyView),
    VD_FIELD(weatherView, WeatherView),
    VD_FIELD(reserved, ReservedSetting),
    VD_FIELD(musicMode, MusicMode),
    VD_FIELD(soundEffectsState, SoundEffectsState),
    VD_FIELD(figureBasesMode, FigureBasesMode),
    VD_FIELD(airfieldView, AirfieldView),
    VD_FIELD(portView, PortView),
    VD_FIELD(objectiveView, ObjectiveView),
    VD_FIELD(unitVisibilityView, UnitVisibilityView),
    VD_FIELD(gameOptionFlags, GameOptionFlags),
    VD_FIELD(poIntelligence, POIntelligence),
    VD_FIELD(poCheatLevel, POCheatLevel),
    VD_FIELD(noIntro, NoIntroSwitch),
    VD_FIELD(textContrast, TextContrast),
    VD_FIELD(standardRules, StandardRules),
    VD_FIELD(lastFileFolder, LastFileFolder),
};
#undef VD_FIELD
// Every byte of the record is a check word or a setting.
constexpr size_t SettingsFieldBytes() {
    // Worked out at compile time: 23 single words, 13 option flags, 44 placement bytes and 261
    // folder bytes make 92 + 52 + 44 + 261 = 449.
    size_t n = 0;
    for (const SettingsField& f : SettingsFields) n += f.size;
    return n;
}
// 108 bytes of check words and 449 of settings give 557. A member missing from the table breaks
// the sum; two members of equal size with swapped globals do not.
static_assert(27 * 4 + SettingsFieldBytes() == SettingsFileBytes);

}  // namespace

std::string SettingsFilePath() { return DataFolder + "/qen.cfg"; }

bool ReadSettingsFile() {
    SettingsLoaded = 0;
    platform::File f = platform::Open(SettingsFilePath(), platform::OpenMode::Read);
    if (!f.Valid()) return false;
    SettingsRecord r;
    // A short read is not handled here: the smaller count makes ReadSettingsBytes refuse the
    // record.
    const size_t got = f.Read(&r, sizeof r);
    return ReadSettingsBytes(reinterpret_cast<const uint8_t*>(&r), got);
}

// Succeeds as a whole or not at all. On failure the settings and the check words in memory keep
// their values, and only SettingsLoaded drops to 0.
bool ReadSettingsBytes(const uint8_t* data, size_t size) {
    SettingsLoaded = 0;
    // Read into a staging record: a rejected file changes none of the settings.
    SettingsRecord r;
    if (size < sizeof r) return false;
    std::memcpy(&r, data, sizeof r);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    uint32_t words[27];
    // Copied bytewise because the last two check words are not aligned to 4 bytes.
    for (int i = 0; i < 27; ++i) std::memcpy(&words[i], bytes + CheckWordOffsets[i], 4);
    // One differing word rejects the whole file, wherever it stands.
    if (std::memcmp(words, SettingsCheckValues, sizeof words) != 0) return false;

    for (const SettingsField& f : SettingsFields) std::memcpy(f.global, bytes + f.offset, f.size);
    LastFileFolder[sizeof LastFileFolder - 1] = 0;  // a stored folder may lack its terminator
    // Taking over the verified words is what lets WriteSettingsFile pass its own check later.
    std::memcpy(SettingsCheckWords, words, sizeof words);
    SettingsLoaded = 1;
    return true;
}

// WindowPlacement and LastFileFolder are not touched and keep what they hold.
void SetDefaultSettings() {
    PossessionView = 2;
    UnitIconMode = 1;
    PlaceNameView = 1;
    FormationHilightView = 1;
    GridView = 0;
    MovementPathView = 1;
    ThreeWayViewSetting = 0;
    ZoomMode = ZoomLarge2d;
    SupplyView = 1;
    WeatherView = 0;
    ReservedSetting = 0;
    MusicMode = 0;
    SoundEffectsState = 3;
    FigureBasesMode = 2;
    AirfieldView = 1;
    PortView = 1;
    ObjectiveView = 1;
    UnitVisibilityView = 1;
    // In the order of GameOption: entries 6, 9, 10 and 12 start off, the others on.
    const uint32_t flags[13] = {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 0};
    std::memcpy(GameOptionFlags, flags, sizeof flags);
    POIntelligence = 2;
    POCheatLevel = 2;
    NoIntroSwitch = 0;
    TextContrast = 0;
    StandardRules = 0;
    // The correct check words make these defaults writable, although SettingsLoaded stays 0
    // because they came from no file.
    std::memcpy(SettingsCheckWords, SettingsCheckValues, sizeof SettingsCheckWords);
    SettingsLoaded = 0;
}

// Returns false without touching the file when the window's placement can't be had or a check word
// in memory has changed.
bool WriteSettingsFile() {
    // Filled in a local first, so a refused write leaves WindowPlacement as it was.
    uint8_t placement[44] = {};
    placement[0] = 44;  // the structure's length field comes first
    if (!ShellServices().GetMainWindowPlacement(placement)) return false;
    if (std::memcmp(SettingsCheckWords, SettingsCheckValues, sizeof SettingsCheckWords) != 0) return false;
    std::memcpy(WindowPlacement, placement, 44);

    SettingsRecord r;
    auto* bytes = reinterpret_cast<uint8_t*>(&r);
    // The record starts uninitialised; the check words and the fields together cover all its 557
    // bytes, so no stray memory reaches the file.
    for (int i = 0; i < 27; ++i) std::memcpy(bytes + CheckWordOffsets[i], &SettingsCheckWords[i], 4);
    for (const SettingsField& f : SettingsFields) std::memcpy(bytes + f.offset, f.global, f.size);
    r.lastFileFolder[sizeof r.lastFileFolder - 1] = 0;
    // Written beside the old file and renamed into place: a failed write keeps the old settings.
    return platform::WriteFileAtomically(SettingsFilePath(), &r, sizeof r);
}

// To be called after the read, since a valid file overwrites NoIntroSwitch; the caller therefore
// passes the start-up switch separately. The defaults come first here for the same reason: they
// set NoIntroSwitch to 0, which would undo the line after them.
void ApplySettingsAtStartup(bool readOk, bool noIntroSwitchOn) {
    if (!readOk) SetDefaultSettings();
    if (noIntroSwitchOn) NoIntroSwitch = 1;
    if (MusicMode == 5) MusicMode = 4;
    // A device missing on the last run must not leave the effects neither on nor off.
    if (SoundEffectsState == 5) SoundEffectsState = 4;
    // The word is still stored in the file, but its value never lasts beyond start-up.
    ThreeWayViewSetting = 0;
}

// Depends on MultiCpuSwitch, so the start-up options have to be read before this.
void PinToFirstCpu() {
    if (MultiCpuSwitch) return;
    platform::File f = platform::Open(DataFolder + "/affinity.txt", platform::OpenMode::Write);
    uint64_t mask = 0;
    if (!platform::GetProcessAffinity(mask)) {
        // The reason is composed as the system gives it but goes nowhere.
        char text[256];
        int code = platform::LastErrorCode();
        FormatClipped(text, sizeof text, "failed with error %d: %s", code, platform::ErrorText(code).c_str());
        return;
    }
    // Bit 0 stands for the first processor, so a mask of 1 means the process is already bound and
    // nothing is logged. With four processors the mask is 15, which is logged before the change.
    if (mask == 1) return;
    char line[64];
    std::snprintf(line, sizeof line, "Starting Affinity : %llu\n", static_cast<unsigned long long>(mask));
    f.WriteText(line);
    platform::SetProcessAffinity(1);
    // Asks the system again instead of assuming that the request took effect.
    platform::GetProcessAffinity(mask);
    std::snprintf(line, sizeof line, "Ending Affinity : %llu\n", static_cast<unsigned long long>(mask));
    f.WriteText(line);
}
