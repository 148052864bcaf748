// The playback log: the events of the last player turn (moves, retreats, battles, undos) that the
// opponent watches in a PBEM game. Saved with every saved game as the count and the whole block.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int PlaybackEventRoom = 20000;
constexpr uint32_t PlaybackEventLimit = 19999;  // events stored at most; one record more ends the log

#pragma pack(push, 1)
struct PlaybackEventRecord {
    uint8_t Type;
    uint8_t pad1[3];
    uint32_t Unit;
    uint8_t SoundClass;
    uint8_t FromVisibility;
    uint16_t X;
    uint16_t Y;
    uint8_t ToVisibility;
    uint8_t pad2;
    uint16_t X2;
    uint16_t Y2;
    uint32_t Unit2;
};
#pragma pack(pop)
static_assert(sizeof(PlaybackEventRecord) == 24);
static_assert(offsetof(PlaybackEventRecord, Unit) == 4);
static_assert(offsetof(PlaybackEventRecord, SoundClass) == 8);
static_assert(offsetof(PlaybackEventRecord, FromVisibility) == 9);
static_assert(offsetof(PlaybackEventRecord, X) == 10);
static_assert(offsetof(PlaybackEventRecord, Y) == 12);
static_assert(offsetof(PlaybackEventRecord, ToVisibility) == 14);
static_assert(offsetof(PlaybackEventRecord, X2) == 16);
static_assert(offsetof(PlaybackEventRecord, Y2) == 18);
static_assert(offsetof(PlaybackEventRecord, Unit2) == 20);

// Event types. Records with no hex carry 999 in every coordinate, no unit 4000.
constexpr uint8_t PlaybackSnapshotUnit = 0;   // a top unit when the turn started (Unit, X, Y)
constexpr uint8_t PlaybackMove = 1;           // one step of a move; sound class 12 entering a contested hex
constexpr uint8_t PlaybackRetreat = 2;        // one step of a retreat
constexpr uint8_t PlaybackAttack = 3;         // entry into a contested hex, or a battle (Unit = force x 2000)
constexpr uint8_t PlaybackBombard = 4;        // a bombardment in a battle (Unit = force x 2000)
constexpr uint8_t PlaybackDefence = 5;        // a successful defence (Unit = force x 2000)
constexpr uint8_t PlaybackExit = 6;           // a unit leaves the hex; Unit2 is the new top
constexpr uint8_t PlaybackRemoval = 7;        // evaporation, loss of all items, disbanding; Unit2 the new top
constexpr uint8_t PlaybackAirStrike = 8;      // an air strike on a moving unit
constexpr uint8_t PlaybackInterception = 9;   // air interception at a hex
constexpr uint8_t PlaybackEngaged = 10;       // a step that ended engaged
constexpr uint8_t PlaybackTurnStart = 11;     // 11 + the moving force: the first record of a turn's log
constexpr uint8_t PlaybackUndo = 13;
constexpr uint8_t PlaybackEndOfTurn = 14;     // a PBEM hand-over ended the game turn
constexpr uint8_t PlaybackEndOfScenario = 15;
constexpr uint8_t PlaybackEndOfLog = 16;      // never appended: always the record after the last
constexpr uint8_t PlaybackSnapshotEnd = 17;   // after the turn-start snapshot

extern uint32_t PlaybackEventCount;
extern PlaybackEventRecord PlaybackEvents[PlaybackEventRoom];
static_assert(sizeof(PlaybackEvents) == 480000);

// Appends one event while the game is recorded (a PBEM game, game-type letter 'y') and fewer than
// 19,999 are held, and marks the record after it as the end of the log; otherwise nothing.
void RecordPlaybackEvent(uint8_t type, uint32_t unit, uint8_t fromVisibility, int32_t x, int32_t y,
                         uint8_t toVisibility, int32_t x2, int32_t y2, uint8_t soundClass, uint32_t unit2);
