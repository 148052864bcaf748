// Units that join or leave the game during play: arrivals on a turn or on an event at or near
// their arrival hex, and the rule half of the EXPECTED REINFORCEMENTS list (what the phasing force
// will receive and lose, sorted by turn); the screen itself is drawn above the engine.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// The new turn's "Checking reinforcements" step: units waiting on an event that has fired become
// due now, then every due unit of force 0 and then force 1 arrives.
void ArriveReinforcements();
// One due unit arrives at or near (GOINGTOX, GOINGTOY), searching by its class; a unit that finds
// no hex waits for a later turn.
void ArriveReinforcement(int force, uint32_t unit);
// Rings 0..radius around the target, each scanned as the square x - k .. x + k by y - k .. y + k
// (columns, then rows, ascending); the first hex that passes the tests takes the unit. True when
// placed.
bool PlaceArrivingUnit(int32_t targetY, int force, int32_t targetX, uint32_t unit, int32_t radius, bool edgeOnly,
                       bool deepWaterOnly, bool suppliedLand);
// The hex PlaceArrivingUnit would choose, without placing anything; false when none passes.
bool FindArrivalHex(int32_t targetY, int force, int32_t targetX, uint32_t unit, int32_t radius, bool edgeOnly,
                    bool deepWaterOnly, bool suppliedLand, int32_t& x, int32_t& y);
// Whether the hex passes PlaceArrivingUnit's tests for ring k.
bool IsArrivalHexFit(int32_t x, int32_t y, int32_t k, int force, uint32_t unit, bool edgeOnly, bool deepWaterOnly,
                     bool suppliedLand);

constexpr int ExpectedReinforcementMax = 2000;
constexpr int ExpectedReinforcementRows = 16;
// Unit indices (4000 empty), their count, the first row shown and the last first row.
extern uint32_t ExpectedReinforcementList[ExpectedReinforcementMax];
extern int32_t ExpectedReinforcementCount;
extern int32_t ExpectedReinforcementFirstRow;
extern int32_t ExpectedReinforcementScrollLimit;
// Lists CurrentForce's units due to arrive (within ten turns of the last turn, any once the
// scenario has ended) and its units that scheduled events will withdraw or disband, whose ENTRY
// becomes the event's turn. Each unit is listed once, at most 2,000 entries, sorted by ENTRY.
void BuildExpectedReinforcements();
// The sign of ENTRY of the first unit less ENTRY of the second (negative: the first comes first).
int CompareReinforcementEntry(uint32_t a, uint32_t b);
// Moves the first row shown by rows within 0 .. scroll limit; true when it changed.
bool ScrollReinforcementList(int32_t rows);
// Whether a list entry has a row: a unit with equipment (an empty entry has none).
bool IsReinforcementRowShown(uint32_t unit);
// The turn column of a row: ENTRY within current turn + 1 .. 999, plus 1.
int32_t ReinforcementRowTurn(uint32_t unit);
// The texts of a row's columns: 0 the turn, 1 its date, 2 "x,y" (the arrival hex of a unit off
// the map, else where it stands), 3 "formation,unit", 4 "(Withdraws)" for a unit on the map,
// "(Reconstituted)" for a rebuilt one, else empty (the unit's icon is drawn there).
FixedText<160> ReinforcementRowText(uint32_t unit, int column);
