#include "core/SettingsFile.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/StartupSwitches.h"
#include "platform/posix/Files.h"
#include "platform/posix/System.h"
#include "services/Shell.h"

static_assert(std::endian::native == std::endian::little, "the settings file is little-endian");

int32_t PossessionView, UnitIconMode, PlaceNameView, FormationHilightView, GridView, MovementPathView,
    ThreeWayViewSetting, ZoomMode, SupplyView, WeatherView, MusicMode, SoundEffectsState, FigureBasesMode,
    AirfieldView, PortView, ObjectiveView, UnitVisibilityView, TextContrast, StandardRules;
uint32_t ReservedSetting;
uint8_t WindowPlacement[44];
uint32_t GameOptionFlags[13];
uint32_t POIntelligence, POCheatLevel;
char LastFileFolder[261];
int32_t SettingsLoaded;
uint32_t SettingsCheckWords[27];
const uint32_t SettingsCheckValues[27] = {15,   1023, 0,     78,    220,  9,      7,     8,       1024,
                                          999,  16301, 90,   1631,  20202, 18,    0,       7777,  99999,
                                          5,    0,     100,  150201, 3,    1010101, 101,   32000, 15000};

namespace {

#pragma pack(push, 1)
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

void GetCheckWords(const SettingsRecord& r, uint32_t out[27]) {
    const uint32_t words[27] = {r.check0,  r.check1,  r.check2,  r.check3,  r.check4,  r.check5,  r.check6,
                                r.check7,  r.check8,  r.check9,  r.check10, r.check11, r.check12, r.check13,
                                r.check14, r.check15, r.check16, r.check17, r.check18, r.check19, r.check20,
                                r.check21, r.check22, r.check23, r.check24, r.check25, r.check26};
    std::memcpy(out, words, sizeof words);
}

void SetCheckWords(SettingsRecord& r, const uint32_t w[27]) {
    uint32_t* fields[27] = {&r.check0,  &r.check1,  &r.check2,  &r.check3,  &r.check4,  &r.check5,  &r.check6,
                            &r.check7,  &r.check8,  &r.check9,  &r.check10, &r.check11, &r.check12, &r.check13,
                            &r.check14, &r.check15, &r.check16, &r.check17, &r.check18, &r.check19, &r.check20,
                            &r.check21, &r.check22, &r.check23, &r.check24, &r.check25, &r.check26};
    for (int i = 0; i < 27; ++i) std::memcpy(fields[i], &w[i], 4);
}

std::string SettingsPath() { return DataFolder + "/qen.cfg"; }

}  // namespace

bool ReadSettingsFile() {
    SettingsLoaded = 0;
    platform::File f = platform::Open(SettingsPath(), platform::OpenMode::Read);
    if (!f.Valid()) return false;
    // Read into a staging record: a rejected file changes none of the settings.
    SettingsRecord r;
    if (f.Read(&r, sizeof r) != sizeof r) return false;
    uint32_t words[27];
    GetCheckWords(r, words);
    if (std::memcmp(words, SettingsCheckValues, sizeof words) != 0) return false;

    PossessionView = r.possessionView;
    UnitIconMode = r.unitIconMode;
    PlaceNameView = r.placeNameView;
    std::memcpy(WindowPlacement, r.windowPlacement, 44);
    FormationHilightView = r.formationHilightView;
    GridView = r.gridView;
    MovementPathView = r.movementPathView;
    ThreeWayViewSetting = r.threeWayViewSetting;
    ZoomMode = r.zoomMode;
    SupplyView = r.supplyView;
    WeatherView = r.weatherView;
    ReservedSetting = r.reserved;
    MusicMode = r.musicMode;
    SoundEffectsState = r.soundEffectsState;
    FigureBasesMode = r.figureBasesMode;
    AirfieldView = r.airfieldView;
    PortView = r.portView;
    ObjectiveView = r.objectiveView;
    UnitVisibilityView = r.unitVisibilityView;
    std::memcpy(GameOptionFlags, r.gameOptionFlags, sizeof GameOptionFlags);
    POIntelligence = r.poIntelligence;
    POCheatLevel = r.poCheatLevel;
    NoIntroSwitch = r.noIntro;
    TextContrast = r.textContrast;
    StandardRules = r.standardRules;
    std::memcpy(LastFileFolder, r.lastFileFolder, sizeof LastFileFolder);
    LastFileFolder[sizeof LastFileFolder - 1] = 0;  // a stored folder may lack its terminator
    std::memcpy(SettingsCheckWords, words, sizeof words);
    SettingsLoaded = 1;
    return true;
}

