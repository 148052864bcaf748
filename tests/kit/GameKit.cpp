/*
 * Builds the small, known world the engine's tests run in. ResetGameState puts the engine's global
 * tables back to a fixed start and installs the kit's own equipment; a map then comes from
 * LoadMapArt or LoadRandomMap, and AddUnit fills one unit record from a line of key=value words.
 * ScriptedDice and TranslatedTexts change global state for as long as they live and put it in
 * order in their destructors. The helpers work on the engine's global tables, so reset first, then
 * load the map, then place units. Bad test input is recorded as a test failure and does not stop
 * the program.
 */
#include "tests/kit/GameKit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "engine/editing/MapEdits.h"
#include "state/MapLookups.h"
#include "state/MapReset.h"
#include "state/PathSteps.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioContext.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/TheaterOptions.h"
#include "state/UndoSnapshot.h"
#include "state/UnitLoad.h"
#include "state/UnitMarkedHexes.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// One row of the kit. The rows below are filled by position, so a field added or moved here must
// be added or moved in each row as well. The key is the word AddUnit looks for in a unit
// description, while the name is the text that goes into the text table.
struct KitEquipment {
    const char* key;
    const char* name;
    uint32_t flags1;
    uint32_t flags2;
    int32_t equip1, at, ap, aa, df, artyRange, earlyRange, samRange, nuke, shellWeight, armour;
};

// Our own equipment, with numbers picked to make the rules easy to follow by hand.
const KitEquipment kKit[KitItemCount] = {
    {"", "Kit equipment", EqCategory, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"rifles", "Rifle section", EqSlow | EqActiveDefender, 0, 1, 2, 12, 0, 6, 0, 6, 0, 0, 0, 0},
    {"mortars", "Field mortar", EqNeedsTransport | EqRangedFire, 0, 2, 0, 30, 0, 2, 20, 2, 0, 0, 40, 0},
    {"trucks", "Cargo lorry", EqTransport | EqMotorized, 0, 3, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},
    {"tanks", "Battle tank", EqArmoured | EqMotorized | EqActiveDefender, Eq2ArmourLayoutA, 4, 60, 20, 0, 20, 0, 40,
     0, 0, 0, 80},
    {"fighters", "Jet interceptor", EqLowAircraft | EqActiveDefender | EqAllWeather | EqRangedFire, 0, 257, 0, 8, 40,
     4, 300, 4, 0, 0, 0, 0},
    {"boats", "Patrol boat", 1u << 14, 0, 6, 0, 10, 4, 10, 0, 10, 0, 0, 0, 0},
    {"sappers", "Sapper team", EqEngineering | EqSlow, 0, 7, 1, 6, 0, 4, 0, 4, 0, 0, 0, 0},
    {"trackgang", "Track gang", EqSlow, Eq2RailRepair, 8, 0, 2, 0, 2, 0, 2, 0, 0, 0, 0},
    {"horses", "Draft team", EqTransport | EqHorse, 0, 9, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},
    {"bridging", "Bridging set", EqMajorFording | EqNeedsTransport, 0, 10, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},
    {"police", "Traffic post", EqSlow, 1u << 17, 11, 0, 2, 0, 2, 0, 2, 0, 0, 0, 0},
    {"fortressguns", "Fortress gun", EqImmobile | EqRangedFire, 0, 12, 10, 50, 0, 8, 40, 8, 0, 0, 120, 0},
    {"flak", "Flak battery", EqNeedsTransport | EqHighAltitudeAntiAir, 0, 13, 0, 4, 30, 3, 0, 3, 20, 0, 0, 0},
    {"bombers", "Medium bomber", EqHighAircraft | EqRangedFire, 0, 14, 0, 60, 2, 2, 500, 2, 0, 0, 0, 0},
    {"carriers", "Armoured carrier", EqArmoured | EqMotorized | EqTransport, Eq2Transport, 15, 4, 6, 0, 8, 0, 12, 0, 0,
     0, 20},
    {"atomics", "Atomic shell", EqNeedsTransport | EqRangedFire, Eq2Nuclear, 16, 0, 90, 0, 1, 60, 1, 0, 500, 200, 0},
    {"scouts", "Scout car", EqRecon | EqMotorized, 0, 17, 2, 4, 0, 3, 0, 3, 0, 0, 0, 0},
    {"helicopters", "Lift helicopter", EqHelicopter | EqTransport, 1u << 19, 18, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0},
    {"flightdecks", "Flight deck ship", EqCarrier | (1u << 16), 0, 19, 0, 10, 10, 40, 0, 40, 0, 0, 0, 0},
    {"riverboats", "River gunboat", EqRiverine, 0, 20, 2, 8, 2, 6, 0, 6, 0, 0, 0, 0},
    {"mechinf", "Mechanised rifles", EqSlow | EqActiveDefender, Eq2Transport | Eq2Agile, 21, 2, 10, 0, 5, 0, 5, 0, 0,
     0, 0},
    {"ifv", "Fighting vehicle", EqArmoured | EqMotorized | EqTransport | EqActiveDefender, Eq2Transport, 22, 20, 12, 0,
     10, 0, 20, 0, 0, 0, 30},
};

