// The move step: one unit enters one adjacent hex. Every change of hex during play goes through
// it: it prices the step, charges the points, plays the move's sound once, runs the reactions the
// step provokes (interdiction, disengagement, the air reaction over an air-lifted unit, landings),
// places the unit, takes the hex, lifts the fog and records the step for playback.
#pragma once
#include <cstdint>

// Who asks for a step.
constexpr int32_t MoveStepRetreat = 0;  // made whatever points are left; no interdiction, no box
constexpr int32_t MoveStepMove = 1;     // the leading unit of a route move, reserve moves
constexpr int32_t MoveStepFollow = 2;   // the other units of a group move
constexpr int32_t MoveStepAdvance = 3;  // advances, overrun steps, the computer's own moves

// Moves the unit into the adjacent hex (x, y). soundFlag is the move's sound flag (0 until its
// sound has played); extra is not read; finalStep marks the end of the route (an air-lifted unit
// lands there, a sea-lifted one goes ashore); askOpponent lets the computer veto its land units'
// steps. Answers 1 only when a sea landing on an enemy-held hex became an overrun attack.
// A step onto a hex that already holds 9 other units is refused before anything is charged.
uint8_t MoveUnitOneHex(uint32_t* soundFlag, uint32_t unit, int32_t x, int32_t y, int32_t mode, int32_t extra,
                       uint8_t finalStep, uint8_t askOpponent);

// The enemy's air reaction over an air-lifted unit at (x, y); true when the unit still has an item.
bool AirTransitReaction(uint32_t unit, int32_t x, int32_t y);

// The visibility mask of a step of the phasing force: when the computer plays it in the game, the
// human side's bits (0x0F when the computer plays both), else its own bits; visible tells whether
// the step between the two hexes is shown at all.
struct MoveStepView {
    uint8_t mask;
    bool visible;
};
MoveStepView MoveStepVisibility(int32_t fromX, int32_t fromY, int32_t x, int32_t y);

// Ground churned by movement: a wet, unfrozen hex (not sand, dunes or water, not muddy yet) turns
// muddy when a draw 1..3 is at most the hex's congestion factor for the unit; true when it did.
bool TrySetHexGroundFlag(int32_t x, int32_t y, uint32_t unit);
