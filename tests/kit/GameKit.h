// The game-state test kit: a fresh scenario before each test, maps drawn as ASCII art, units
// from one-line descriptions, a small equipment set of our own, and scripted dice.
//
//   class MoveTest : public GameTest {};
//   TEST_F(MoveTest, Something) {
//       LoadMapArt({"..h..",
//                   ".~W~.",
//                   "....."});                        // row y = line, column x = character
//       uint32_t u = AddUnit("force=0 type=10 size=3 at=1,2 rifles=30 trucks=10/12");
//       ScriptedDice dice{42, 7};                      // the next two draws of RandomInRange
//       ...
//   }
//
// Map characters (each sets one terrain layer, whole hex, or one hex flag):
//   .  open          a arid        s sand         d dunes       b badlands    h hills
//   m  mountains     A alpine      M marsh        F flooded marsh              w shallow water
//   W  deep water    c cropland    g bocage       u urban       U dense urban r urban ruin
//   R  dense ruin    k rocky       e escarpment   E major escarpment          v wadi
//   ~  river         S super river n canal        N Suez canal  T evergreen forest
//   f  forest        l light woods j jungle       X fortified   =  road       I improved road
//   #  rail          %  broken rail
//   @  airfield      p anchorage   ^ peak         x not in play
// More layers or flags on one hex: AddLayer / Hex(x, y) directly.
//
// Unit descriptions are blank-separated key=value words:
//   force=0|1  id=N (index; default the first empty record of the force)  type=N (unit type)
//   size=N  at=x,y (placed on top of the hex's stack)  status=N (default 8 on the map, 0 off it)
//   prof=N ready=N supply=N (default 100)  parent=N  emphasis=N  chars=HEX (CHARACTERISTICS)
//   left=N full=N (movement)  name=Text  formation=N (listed in that formation of its force)
//   <item>=count or <item>=count/max for the kit items below (max defaults to count).
// A malformed description fails the test that wrote it and answers 4000.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "state/MapGrid.h"

// The kit's equipment set: ids in the EquipmentTable and the description keys that name them.
enum KitItem : uint32_t {
    KitCategory = 0,     // the category row every table starts with
    KitRifles,           // rifles: foot soldiers that move slowly and dig in
    KitMortars,          // mortars: ranged, need transport
    KitTrucks,           // trucks: motor transport
    KitTanks,            // tanks: armoured, motorized
    KitFighters,         // fighters: jet aircraft, all weather, anti-air
    KitPatrolBoats,      // boats: small warships
    KitSappers,          // sappers: engineering, slow
    KitTrackGangs,       // trackgang: rail repair
    KitDraftHorses,      // horses: animal transport
    KitBridging,         // bridging: major fording, needs transport
    KitTrafficPosts,     // police: traffic control
    KitFortressGuns,     // fortressguns: immobile, ranged
    KitFlak,             // flak: high-altitude anti-air, needs transport
    KitBombers,          // bombers: high aircraft, ranged
    KitCarriers,         // carriers: armoured transport
    KitAtomicShells,     // atomics: nuclear capable
    KitScoutCars,        // scouts: recon, motorized
    KitLiftHelicopters,  // helicopters: helicopter transport
    KitFlightDecks,      // flightdecks: warship that bases aircraft
    KitRiverBoats,       // riverboats: riverine movement
    KitMechInfantry,     // mechinf: infantry that rides armoured carriers (carrier-protected, agile)
    KitFightingVehicles, // ifv: armoured transports that fight (active defenders)
    KitItemCount
};
// The description key of a kit item ("rifles", "trucks" ...).
const char* KitItemKey(KitItem item);
// Text-table slot of the first kit item name (names go to slots above the localised texts).
constexpr int KitNameSlot = 9000;

// The EquipmentTable emptied and filled with the kit set.
void InstallKitEquipment();
// Every table and global of the game state as in a fresh scenario in game mode (AppMode 0), with
// the kit equipment, every formation active (state 1), hot-seat play (ComputerPlayerSetting 2),
// advanced rules, weather off, real dice from state 1 and nothing scripted; core's game context
// answers from these tables.
void ResetGameState();
// Draws the map; MapMaxX and MapMaxY take the art's size.
void LoadMapArt(std::initializer_list<const char*> rows);
void AddLayer(int32_t x, int32_t y, int layer, uint8_t value = LayerWholeHex);
// Joins the linear features of the map in play as painting them does: every river, canal, wadi,
// road and rail hex takes the side bits toward the neighbours that carry it (and toward the map
// edge), which movement reads for road, rail and river steps.
void JoinMapFeatures();
// A seeded map of mixed terrain for tests that want many maps: open ground with patches of hills,
// woods, forest, marsh, mountains, crops and towns, lakes of shallow and deep water, rivers (one of
// them a major river), roads and a railway drawn as random walks and joined. The same seed gives
// the same map.
void LoadRandomMap(uint32_t seed, int32_t width, int32_t height);
// Makes a unit from a description; returns its index, 4000 on a bad one (the test fails).
uint32_t AddUnit(const std::string& desc);

// Queues values that RandomInRange answers next. On destruction the test fails when values were
// left over or a value fell outside the range that was asked.
class ScriptedDice {
public:
    ScriptedDice(std::initializer_list<int32_t> values);
    ~ScriptedDice();
    ScriptedDice(const ScriptedDice&) = delete;
    ScriptedDice& operator=(const ScriptedDice&) = delete;
    void Add(std::initializer_list<int32_t> values);
    // The ranges asked so far, as "lo..hi" joined with blanks, for tests of the order of draws.
    std::string Ranges() const;
};

// Texts of a language library for the test's length: each id given holds the text, and gets its
// English default back on destruction.
class TranslatedTexts {
public:
    TranslatedTexts(std::initializer_list<std::pair<int, const char*>> texts);
    ~TranslatedTexts();
    TranslatedTexts(const TranslatedTexts&) = delete;
    TranslatedTexts& operator=(const TranslatedTexts&) = delete;

private:
    std::vector<int> ids_;
};

// Fixture of the game-state tests: ResetGameState before each test.
class GameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