// Turns one map character into a terrain layer. A character that stands for a hex flag answers -1
// and sets flag; '.' answers -1 with no flag, and an unknown character answers -2 so that the
// caller can tell a typing slip from an empty hex. Case matters: 'r' is a ruin and 'R' a dense
// ruin.
int LayerOfArt(char c, uint8_t& flag) {
    // Cleared on each call because LoadMapArt ors the flag into the hex whatever the answer was.
    flag = 0;
    switch (c) {
    case '.': return -1;
    case 'a': return LayerArid;
    case 's': return LayerSand;
    case 'd': return LayerDunes;
    case 'b': return LayerBadlands;
    case 'h': return LayerHills;
    case 'm': return LayerMountains;
    case 'A': return LayerAlpine;
    case 'M': return LayerMarsh;
    case 'F': return LayerFloodedMarsh;
    case 'w': return LayerShallowWater;
    case 'W': return LayerDeepWater;
    case 'c': return LayerCropland;
    case 'g': return LayerBocage;
    case 'u': return LayerUrban;
    case 'U': return LayerDenseUrban;
    case 'r': return LayerUrbanRuin;
    case 'R': return LayerDenseUrbanRuin;
    case 'k': return LayerRocky;
    case 'e': return LayerEscarpment;
    case 'E': return LayerMajorEscarpment;
    case 'v': return LayerWadi;
    case '~': return LayerRiver;
    case 'S': return LayerSuperRiver;
    case 'n': return LayerCanal;
    case 'N': return LayerSuezCanal;
    case 'T': return LayerEvergreenForest;
    case 'f': return LayerForest;
    case 'l': return LayerLightWoods;
    case 'j': return LayerJungle;
    case 'X': return LayerFortified;
    case '=': return LayerRoad;
    case 'I': return LayerImprovedRoad;
    case '#': return LayerRail;
    case '%': return LayerBrokenRail;
    case '@': flag = HexAirfield; return -1;
    case 'p': flag = HexAnchorage; return -1;
    case '^': flag = HexPeak; return -1;
    case 'x': flag = HexNonPlayable; return -1;
    default: return -2;
    }
}

// Accepts a text only if the whole of it is a decimal number: "12" passes, while "12x" and the
// empty text fail. A minus sign is read too, so callers that need a range check it themselves. A
// failed parse may still have written to out.
bool ParseInt(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    // The end pointer stands on the closing zero only when strtoll used up every character.
    return end && *end == 0;
}

}  // namespace

// Row 0, the category, has an empty key, so it answers the same as an item outside the kit.
const char* KitItemKey(KitItem item) { return item < KitItemCount ? kKit[item].key : ""; }

