// Undo snapshot: plain block copies of the mutable tables, in one fixed order both ways.
#include "state/UndoSnapshot.h"

#include <cstring>

#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitLoad.h"
#include "state/UnitTable.h"

int32_t UndoSnapshotValid = 0;

namespace {

struct PerForceWords {
    NuclearStockpile nuclear;  // both words: an undone nuclear attack gives its weapon back
    int32_t railAvailable;
    int32_t airAvailable;
    int32_t seaAvailable;
};

struct Snapshot {
    // 1: the selection and the playback position.
    uint32_t playbackEventCount;
    uint32_t currentUnit;
    uint32_t selectedFormation;
    // 2..9: the tables.
    HexRecord map[MapGridSize * MapGridSize];
    UnitRecord units[UnitCount];
    FormationRecord formations[2 * FormationsPerForce];
    ForceRecord forces[2];
    int16_t hexIndex[300 * 300];
    EventRecord events[EventCount];
    SupplyPoint supplyPoints[2][SupplyPointsPerForce];
    ReplacementPoolEntry pool[2 * EquipmentCount];
    // 10: the per-force values of the combat, nuclear and event rules.
    int32_t chemicalUsed[2], nuclearUsed[2], chemicalEnabled[2], eventVictoryPoints[2], aircraftDestroyed[2];
    // 11: the per-force nuclear stockpiles and transport left this turn.
    PerForceWords perForce[2];
    // 12: the end of the scenario and the map view's highlighted hex.
    int32_t scenarioEnded;
    int32_t highlightX, highlightY;
    // The reentry points: the deployment editor changes them after taking a snapshot, so an
    // undo must bring them back too.
    ReentryPoint reentry[2];
};

// About 7.5 MB, in its own static block: taking a snapshot is a straight copy, never an
// allocation.
Snapshot g_snapshot;

template <typename T, size_t N>
void Copy(T (&to)[N], const T (&from)[N]) {
    std::memcpy(to, from, sizeof to);
}

}  // namespace

void StoreUndoSnapshot(int32_t highlightX, int32_t highlightY) {
    UndoSnapshotValid = 1;
    Snapshot& s = g_snapshot;
    s.playbackEventCount = PlaybackEventCount;
    s.currentUnit = CurrentUnit;
    s.selectedFormation = SelectedFormation;
    Copy(s.map, MapGrid);
    Copy(s.units, UnitTable);
    Copy(s.formations, FormationTable);
    Copy(s.forces, ForceRecords);
    Copy(s.hexIndex, UnitHexIndex);
    Copy(s.events, EventTable);
    std::memcpy(s.supplyPoints, SupplyPointList, sizeof s.supplyPoints);
    Copy(s.pool, ReplacementPool);
    Copy(s.chemicalUsed, ChemicalWeaponsUsed);
    Copy(s.nuclearUsed, NuclearUsed);
    Copy(s.chemicalEnabled, ChemicalWeaponsEnabled);
    Copy(s.eventVictoryPoints, EventVictoryPoints);
    Copy(s.aircraftDestroyed, AircraftLost);
    Copy(s.reentry, ReentryPoints);
    for (int f = 0; f < 2; ++f)
        s.perForce[f] = {NuclearCounter[f], RailTransportCapacity[f].available, AirTransportCapacity[f].available,
                         SeaTransportCapacity[f].available};
    s.scenarioEnded = ScenarioEnded;
    s.highlightX = highlightX;
    s.highlightY = highlightY;
}

std::optional<RestoredUndo> RestoreUndoSnapshot() {
    // Only a valid snapshot is restored: a spent or discarded one would bring back an old state.
    if (!UndoSnapshotValid) return std::nullopt;
    const Snapshot& s = g_snapshot;
    Copy(MapGrid, s.map);
    Copy(UnitTable, s.units);
    Copy(FormationTable, s.formations);
    Copy(ForceRecords, s.forces);
    Copy(UnitHexIndex, s.hexIndex);
    Copy(EventTable, s.events);
    std::memcpy(SupplyPointList, s.supplyPoints, sizeof SupplyPointList);
    Copy(ReplacementPool, s.pool);
    Copy(ChemicalWeaponsUsed, s.chemicalUsed);
    Copy(NuclearUsed, s.nuclearUsed);
    Copy(ChemicalWeaponsEnabled, s.chemicalEnabled);
    Copy(EventVictoryPoints, s.eventVictoryPoints);
    Copy(AircraftLost, s.aircraftDestroyed);
    Copy(ReentryPoints, s.reentry);
    for (int f = 0; f < 2; ++f) {
        NuclearCounter[f] = s.perForce[f].nuclear;
        RailTransportCapacity[f].available = s.perForce[f].railAvailable;
        AirTransportCapacity[f].available = s.perForce[f].airAvailable;
        SeaTransportCapacity[f].available = s.perForce[f].seaAvailable;
    }
    ScenarioEnded = s.scenarioEnded;

    CurrentUnit = s.currentUnit;
    SelectedFormation = s.selectedFormation;
    UndoSnapshotValid = 0;
    return RestoredUndo{s.highlightX, s.highlightY, s.playbackEventCount};
}
