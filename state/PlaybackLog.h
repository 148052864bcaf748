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

constexpr uint8_t PlaybackUndo = 13;
constexpr uint8_t PlaybackEndOfLog = 16;

extern uint32_t PlaybackEventCount;
extern PlaybackEventRecord PlaybackEvents[PlaybackEventRoom];
static_assert(sizeof(PlaybackEvents) == 480000);

// Appends one event while the game is recorded (a PBEM game, game-type letter 'y') and fewer than
// 19,999 are held, and marks the record after it as the end of the log; otherwise nothing.
void RecordPlaybackEvent(uint8_t type, uint32_t unit, uint8_t fromVisibility, int32_t x, int32_t y,
                         uint8_t toVisibility, int32_t x2, int32_t y2, uint8_t soundClass, uint32_t unit2);