// Writes the kit over the whole equipment table. The table is zeroed first, so records past the
// kit hold no values. An item's index is the same in the enum, in kKit and in the table, which is
// what lets AddUnit store the row number as the unit's item.
void InstallKitEquipment() {
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    for (uint32_t i = 0; i < KitItemCount; ++i) {
        const KitEquipment& k = kKit[i];
        // A record holds no text of its own: the name goes into a slot of the text table and NAME
        // keeps that slot's number, so item 3 has its name in slot KitNameSlot + 3.
        std::snprintf(TextTable[KitNameSlot + i], TextSlotBytes, "%s", k.name);
        EquipmentRecord& e = EquipmentTable[i];
        e.NAME = KitNameSlot + i;
        e.COUNTRY = 0;
        e.EQUIP1 = k.equip1;
        e.Flags1 = k.flags1;
        e.Flags2 = k.flags2;
        e.AT = k.at;
        e.AP = k.ap;
        e.AA = k.aa;
        e.DF = k.df;
        e.ARTY_RNG = k.artyRange;
        e.EARLY_RNG = k.earlyRange;
        e.SAM_RNG = k.samRange;
        e.NUKE = k.nuke;
        e.SHELL_W = k.shellWeight;
        e.ARMOR = k.armour;
    }
}

// Gives back the state a test may count on, whatever ran before it. Tables are zeroed first and
// then given the values for which zero would be wrong, so within each table the memset has to stay
// ahead of the loop. Global state that a test can change and that is missing here leaks into the
// next test.
void ResetGameState() {
    AppMode = ModeGame;
    StandardRules = 0;
    std::memset(GameOptionFlags, 0, sizeof GameOptionFlags);
    POIntelligence = 0;
    POCheatLevel = 0;
    ZoomMode = 0;
    ComputerPlayerSetting = 2;
    GameTypeLetter = 'x';
    ClearScriptedDraws();
    // The same value at each reset, so that a test's random numbers do not hang on the tests that
    // ran before it.
    RandomState = 1;

    std::memset(UnitTable, 0, sizeof UnitTable);
    // Zero is a real unit number and (0, 0) a real hex, so an empty record must say NoUnit and
    // NoHex outright. A unit without a parent names itself. AddUnit sets the same values again for
    // the record it fills; keep the two in step.
    for (uint32_t i = 0; i < NoUnit; ++i) {
        UnitRecord& u = UnitTable[i];
        u.X = u.Y = NoHex;
        u.GOINGTOX = u.GOINGTOY = NoHex;
        u.NextInStack = NoUnit;
        u.NextInCycle = NoUnit;
        u.PARENT = i;
        u.EMPHASIS = 1;
        u.PROFICIENCY = u.READINESS = u.SUPPLY = 100;
    }
    ClearMap();

    std::memset(FormationTable, 0, sizeof FormationTable);
    for (FormationRecord& f : FormationTable) {
        // A zero here would list unit 0 as a member of every formation.
        for (uint32_t& entry : f.units) entry = NoUnit;
        f.proficiency = f.supply = 100;
        f.activationState = 1;
        f.orders = OrdersAttack;
        f.lossEmphasis = 1;
        for (ObjectiveTrack& t : f.tracks)
            for (ObjectivePoint& p : t.points) p = {NoHex, NoHex, 0};
    }
    std::memset(ForceRecords, 0, sizeof ForceRecords);
    std::snprintf(ForceRecords[0].name, sizeof ForceRecords[0].name, "Blue Force");
    std::snprintf(ForceRecords[1].name, sizeof ForceRecords[1].name, "Red Force");
    for (ForceRecord& f : ForceRecords) f.proficiency = f.supplyLevel = 100;
    ObjectiveTrackInUse[0] = ObjectiveTrackInUse[1] = 0;
    OrderOfBattleResetDone = 0;
    PendingUnit = NoUnit;
    PendingFormation = NoFormation;
    ForceEditorPanelKind = PanelSystems;
    ListTop = EquipmentListTop = FormationListTop = 0;
    std::memset(&UnitCopyBuffer, 0, sizeof UnitCopyBuffer);
    UnitCopyBufferFull = 0;
    std::memset(EquipmentCopyBuffer, 0, sizeof EquipmentCopyBuffer);
    EquipmentCopyBufferFull = 0;
    CutFormationSlot = NoFormation;
    CutFormationUnitCount = 0;
    PreviousAppMode = ModeGame;
    DeploymentMode = 0;
    CropCirclesMode = 0;
    // The scenario editor's palette, tools and clicks.
    SelectedTerrainTile = 0;
    ExtendedPaletteFlag = 0;
    EditorTool = ToolPoint;
    PaletteFirstTile = 0;
    EditorClickedHex = EditorPreviousHex = MapHex{};

    ResetCalendar();
    Environment = {4, 0, 1, 5, 999, 999};
    ForgetWeatherZoneEdges();
    for (ZoneWeatherState& z : ZoneWeather) z = {1, 5, 0};
    ClearWeatherFronts();
    for (int32_t& r : PreviousZoneRoll) r = 0;
    WeatherRestartFlag = 0;
    ResetScenarioValues();
    CurrentForce = 0;
    CurrentUnit = NoUnit;
    SelectedFormation = 0;
    MarkedHexX = MarkedHexY = NoHex;
    ClearUnitMarkedHexes();
    for (int f = 0; f < 2; ++f) RailTransportCapacity[f] = AirTransportCapacity[f] = SeaTransportCapacity[f] = {};
    std::memset(AirmobileLiftList, 0, sizeof AirmobileLiftList);
    AirmobileLiftCount = 0;
    for (uint32_t& owner : AirmobileLiftOwner) owner = NoUnit;

    std::memset(EventTable, 0, sizeof EventTable);
    for (auto& force : SupplyPointList)
        for (SupplyPoint& p : force) p = {999, 999, 0};
    std::memset(ReplacementPool, 0, sizeof ReplacementPool);
    ClearTheaterOptions();
    for (PathStep& s : PathStepList) s = {NoHex, NoHex, 0};
    PlaybackEventCount = 0;
    std::memset(PlaybackEvents, 0, sizeof PlaybackEvents);
    // An empty log still needs its end mark in the first entry; it is written after the memset,
    // which would wipe it.
    PlaybackEvents[0].Type = PlaybackEndOfLog;
    UndoSnapshotValid = 0;
    UnitEquipmentScroll = 0;
    UnitReportResult = 0;
    SymbolSheetCellWidth = SymbolSheetCellHeight = 0;

    // Installed again at each reset, which also undoes changes a test made to the kit's records or
    // names.
    InstallKitEquipment();
    // Core's dates, sitrep names and force phrases read this scenario.
    InstallScenarioContext();
}