void SetDefaultSettings() {
    PossessionView = 2;
    UnitIconMode = 1;
    PlaceNameView = 1;
    FormationHilightView = 1;
    GridView = 0;
    MovementPathView = 1;
    ThreeWayViewSetting = 0;
    ZoomMode = 0;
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
    const uint32_t flags[13] = {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 0};
    std::memcpy(GameOptionFlags, flags, sizeof flags);
    POIntelligence = 2;
    POCheatLevel = 2;
    NoIntroSwitch = 0;
    TextContrast = 0;
    StandardRules = 0;
    std::memcpy(SettingsCheckWords, SettingsCheckValues, sizeof SettingsCheckWords);
    SettingsLoaded = 0;
}

bool WriteSettingsFile() {
    uint8_t placement[44] = {};
    placement[0] = 44;  // the structure's length field comes first
    if (!ShellServices().GetMainWindowPlacement(placement)) return false;
    if (std::memcmp(SettingsCheckWords, SettingsCheckValues, sizeof SettingsCheckWords) != 0) return false;
    std::memcpy(WindowPlacement, placement, 44);

    SettingsRecord r;
    std::memset(&r, 0, sizeof r);
    SetCheckWords(r, SettingsCheckWords);
    r.possessionView = PossessionView;
    r.unitIconMode = UnitIconMode;
    r.placeNameView = PlaceNameView;
    std::memcpy(r.windowPlacement, WindowPlacement, 44);
    r.formationHilightView = FormationHilightView;
    r.gridView = GridView;
    r.movementPathView = MovementPathView;
    r.threeWayViewSetting = ThreeWayViewSetting;
    r.zoomMode = ZoomMode;
    r.supplyView = SupplyView;
    r.weatherView = WeatherView;
    r.reserved = ReservedSetting;
    r.musicMode = MusicMode;
    r.soundEffectsState = SoundEffectsState;
    r.figureBasesMode = FigureBasesMode;
    r.airfieldView = AirfieldView;
    r.portView = PortView;
    r.objectiveView = ObjectiveView;
    r.unitVisibilityView = UnitVisibilityView;
    std::memcpy(r.gameOptionFlags, GameOptionFlags, sizeof GameOptionFlags);
    r.poIntelligence = POIntelligence;
    r.poCheatLevel = POCheatLevel;
    r.noIntro = NoIntroSwitch;
    r.textContrast = TextContrast;
    r.standardRules = StandardRules;
    std::memcpy(r.lastFileFolder, LastFileFolder, sizeof r.lastFileFolder);
    r.lastFileFolder[sizeof r.lastFileFolder - 1] = 0;
    // Written beside the old file and renamed into place: a failed write keeps the old settings.
    return platform::WriteFileAtomically(SettingsPath(), &r, sizeof r);
}

void ApplySettingsAtStartup(bool readOk, bool noIntroSwitchOn) {
    if (!readOk) SetDefaultSettings();
    if (noIntroSwitchOn) NoIntroSwitch = 1;
    if (MusicMode == 5) MusicMode = 4;
    ThreeWayViewSetting = 0;
}

void PinToFirstCpu() {
    if (MultiCpuSwitch) return;
    platform::File f = platform::Open(DataFolder + "/affinity.txt", platform::OpenMode::Write);
    uint64_t mask = 0;
    if (!platform::GetProcessAffinity(mask)) {
        // The reason is composed as the system gives it but goes nowhere.
        char text[256];
        int code = platform::LastErrorCode();
        std::snprintf(text, sizeof text, "failed with error %d: %s", code, platform::ErrorText(code).c_str());
        return;
    }
    if (mask == 1) return;
    char line[64];
    std::snprintf(line, sizeof line, "Starting Affinity : %llu\n", static_cast<unsigned long long>(mask));
    f.WriteText(line);
    platform::SetProcessAffinity(1);
    platform::GetProcessAffinity(mask);
    std::snprintf(line, sizeof line, "Ending Affinity : %llu\n", static_cast<unsigned long long>(mask));
    f.WriteText(line);
}
