// The turn's weather-zone edges in the head record's cleared words.
#include "files/WeatherZoneEdgesRecord.h"

#include <cstring>

#include "state/MapGrid.h"

namespace {

// Packs the current turn's zone-edge shifts into the saved head's spare words and unpacks them on
// loading. The row numbers themselves are not stored: writer and reader each get the row list from
// WeatherZoneEdgeRows, so a nibble finds its row only if environment and last row give the same
// list both times. The reader tests the tag first, then the check byte, then the turn and count,
// and only then the shifts.
constexpr size_t kFieldBytes = sizeof(FileHeadRecord::clearedWords);
constexpr uint8_t kTag[4] = {0xA7, 'W', 'Z', 0x01};
constexpr size_t kTurnAt = 4;
constexpr size_t kCountAt = 8;
constexpr size_t kShiftsAt = 9;
constexpr size_t kCheckAt = kFieldBytes - 1;
static_assert(kFieldBytes == 16);
static_assert(kShiftsAt + WeatherZoneEdgeRowsMax / 2 == kCheckAt);

// The sum stops short of the check byte itself, so the same function serves to fill that byte in
// and to verify it.
uint8_t CheckByte(const uint8_t* field) {
    unsigned sum = 0;
    for (size_t i = 0; i < kCheckAt; ++i) sum += field[i];
    return static_cast<uint8_t>(sum);
}

bool HoldsTag(const FileHeadRecord& head) {
    return std::memcmp(reinterpret_cast<const uint8_t*>(head.clearedWords), kTag, sizeof kTag) == 0;
}

}  // namespace

void KeepWeatherZoneEdges(FileHeadRecord& head) {
    if (!WeatherZoneEdgesKept()) {
        DropWeatherZoneEdges(head);
        return;
    }
    uint8_t field[kFieldBytes];
    // Sets every nibble to 0xF, the value the reader demands beyond n; all bytes other than the
    // shifts are overwritten below.
    std::memset(field, 0xFF, sizeof field);
    std::memcpy(field, kTag, sizeof kTag);
    const uint32_t turn = static_cast<uint32_t>(WeatherZoneEdges.turn);
    for (int i = 0; i < 4; ++i) field[kTurnAt + i] = static_cast<uint8_t>(turn >> (8 * i));
    int32_t rows[WeatherZoneEdgeRowsMax];
    const int32_t n = WeatherZoneEdgeRows(Environment, MapMaxY, rows);
    field[kCountAt] = static_cast<uint8_t>(n);
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t nibble = static_cast<uint8_t>(WeatherZoneEdges.shift[rows[i]] + 3);
        uint8_t& b = field[kShiftsAt + static_cast<size_t>(i / 2)];
        // Each half is replaced without touching the other: shifts -3 and 2 become nibbles 0 and
        // 5, taking the byte from 0xFF to 0xF0 and then 0x50.
        b = static_cast<uint8_t>(i % 2 == 0 ? (b & 0xF0) | nibble : (b & 0x0F) | nibble << 4);
    }
    field[kCheckAt] = CheckByte(field);
    std::memcpy(head.clearedWords, field, kFieldBytes);
}

void DropWeatherZoneEdges(FileHeadRecord& head) {
    if (HoldsTag(head)) std::memset(head.clearedWords, 0, kFieldBytes);
}

WeatherZoneEdgesRead ReadWeatherZoneEdges(const FileHeadRecord& head, const EnvironmentRecord& environment,
                                          int32_t maxY, int32_t turn, WeatherZoneEdgeState& edges) {
    if (!HoldsTag(head)) return WeatherZoneEdgesRead::Absent;
    uint8_t field[kFieldBytes];
    std::memcpy(field, head.clearedWords, kFieldBytes);
    if (field[kCheckAt] != CheckByte(field)) return WeatherZoneEdgesRead::Damaged;
    uint32_t savedTurn = 0;
    // Goes from the highest byte down to undo the little-endian order: 07 01 00 00 gives 0x107,
    // turn 263.
    for (int i = 3; i >= 0; --i) savedTurn = savedTurn << 8 | field[kTurnAt + i];
    int32_t rows[WeatherZoneEdgeRowsMax];
    const int32_t n = WeatherZoneEdgeRows(environment, maxY, rows);
    // A negative turn is refused before the cast, which would turn it into a large unsigned number
    // that a stored one could equal.
    if (turn < 0 || savedTurn != static_cast<uint32_t>(turn) || field[kCountAt] != n)
        return WeatherZoneEdgesRead::Damaged;
    // Filled apart from the caller's edges, which stay untouched unless every nibble passes.
    WeatherZoneEdgeState read;
    for (int32_t i = 0; i < WeatherZoneEdgeRowsMax; ++i) {
        const uint8_t b = field[kShiftsAt + static_cast<size_t>(i / 2)];
        const uint8_t nibble = i % 2 == 0 ? (b & 0x0F) : (b >> 4);
        if (i >= n) {
            if (nibble != 0x0F) return WeatherZoneEdgesRead::Damaged;
            continue;
        }
        if (nibble > 6) return WeatherZoneEdgesRead::Damaged;
        read.shift[rows[i]] = static_cast<int8_t>(nibble - 3);
    }
    read.turn = turn;
    edges = read;
    return WeatherZoneEdgesRead::Read;
}