// Reads the map as drawn: the row is y and the place in the row is x. {"..F", "@.."} gives a map
// of 3 by 2 hexes with flooded marsh at (2, 0) and an airfield at (0, 1), so MapMaxX is 2 and
// MapMaxY is 1. Rivers, roads and rails are put down as LayerWholeHex; their links to the
// neighbours come only when the test calls JoinMapFeatures.
void LoadMapArt(std::initializer_list<const char*> rows) {
    std::memset(MapGrid, 0, sizeof MapGrid);
    int32_t height = static_cast<int32_t>(rows.size()), width = -1, y = 0;
    for (const char* row : rows) {
        int32_t w = static_cast<int32_t>(std::strlen(row));
        // The first row finds width at -1 and is not compared. Rows of unequal length are
        // reported, but loading goes on and the map takes the width of the longest.
        if (width >= 0 && w != width) ADD_FAILURE() << "map art rows differ in length at row " << y;
        if (w > width) width = w;
        // The size is judged only after the rows are read, so these bounds are what keeps an
        // oversized drawing from writing past the grid.
        for (int32_t x = 0; x < w && x < MapGridSize && y < MapGridSize; ++x) {
            uint8_t flag;
            int layer = LayerOfArt(row[x], flag);
            if (layer == -2) ADD_FAILURE() << "unknown map character '" << row[x] << "' at " << x << "," << y;
            if (layer >= 0) Hex(x, y).TerrainLayers[layer] = LayerWholeHex;
            Hex(x, y).HexFlags |= flag;
        }
        ++y;
    }
    // Reached with width -1 and height 0 when no rows were given. MapMaxX and MapMaxY then keep
    // their former values, though the grid has been cleared already.
    if (width < 1 || height < 1 || width > MapGridSize || height > MapGridSize) {
        ADD_FAILURE() << "map art must be 1..300 hexes each way";
        return;
    }
    MapMaxX = width - 1;
    MapMaxY = height - 1;
}

