// The computer opponent's planning passes on the largest scenario the tables hold (300 x 300
// hexes, 4,000 units): the air missions of one force with every strike search, the concentration
// of its assaults, and its secondary-force assaults. Every iteration starts from the same tables.
#include <benchmark/benchmark.h>

#include "BenchScenario.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/AirMissionAllocation.h"
#include "opponent/AssaultConcentration.h"
#include "opponent/OpponentState.h"
#include "opponent/SecondaryAssaults.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/Ownership.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

Kept<decltype(UnitTable)> g_units;
Kept<decltype(UnitHexIndex)> g_stacks;
Kept<decltype(MapGrid)> g_map;
Kept<decltype(FormationTable)> g_formations;

// The generated scenario has no aircraft and its forces stand twenty hexes apart: the passes get
// the work their names say. Sixty units a force become air groups of the database's aircraft on
// their force's airfields, and force 1 steps up to the front, next to units of force 0 that are
// ordered to attack it.
void GiveThePassesWork() {
    std::vector<uint32_t> aircraft;
    for (uint32_t id = 1; id < static_cast<uint32_t>(EquipmentCount); ++id)
        if ((EquipmentFlags1(id) & EqAircraft) && !(EquipmentFlags1(id) & EqCategory)) aircraft.push_back(id);
    for (int force = 0; force < 2 && !aircraft.empty(); ++force) {
        std::vector<std::pair<int32_t, int32_t>> airfields;
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (HexHasAirfield(x, y) && HexOwner(x, y) == force && IsLandHex(x, y)) airfields.push_back({x, y});
        for (uint32_t k = 0; k < 60 && !airfields.empty(); ++k) {
            const uint32_t unit = static_cast<uint32_t>(force) * UnitsPerForce + 1900 + k;
            UnitRecord& u = UnitTable[unit];
            if (!UnitHasEquipment(unit, true)) continue;
            RemoveUnitFromMap(unit);
            u.IconWord = (u.IconWord & ~0x7Fu) | static_cast<uint32_t>(k % 2 ? TypeFighter : TypeLightBomber);
            for (EquipmentSlot& slot : u.EQUIPMENT) slot = {0, 0, 0};
            u.EQUIPMENT[0] = {aircraft[k % aircraft.size()], 12, 12};
            u.STATUS = StatusMobile;
            u.CHARACTERISTICS &= ~CharFormationHold;
            if (FormationRecord* f = Formation(force, FormationOfUnit(unit))) f->activationState = 1;  // flies
            const auto& field = airfields[k % airfields.size()];
            if (!PushUnitOnHex(unit, field.first, field.second)) PushUnitOnHex(unit, field.first, field.second + 1);
        }
    }
    std::vector<uint32_t> enemies;
    for (uint32_t u = UnitsPerForce; u < UnitsPerForce + 1900; ++u)
        if (UnitHasEquipment(u, true) && !IsAirUnit(u)) enemies.push_back(u);
    size_t next = 0;
    for (uint32_t u = 0; u < 1900 && next < enemies.size(); ++u) {
        UnitRecord& attacker = UnitTable[u];
        if (!UnitHasEquipment(u, true) || attacker.X < 125) continue;
        for (int side : {SideNorthEast, SideSouthEast}) {
            int32_t x, y;
            HexNeighbour(attacker.X, attacker.Y, side, x, y);
            if (!IsLandHex(x, y) || HexTopUnit(x, y) != NoUnit) continue;
            const uint32_t enemy = enemies[next++];
            RemoveUnitFromMap(enemy);
            if (!PushUnitOnHex(enemy, x, y)) continue;
            SetHexOwner(x, y, 1);
            Hex(x, y).SideBits |= 0x05;  // seen by force 0
            attacker.STATUS = StatusAttack;
            attacker.GOINGTOX = x;
            attacker.GOINGTOY = y;
            break;
        }
    }
}

void BuildMaximumScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    GenerateBenchMaximumScenario();
    GiveThePassesWork();
    ComputerPlayerSetting = 3;
    GameOptionFlags[OptionFogOfWar] = 0;  // no fog: every contact counts
    CurrentForce = 0;
    POIntelligence = 2;
    g_units.Keep(UnitTable);
    g_stacks.Keep(UnitHexIndex);
    g_map.Keep(MapGrid);
    g_formations.Keep(FormationTable);
}

void RestoreTables() {
    g_units.Restore();
    g_stacks.Restore();
    g_map.Restore();
    g_formations.Restore();
    ScenarioEnded = 0;
    CurrentForce = 0;
    ComputerPlayerRunning = 1;
    SeedRandom(1);
}

// Units of force 0 in an attack order after the pass, and its air units: what the pass had to do.
// A pass with neither is timing nothing, and says so.
template <void (*Pass)()>
void RunPass(benchmark::State& state) {
    BuildMaximumScenario();
    for (auto _ : state) {
        state.PauseTiming();
        RestoreTables();
        state.ResumeTiming();
        Pass();
    }
    int attacking = 0, air = 0, missions = 0;
    for (uint32_t unit = 0; unit < UnitsPerForce; ++unit) {
        const uint32_t s = UnitTable[unit].STATUS;
        const bool order = s == 10 || s == 11 || s == 25 || s == 27 || s == 28;
        const bool flies = IsAirUnit(unit) && UnitHasEquipment(unit, true);
        attacking += order;
        air += flies;
        missions += flies && s != StatusMobile;  // each set mobile before the pass
    }
    state.counters["attacking"] = attacking;
    state.counters["air_units"] = air;
    state.counters["air_missions"] = missions;
    if (attacking == 0 && air == 0) state.SkipWithError("no air unit and no attack order: an empty pass");
    ComputerPlayerRunning = 0;
}

void BM_AllocateAirMissions(benchmark::State& state) { RunPass<AllocateAirMissions>(state); }
void BM_ConcentrateAssaults(benchmark::State& state) { RunPass<ConcentrateAssaults>(state); }
void BM_PlanSecondaryAssaults(benchmark::State& state) { RunPass<PlanSecondaryAssaults>(state); }
BENCHMARK(BM_AllocateAirMissions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcentrateAssaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanSecondaryAssaults)->Unit(benchmark::kMillisecond);

}  // namespace
