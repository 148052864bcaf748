// The river-crossing scenario and the description of its outcome.
#include "tests/engine/moves/ScenarioGoldenFixture.h"

#include <cstdio>
#include <string>

#include "core/NewsLines.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/Morale.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveSound.h"
#include "engine/moves/Assaults.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// The text starts with a space so that it can be joined straight onto a unit description: At(14,
// 12) gives " at=14,12".
std::string At(int32_t x, int32_t y) { return " at=" + std::to_string(x) + "," + std::to_string(y); }

// Appends the position as the last key of the description, and passes back the index AddUnit
// returns, which BuildRiverScenario stores in its result.
uint32_t Place(const std::string& desc, int32_t x, int32_t y) { return AddUnit(desc + At(x, y)); }

}  // namespace

// Works from the ground up: state is cleared, then the map is loaded, hexes get owners, and units
// are placed on them. The order matters, because the resets would otherwise run over values set
// here. Positions are tied to the scenario test, which gives its attack orders by unit and hex, so
// moving a unit or reordering a position table changes the battles it expects.
RiverScenarioUnits BuildRiverScenario() {
    ResetGameState();
    ResetSavedGameValues();
    ClearCombatReport();
    ClearNewsItems();
    TimeAfterAssaults = 0;
    BattleCount = 0;
    BattlesInProgress = 0;
    // State the engine keeps between calls, which an earlier test of the same run may have left.
    DrawnRoute.SoundPlayed = 0;
    ResetMoveSound();
    ClearAnnouncedFlags();
    ResetBattleLossCounts();
    JetAircraftFlag = 0;
    // Each string is one map row and each character one column, so the string index is y and the
    // character index is x. A cell holds a single character, which is why hexes with two features
    // need the AddLayer calls below.
    LoadMapArt({
        "............~.................",
        "............~.................",
        "............~.................",
        "...ff.......~..hh.............",
        "...f........~.........ff......",
        "............~..........f......",
        "........hh..~.................",
        "............~.................",
        "............~.................",
        "............~....uuu..........",
        "=================uuu==========",
        "............~....uuu..........",
        "............~.................",
        "............~.................",
        "............~............ff...",
        ".....ff.....~.......hh........",
        "............~........h........",
        "............~.................",
        "............~.................",
        "............~.................",
    });
    // The road crosses the river on a bridge and runs through the town.
    AddLayer(RiverColumn, 10, LayerRiver);
    // Row 10 is drawn with town characters in columns 17 to 19, so the road through them has to be
    // added on top.
    for (int32_t x = 17; x <= 19; ++x) AddLayer(x, 10, LayerRoad);
    // Runs after the extra layers are in, so that the bridge and town hexes already carry both
    // features.
    JoinMapFeatures();
    Environment.MapScale = 0;  // 2.5 km hexes

    // Blue holds the west bank and a bridgehead east of the river; Red the rest. Both sides see
    // the whole map.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            HexRecord& h = Hex(x, y);
            // Five hexes on the east bank: (13,11), (13,12), (13,13), (14,11) and (14,12).
            const bool bridgehead = (x == 13 && y >= 11 && y <= 13) || (x == 14 && (y == 11 || y == 12));
            // The || binds tighter than the ?:, so either condition gives the hex to Blue. (12,5)
            // and (14,12) yield 0, while (14,13) yields 1.
            const int owner = x <= RiverColumn || bridgehead ? 0 : 1;
            // Only bit 0 holds the owner; the mask keeps the other ground bits that the map
            // loading set.
            h.GroundBits = static_cast<uint8_t>((h.GroundBits & ~1) | owner);
            h.SideBits |= 0x0F;
        }
    PlaceNameTable[0] = PlaceName{TownX, TownY, "Marrow"};
    PlaceNameTable[1] = PlaceName{RiverColumn, 10, "Old Bridge"};
    PlaceNameTable[2] = PlaceName{17, 9, "Marrow Mill"};
    // The first index is the force: Blue's point is at the west end of the road, Red's at the east
    // end.
    SupplyPointList[0][0] = SupplyPoint{0, 10, 100};
    SupplyPointList[1][0] = SupplyPoint{29, 10, 100};

    // Zero is also a valid unit index, so a field left unassigned would silently point at the
    // first unit. Every array element therefore has to be filled below.
    RiverScenarioUnits s{};
    // The trailing space separates these shared keys from the ones each unit appends.
    const std::string blue = "force=0 left=30 full=30 ";
    const std::string red = "force=1 left=30 full=30 ";
    // The first three entries are the units the test sends against (13,5); two of them share
    // (12,5).
    const int32_t rifleAt[6][2] = {{12, 4}, {12, 5}, {12, 5}, {12, 6}, {11, 8}, {11, 9}};
    for (int i = 0; i < 6; ++i)
        s.blueRifles[i] = Place(blue + "type=10 size=3 formation=0 rifles=40 trucks=4 name=Rifles" + std::to_string(i + 1),
                                rifleAt[i][0], rifleAt[i][1]);
    s.blueTanks[0] = Place(blue + "type=3 size=3 formation=1 tanks=30 trucks=6 name=Lancers1", 14, 12);
    s.blueTanks[1] = Place(blue + "type=3 size=3 formation=1 tanks=30 trucks=6 name=Lancers2", 14, 12);
    s.blueTanks[2] = Place(blue + "type=3 size=3 formation=1 tanks=25 trucks=6 name=Lancers3", 16, 9);  // a raid
    s.blueTanks[3] = Place(blue + "type=3 size=3 formation=1 tanks=25 trucks=6 name=Lancers4", 11, 12);
    s.blueMechInf[0] = Place(blue + "type=10 size=3 formation=1 mechinf=30 ifv=10 name=Grenadiers1", 14, 11);
    s.blueMechInf[1] = Place(blue + "type=10 size=3 formation=1 mechinf=30 ifv=10 name=Grenadiers2", 11, 12);
    s.blueGuns[0] = Place(blue + "type=16 size=3 formation=2 mortars=18 trucks=6 name=Battery1", 11, 8);
    s.blueGuns[1] = Place(blue + "type=16 size=3 formation=2 mortars=18 trucks=6 name=Battery2", 10, 11);
    s.blueHq = Place(blue + "type=0 size=5 formation=2 rifles=10 trucks=10 name=BlueHQ", 8, 10);
    s.blueScouts = Place(blue + "type=23 size=2 formation=2 scouts=12 name=Scouts", 9, 10);
    const int32_t reserveAt[4][2] = {{5, 8}, {5, 9}, {6, 10}, {13, 12}};
    for (int i = 0; i < 4; ++i)
        s.blueReserve[i] = Place(blue + "type=10 size=3 formation=0 rifles=35 name=Reserve" + std::to_string(i + 1),
                                 reserveAt[i][0], reserveAt[i][1]);
    UnitTable[s.blueReserve[3]].STATUS = StatusTacticalReserve;  // a tactical reserve in the bridgehead
    s.blueTruckColumn[0] = Place(blue + "type=123 size=3 formation=2 trucks=40 name=Column1", 4, 10);
    s.blueTruckColumn[1] = Place(blue + "type=123 size=3 formation=2 trucks=40 name=Column2", 3, 10);

    // Entries 0 to 3 stand on the four hexes Blue attacks in the test; entries 4 and 2 later make
    // Red's counter-attack.
    const int32_t redRifleAt[7][2] = {{13, 5}, {13, 8}, {15, 12}, {17, 9}, {15, 11}, {18, 10}, {18, 11}};
    for (int i = 0; i < 7; ++i)
        s.redRifles[i] = Place(red + "type=10 size=3 formation=0 rifles=35 trucks=4 name=Fusiliers" + std::to_string(i + 1),
                               redRifleAt[i][0], redRifleAt[i][1]);
    const int32_t redTankAt[3][2] = {{20, 11}, {20, 12}, {21, 10}};
    for (int i = 0; i < 3; ++i) {
        s.redTanks[i] = Place(red + "type=3 size=3 formation=1 tanks=25 trucks=5 name=Dragoons" + std::to_string(i + 1),
                              redTankAt[i][0], redTankAt[i][1]);
        UnitTable[s.redTanks[i]].STATUS = StatusTacticalReserve;
    }
    s.redGuns[0] = Place(red + "type=16 size=3 formation=1 mortars=15 trucks=5 name=RedBattery1", 19, 6);
    s.redGuns[1] = Place(red + "type=16 size=3 formation=1 mortars=15 trucks=5 name=RedBattery2", 20, 7);
    s.redHq = Place(red + "type=1 size=5 formation=1 rifles=10 trucks=10 name=RedHQ", 22, 10);
    const int32_t localAt[3][2] = {{16, 6}, {16, 7}, {15, 14}};
    for (int i = 0; i < 3; ++i) {
        s.redLocalReserve[i] = Place(red + "type=10 size=3 formation=0 rifles=30 trucks=6 name=Guards" + std::to_string(i + 1),
                                     localAt[i][0], localAt[i][1]);
        UnitTable[s.redLocalReserve[i]].STATUS = StatusLocalReserve;
    }
    s.redSupply[0] = Place(red + "type=123 size=3 formation=1 trucks=40 name=Depot1", 24, 10);
    s.redSupply[1] = Place(red + "type=123 size=3 formation=1 trucks=40 name=Depot2", 25, 9);

    GameOptionFlags[OptionDetailedCombatReports] = 1;  // battle news reports on
    CurrentForce = 0;
    CurrentUnit = s.blueHq;
    // Seeding comes last, so the test's first random draw starts from the same state whatever the
    // set-up did before it.
    SeedRandom(1);
    return s;
}