// Sets one layer of one hex to the value as given, with no joining. The check is against the grid
// and not the loaded map, so a hex beyond MapMaxX or MapMaxY is accepted.
void AddLayer(int32_t x, int32_t y, int layer, uint8_t value) {
    if (!IsHexOnGrid(x, y) || layer < 0 || layer >= TerrainLayerCount) {
        ADD_FAILURE() << "AddLayer outside the grid or the layers";
        return;
    }
    Hex(x, y).TerrainLayers[layer] = value;
}

// Replaces the plain marks of the linear layers by the codes that say which neighbours each
// feature links to. Run it after the last feature is down, since a code is worked out from the map
// as it stands. The codes go in place: when a hex is reached, the columns before it hold theirs
// already. A layer that is zero stays zero.
void JoinMapFeatures() {
    static const int linear[] = {LayerWadi, LayerRiver, LayerSuperRiver, LayerCanal, LayerSuezCanal,
                                 LayerRoad, LayerImprovedRoad, LayerRail, LayerBrokenRail};
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y)
            for (int layer : linear)
                if (Hex(x, y).TerrainLayers[layer]) Hex(x, y).TerrainLayers[layer] = LinearFeatureLinkCode(x, y, layer);
}

// Makes a varied map that depends only on the seed and the size: patches of terrain first, then
// water and road lines wandering over them, then the links. It has a generator of its own and
// leaves RandomState alone. Any change to the number or order of the draws gives another map for
// the same seed, and so moves the results of tests that rest on one.
void LoadRandomMap(uint32_t seed, int32_t width, int32_t height) {
    if (width < 1 || height < 1 || width > MapGridSize || height > MapGridSize) {
        ADD_FAILURE() << "random map must be 1..300 hexes each way";
        return;
    }
    std::memset(MapGrid, 0, sizeof MapGrid);
    MapMaxX = width - 1;
    MapMaxY = height - 1;
    std::mt19937 rng(seed);
    // Answers 0 to n - 1, so n must be at least 1. The plain remainder gives the same numbers with
    // each standard library, which std::uniform_int_distribution does not promise.
    auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    // Patches: a terrain grown around a seed hex.
    static const int patchLayers[] = {LayerHills, LayerForest, LayerLightWoods, LayerMarsh, LayerMountains,
                                      LayerCropland, LayerUrban, LayerShallowWater, LayerDeepWater, LayerRocky,
                                      LayerJungle, LayerBocage};
    // A map of 40 by 40 hexes gets 1600 / 40 + 1 = 41 patches; the 1 gives even the smallest map a
    // patch.
    const int32_t patches = width * height / 40 + 1;
    for (int32_t p = 0; p < patches; ++p) {
        int layer = patchLayers[below(static_cast<int32_t>(sizeof patchLayers / sizeof patchLayers[0]))];
        // A patch takes 1 to 8 steps and may cover fewer hexes, because it can step back on itself
        // or lose a step at the map's edge. Patches may overlap, so a hex can carry several
        // terrains.
        int32_t x = below(width), y = below(height), size = 1 + below(8);
        for (int32_t k = 0; k < size; ++k) {
            Hex(x, y).TerrainLayers[layer] = LayerWholeHex;
            int32_t nx, ny;
            HexNeighbour(x, y, below(HexSideCount), nx, ny);
            if (IsHexOnMap(nx, ny)) x = nx, y = ny;
        }
    }
    // Linear features: walks that wander across the map.
    auto walk = [&](int layer, int32_t length) {
        int32_t x = below(width), y = below(height);
        int side = below(HexSideCount);
        for (int32_t k = 0; k < length; ++k) {
            HexRecord& h = Hex(x, y);
            // A line leaves no mark on a water hex but walks on through it, so it can take up
            // again on the far shore. This is why the patches must be laid before the walks.
            if (!h.TerrainLayers[LayerDeepWater] && !h.TerrainLayers[LayerShallowWater])
                h.TerrainLayers[layer] = LayerWholeHex;
            // One step in four turns by one side, either way. Adding HexSideCount - 1 is a turn
            // back by one that never goes below zero: from side 0 it leads to side 5.
            if (below(4) == 0) side = (side + (below(2) ? 1 : HexSideCount - 1)) % HexSideCount;
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            if (!IsHexOnMap(nx, ny)) {
                // At the map's edge the walk faces about and stays where it is. The pass still
                // counts towards length, so the loop ends even on a map of a single hex.
                side = (side + 3) % HexSideCount;
                continue;
            }
            x = nx;
            y = ny;
        }
    };
    // The number of lines grows with the map: 60 by 40 hexes give a span of 100, hence 2 + 1 = 3
    // rivers and 3 + 2 = 5 roads, each walking 100 steps.
    const int32_t span = width + height;
    for (int i = 0; i < 2 + span / 60; ++i) walk(LayerRiver, span);
    walk(LayerSuperRiver, span);
    for (int i = 0; i < 3 + span / 40; ++i) walk(LayerRoad, span);
    walk(LayerImprovedRoad, span);
    walk(LayerRail, span);
    JoinMapFeatures();
}

