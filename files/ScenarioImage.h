// The staging image of a scenario or saved game: every table and value the files carry, apart
// from the live game state. A file is read into an image and committed only when it was read
// whole and converted; a file is written from an image taken of the live state, so that what a
// save converts (the texts, the numbering of the standard layout) never touches the live tables.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/NewsLines.h"
#include "files/ScenarioRecords.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/SupplyPoints.h"
#include "state/TheaterOptions.h"
#include "state/UnitLoad.h"
#include "state/UnitTable.h"

// The single values and per-force pairs of the raw pieces, in file order. Described for the
// files by the value records of ScenarioBody.
#pragma pack(push, 1)
struct SavedValuesImage {
    // Scenario part, pieces 13 to 25.
    int32_t mapMaxX, mapMaxY;
    int32_t zoneWeather[9];
    int32_t zoneFronts[6];
    int32_t previousZoneFronts[6];
    int32_t chemicalUsed[2], nuclearUsed[2], chemicalEnabled[2];
    int32_t nuclearCounter[4];
    int32_t theaterRecon[2], guerrillaLevel[2];
    int32_t railCapacity[6], airCapacity[6], seaCapacity[6];
    int32_t scenarioEnded;
    int32_t reinforcementNotice[2];
    int32_t theaterInterdiction[2];
    int32_t previousZoneRoll[3];
    int32_t newsCount;
    // Pieces 27 to 40.
    int32_t microviewColour[2];
    int32_t iconTint[2];
    int32_t eventVictoryPoints[2];
    int32_t forceShock[2];
    int32_t railRepair[2], railDamage[2];
    int32_t reentry[6];
    int32_t supplyRadius[2];
    int32_t airShock[2];
    int32_t ceaseFire;
    int32_t electronicSupport[2], nbcLevel[2], guidedWeapons[2], rangeFactor[2];
    int32_t nightCapability[2];
    uint32_t poExternalBias[2];
    int32_t trackInUse[2];
    int32_t eventVariable;
    // Pieces 42 to 46.
    int32_t movePercent[2];
    int32_t pestilence[2], communication[2], lossWeight[2];
    int32_t mapEditorWord;  // reads back as 0 whatever is stored
    int32_t attritionDivider;
    int32_t maxRoundsPerBattle;
    // Save-game part, pieces 47 to 53.
    uint32_t currentUnit;
    uint32_t selectedFormation;
    int32_t currentForce;
    int32_t turnFirstForce;
    int32_t turnSequenceWord;
    int32_t computerPlayerSetting;
    int32_t aircraftLost[2];
    // Piece 55.
    uint32_t playbackCount;
    // Pieces 57 to 64.
    int32_t initialStrength[2];
    int32_t strengthDisplayScale;
    uint32_t optionFlags[13];
    uint32_t poIntelligence, poCheatLevel;
    int32_t markedHexX, markedHexY, markedHexWord;
    int32_t liftCount;
    uint32_t lift[AirmobileLiftMax * 2];
    int32_t turnTimeUsed;
};
#pragma pack(pop)

struct ScenarioImage {
    ScenarioHeaderRecord header;
    FileHeadRecord head;
    HexRecord map[MapGridSize * MapGridSize];
    UnitRecord units[UnitCount];
    FormationRecord formations[2 * FormationsPerForce];
    ForceRecord forces[2];
    int16_t hexIndex[MapGridSize * MapGridSize];
    CalendarRecord calendar;
    EnvironmentRecord environment;
    EventRecord events[EventCount];
    SupplyPoint supplyPoints[2][SupplyPointsPerForce];
    PlaceName placeNames[PlaceNameCount];
    ReplacementPoolEntry pool[2 * EquipmentCount];
    char news[NewsItemMax][NewsLineBytes];
    TheaterOptionRecord theaterOptions[2][TheaterOptionsPerForce];
    SavedValuesImage values;
    PbemGameRecord pbem;
    PlaybackEventRecord playback[PlaybackEventRoom];

    // Old files only: the replacement pool as the file held it, before its ids are converted.
    ReplacementPoolEntry oldPool[2 * EquipmentCount];
    uint32_t oldPoolEntries = 0;  // entries per force held in oldPool
};

// How many of the first records of each table a step over an image covers: all of them, unless a
// caller that filled only the first records of one table (the fuzzer) asks for no more.
struct ImageExtent {
    size_t hexes = MapGridSize * MapGridSize;  // of the map and of the top-unit index
    size_t units = UnitCount;
    size_t formations = 2 * FormationsPerForce;
    size_t forces = 2;
    size_t events = EventCount;
    size_t places = PlaceNameCount;
    bool header = true;  // the header's texts
    bool pools = true;   // the replacement pools
};

std::unique_ptr<ScenarioImage> NewScenarioImage();
// Copies every table and value the files carry from the live state into the image, and back.
void CaptureLiveState(ScenarioImage& image);
void CommitLiveState(const ScenarioImage& image);
// Hands each live value of the scenario part (everything before the save-game part's values) to
// the visitor, in image order, without copying it.
void VisitScenarioPartBytes(const std::function<void(const uint8_t*, size_t)>& visit);