// Builds the text in a fixed order of sections, each under a "#" heading, from the headless
// records and the state tables. The test compares it with the stored file byte for byte, so even a
// change of spacing here makes that comparison fail.
std::string DescribeScenarioOutcome() {
    std::string out;
    char line[512];
    out += "# lines shown\n";
    // Empty help lines are dropped, whereas the situation report and news reports below keep
    // theirs.
    for (const std::string& l : Headless().helpLines)
        if (!l.empty()) out += l + "\n";
    out += "# situation report\n";
    for (const std::string& l : Headless().poLog) out += l + "\n";
    out += "# news lines\n";
    // Stops at the smaller of the two limits, so a count above NewsItemMax adds no further lines.
    for (int i = 0; i < NewsItemCount && i < NewsItemMax; ++i) {
        // The precision caps the read at NewsLineBytes, so an entry that fills its whole width
        // needs no terminating zero.
        std::snprintf(line, sizeof line, "%.*s\n", NewsLineBytes, NewsItems[i]);
        out += line;
    }
    out += "# news reports\n";
    for (const std::string& l : Headless().newsReports) out += l + "\n";
    out += "# hex owners (row by row, columns 0..29)\n";
    // Rows are the outer loop, so the text lies like the map. As built, row 0 reads 13 zeros then
    // 17 ones, and row 12, through the bridgehead, 15 zeros then 15 ones.
    for (int32_t y = 0; y <= MapMaxY; ++y) {
        std::string row;
        for (int32_t x = 0; x <= MapMaxX; ++x) row += static_cast<char>('0' + (Hex(x, y).GroundBits & 1));
        out += row + "\n";
    }
    std::snprintf(line, sizeof line, "# turn time used %d, time after assaults %d\n", TurnTimeUsed, TimeAfterAssaults);
    out += line;
    out += "# units: index name x,y status readiness supply proficiency left/full items\n";
    // NoUnit serves as the exclusive upper bound of the unit indices.
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        const UnitRecord& u = UnitTable[unit];
        // An empty name marks an entry to skip; strength is not checked, so a named unit without
        // equipment is still listed.
        if (u.NAME[0] == 0) continue;
        // Names are padded and cut to 20 characters to keep the columns aligned. There is no line
        // break yet, because the equipment follows on the same line.
        std::snprintf(line, sizeof line, "%4u %-20.20s %3d,%-3d st %2u r %3d s %3d p %3d mp %d/%d", unit, u.NAME, u.X,
                      u.Y, u.STATUS, u.READINESS, u.SUPPLY, u.PROFICIENCY, u.MovementLeft, u.MovementFull);
        out += line;
        // The id range check comes before the key lookup. A slot is chosen by its MAX, not its
        // NUMBER, so equipment lost completely still shows as "=0".
        for (const EquipmentSlot& slot : u.EQUIPMENT)
            if (slot.ItemId > 0 && slot.ItemId < KitItemCount && slot.MAX > 0) {
                std::snprintf(line, sizeof line, " %s=%u", KitItemKey(static_cast<KitItem>(slot.ItemId)), slot.NUMBER);
                out += line;
            }
        out += "\n";
    }
    return out;
}