// Makes a unit from words such as "force=1 name=Alpha at=3,4 tanks=7/10" and answers its index, or
// NoUnit with a test failure. Words are split at blanks, so a name cannot hold one. Force and id
// are read in a first pass, because they choose the record the other words are written to; their
// place in the line does not matter. A failure in the later steps leaves the record partly filled.
uint32_t AddUnit(const std::string& desc) {
    std::istringstream words(desc);
    std::string word;
    int64_t force = 0, id = -1;
    std::vector<std::pair<std::string, std::string>> fields;
    while (words >> word) {
        size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0) {
            ADD_FAILURE() << "unit desc word without key=value: " << word;
            return NoUnit;
        }
        std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        if (key == "force") {
            if (!ParseInt(value, force) || force < 0 || force > 1) {
                ADD_FAILURE() << "bad force in unit desc: " << desc;
                return NoUnit;
            }
        } else if (key == "id") {
            // A negative id is refused here, which leaves -1 free to mean that none was given.
            if (!ParseInt(value, id) || id < 0 || id >= UnitCount) {
                ADD_FAILURE() << "bad id in unit desc: " << desc;
                return NoUnit;
            }
        } else {
            fields.emplace_back(key, value);
        }
    }
    if (id < 0) {
        // Takes the first record of the force's own block that is neither defined nor equipped, so
        // units described without an id fill the block in order.
        for (uint32_t i = static_cast<uint32_t>(force) * UnitsPerForce; i < static_cast<uint32_t>(force + 1) * UnitsPerForce; ++i)
            if (!IsUnitDefined(i) && !UnitHasEquipment(i, false)) {
                id = i;
                break;
            }
        if (id < 0) {
            ADD_FAILURE() << "no empty unit record left in force " << force;
            return NoUnit;
        }
    } else if (id / UnitsPerForce != force) {
        force = id / UnitsPerForce;  // an explicit index decides the force
    }
    uint32_t unit = static_cast<uint32_t>(id);
    UnitRecord& u = UnitTable[unit];
    // Wiping a unit that stands on the map would lose its place and its link to the next unit in
    // the stack. A record off the map may be written over by an explicit id.
    if (u.X != NoHex) {
        ADD_FAILURE() << "unit record " << unit << " stands on the map already: " << desc;
        return NoUnit;
    }
    // A fresh record, as the reset leaves it.
    std::memset(&u, 0, sizeof u);
    u.X = u.Y = u.GOINGTOX = u.GOINGTOY = NoHex;
    u.NextInStack = u.NextInCycle = NoUnit;
    u.PARENT = unit;
    u.EMPHASIS = 1;
    u.PROFICIENCY = u.READINESS = u.SUPPLY = 100;
    std::snprintf(u.NAME, sizeof u.NAME, "Unit %u", unit);
    int slot = 0;
    bool placed = false, statusGiven = false;
    int64_t atX = NoHex, atY = NoHex;
    int64_t formation = -1;
    for (const auto& field : fields) {
        const std::string& key = field.first;
        const std::string& value = field.second;
        int64_t n = 0;
        auto number = [&](int64_t& out) {
            if (ParseInt(value, out)) return true;
            ADD_FAILURE() << "bad number for " << key << " in unit desc: " << desc;
            return false;
        };
        if (key == "name") {
            std::snprintf(u.NAME, sizeof u.NAME, "%s", value.c_str());
        } else if (key == "at") {
            // Only noted here. The unit goes on the map after the last word, when its other fields
            // are filled in.
            size_t comma = value.find(',');
            if (comma == std::string::npos || !ParseInt(value.substr(0, comma), atX) ||
                !ParseInt(value.substr(comma + 1), atY)) {
                ADD_FAILURE() << "bad at=x,y in unit desc: " << desc;
                return NoUnit;
            }
            placed = true;
        } else if (key == "chars") {
            // Read in base 16, unlike the other numbers: chars=10 sets the value 16.
            u.CHARACTERISTICS = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 16));
        } else if (key == "type" || key == "size" || key == "status" || key == "prof" || key == "ready" ||
                   key == "supply" || key == "parent" || key == "emphasis" || key == "left" || key == "full" ||
                   key == "formation") {
            if (!number(n)) return NoUnit;
            if (key == "type") u.IconWord = static_cast<uint32_t>(n);
            if (key == "size") u.SIZE = static_cast<uint32_t>(n);
            if (key == "status") {
                u.STATUS = static_cast<uint32_t>(n);
                statusGiven = true;
            }
            if (key == "prof") u.PROFICIENCY = static_cast<int32_t>(n);
            if (key == "ready") u.READINESS = static_cast<int32_t>(n);
            if (key == "supply") u.SUPPLY = static_cast<int32_t>(n);
            if (key == "parent") u.PARENT = static_cast<uint32_t>(n);
            if (key == "emphasis") u.EMPHASIS = static_cast<uint32_t>(n);
            if (key == "left") u.MovementLeft = static_cast<int32_t>(n);
            if (key == "full") u.MovementFull = static_cast<int32_t>(n);
            if (key == "formation") formation = n;
        } else {
            // KitItemCount stands for "not found". The search begins at 1 because row 0 is the
            // category and has no key to ask for.
            uint32_t item = KitItemCount;
            for (uint32_t i = 1; i < KitItemCount; ++i)
                if (key == kKit[i].key) item = i;
            if (item == KitItemCount) {
                ADD_FAILURE() << "unknown key '" << key << "' in unit desc: " << desc;
                return NoUnit;
            }
            int64_t count = 0, max = 0;
            size_t slash = value.find('/');
            // One number serves as both count and maximum: tanks=10 stores 10 and 10, tanks=7/10
            // stores 7 and 10. The comma expression copies the count and then counts as true, so
            // that a count of 0 is not taken for a failed parse.
            bool ok = slash == std::string::npos ? ParseInt(value, count) && (max = count, true)
                                                 : ParseInt(value.substr(0, slash), count) &&
                                                       ParseInt(value.substr(slash + 1), max);
            if (!ok || count < 0 || max < 0 || slot >= UnitSlotCount) {
                ADD_FAILURE() << "bad item count or too many items in unit desc: " << desc;
                return NoUnit;
            }
            // Slots fill in the order of the words, and an item named twice takes two slots.
            u.EQUIPMENT[slot++] = {item, static_cast<uint32_t>(count), static_cast<uint32_t>(max)};
        }
    }
    // Settled before the unit is placed, so that it goes on its hex with its final status. A
    // status= word wins over both defaults.
    if (!statusGiven) u.STATUS = placed ? StatusMobile : StatusNotDeployed;
    if (placed && !PushUnitOnHex(unit, static_cast<int32_t>(atX), static_cast<int32_t>(atY))) {
        ADD_FAILURE() << "unit could not be placed at " << atX << "," << atY << ": " << desc;
        return NoUnit;
    }
    // The formation is looked up in the force worked out above, which an explicit id may have
    // changed. If joining fails, a placed unit stays on the map.
    if (formation >= 0 && !AssignUnitToFormation(static_cast<int>(force), unit, static_cast<uint32_t>(formation))) {
        ADD_FAILURE() << "unit could not join formation " << formation << ": " << desc;
        return NoUnit;
    }
    return unit;
}

// Drops draws still queued from before, so the script starts with the first value given here.
ScriptedDice::ScriptedDice(std::initializer_list<int32_t> values) {
    ClearScriptedDraws();
    Add(values);
}

// Values are not checked when queued, since the range is known only once the code under test asks
// for a draw; the destructor checks them.
void ScriptedDice::Add(std::initializer_list<int32_t> values) {
    QueueScriptedDraws(values.begin(), static_cast<int>(values.size()));
}

// Holds the test to its script: each value must have been used and must lie in the range it
// answered. A 7 queued for a draw of 1..6 fails here, as does a value nobody asked for. The
// clearing comes last because the checks and their messages read the draws first.
ScriptedDice::~ScriptedDice() {
    EXPECT_EQ(ScriptedDrawsLeft(), 0) << "scripted draws left unused; ranges asked: " << Ranges();
    const ScriptedDraw* taken = ScriptedDrawHistory();
    for (int i = 0; i < ScriptedDrawsTaken(); ++i)
        EXPECT_TRUE(taken[i].value >= taken[i].lo && taken[i].value <= taken[i].hi)
            << "scripted draw " << i << " answered " << taken[i].value << " to " << taken[i].lo << ".." << taken[i].hi;
    ClearScriptedDraws();
}

// The ranges asked so far, in order, such as "1..6 0..99": a failing test shows by them which
// draws the code really made.
std::string ScriptedDice::Ranges() const {
    std::string out;
    const ScriptedDraw* taken = ScriptedDrawHistory();
    for (int i = 0; i < ScriptedDrawsTaken(); ++i) {
        if (!out.empty()) out += ' ';
        out += std::to_string(taken[i].lo) + ".." + std::to_string(taken[i].hi);
    }
    return out;
}

void GameTest::SetUp() { ResetGameState(); }
// Draws left by a test that broke off must not answer the next one.
void GameTest::TearDown() { ClearScriptedDraws(); }

TranslatedTexts::TranslatedTexts(std::initializer_list<std::pair<int, const char*>> texts) {
    for (const auto& [id, text] : texts) {
        if (id < 0 || id >= LocalisedTextCount) {
            ADD_FAILURE() << "text id " << id << " is not a localised id";
            continue;
        }
        // Writes straight into the shared text table, so the text holds for all code that reads it
        // until this object goes. Only ids that passed the check are remembered for restoring.
        std::snprintf(TextTable[id], TextSlotBytes, "%s", text);
        ids_.push_back(id);
    }
}

// Puts back the English default and not the text that stood there before, so an inner object
// naming the same id also ends an outer one's translation.
TranslatedTexts::~TranslatedTexts() {
    for (int id : ids_) std::snprintf(TextTable[id], TextSlotBytes, "%s", EnglishDefault(id));
}
