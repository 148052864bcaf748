// The lift owners and pickup hexes in the head record's text field.
#include "files/AirmobileLiftRecord.h"

#include <cstring>

#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitTable.h"

namespace {

// Offsets chain from here: owners begin at byte 5, the pickup count sits at 45, the pickups begin
// at 46 and the check byte is at 131. Moving one moves everything after it, and records already
// saved would no longer be read correctly.
constexpr size_t kFieldBytes = sizeof(FileHeadRecord::keptText);
constexpr uint8_t kTag[4] = {0xA7, 'L', 'F', 0x01};
constexpr size_t kBookingCountAt = 4;
constexpr size_t kOwnersAt = 5;
constexpr size_t kPickupCountAt = kOwnersAt + 2 * AirmobileLiftMax;
constexpr size_t kPickupsAt = kPickupCountAt + 1;
constexpr size_t kCheckAt = kFieldBytes - 1;
// The pickups end at 46 + 4 x 21 = 130, below the check byte at 131. A larger pickup limit would
// run over the check byte, so it stops the build.
static_assert(kPickupsAt + 4 * AirmobileLiftRecordPickups <= kCheckAt);
static_assert(kFieldBytes == 132);

// Sums bytes 0..130 and leaves itself out, so it must be computed after every other byte is in
// place.
uint8_t CheckByte(const uint8_t* field) {
    unsigned sum = 0;
    for (size_t i = 0; i < kCheckAt; ++i) sum += field[i];
    return static_cast<uint8_t>(sum);
}

// Starts at the highest byte, so the bytes A0 0F read as 0x0FA0 = 4000.
uint32_t Get(const uint8_t* at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

void Put(uint8_t* at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Held to 0..AirmobileLiftMax so that it fits one byte and never indexes past the owners. Saving
// and restoring both use it, which lets the two counts be compared directly.
int32_t BookingCount() { return AirmobileLiftCount < 0 ? 0 : AirmobileLiftCount > AirmobileLiftMax ? AirmobileLiftMax : AirmobileLiftCount; }

}  // namespace

bool HoldsAirmobileLiftRecord(const FileHeadRecord& head) {
    const auto* field = reinterpret_cast<const uint8_t*>(head.keptText);
    return std::memcmp(field, kTag, sizeof kTag) == 0 && field[kCheckAt] == CheckByte(field);
}

// The record is built in a local buffer and copied over the head's text only at the end, so an
// early return leaves that text as it was.
void KeepAirmobileLiftState(FileHeadRecord& head) {
    uint8_t field[kFieldBytes] = {};
    std::memcpy(field, kTag, sizeof kTag);
    bool keep = false;
    const int32_t count = BookingCount();
    field[kBookingCountAt] = static_cast<uint8_t>(count);
    for (int i = 0; i < AirmobileLiftMax; ++i) {
        const uint32_t owner = i < count && AirmobileLiftOwner[i] < NoUnit ? AirmobileLiftOwner[i] : NoUnit;
        keep |= owner != NoUnit;
        Put(field + kOwnersAt + 2 * i, owner, 2);
    }
    int pickups = 0;
    // Units are taken in table order, so when more than 21 qualify the lowest unit numbers get the
    // entries.
    for (uint32_t unit = 0; unit < static_cast<uint32_t>(UnitCount) && pickups < AirmobileLiftRecordPickups; ++unit) {
        if (UnitTable[unit].STATUS != StatusEmbarkedAirmobile) continue;
        const UnitMarkedHex own = OwnMarkedHexOfUnit(unit);
        // Without an entry a unit falls back on the last marked hex: that one needs none.
        if (own.x == NoHex || (own.x == MarkedHexX && own.y == MarkedHexY)) continue;
        // Unit 5 at x 10, y 3 packs as 5 + 10 x 4096 + 3 x 2097152 = 6332421. Bits 30 and 31 stay
        // 0, which the restore checks.
        const uint32_t packed = unit | static_cast<uint32_t>(own.x) << 12 | static_cast<uint32_t>(own.y) << 21;
        Put(field + kPickupsAt + 4 * static_cast<size_t>(pickups), packed, 4);
        ++pickups;
    }
    keep |= pickups > 0;
    if (!keep) return;
    field[kPickupCountAt] = static_cast<uint8_t>(pickups);
    field[kCheckAt] = CheckByte(field);
    std::memcpy(head.keptText, field, kFieldBytes);
}

// Needs the units and the booking count of the loaded game in place, since the record is compared
// with both.
void RestoreAirmobileLiftState(FileHeadRecord& head) {
    if (!HoldsAirmobileLiftRecord(head)) return;
    const auto* field = reinterpret_cast<const uint8_t*>(head.keptText);
    // Read whole before anything is given back: a record that does not fit the game is ignored.
    uint32_t owners[AirmobileLiftMax];
    bool fits = field[kBookingCountAt] == BookingCount();
    for (int i = 0; i < AirmobileLiftMax; ++i) {
        owners[i] = Get(field + kOwnersAt + 2 * i, 2);
        fits &= owners[i] <= NoUnit && (i < BookingCount() || owners[i] == NoUnit);
    }
    const int pickups = field[kPickupCountAt];
    fits &= pickups <= AirmobileLiftRecordPickups;
    // The loop runs only while the record fits, so a count above 21 is never used to read beyond
    // the field.
    for (int k = 0; fits && k < pickups; ++k) {
        const uint32_t packed = Get(field + kPickupsAt + 4 * static_cast<size_t>(k), 4);
        const uint32_t unit = packed & 0xFFF;
        const int32_t x = static_cast<int32_t>(packed >> 12 & 0x1FF), y = static_cast<int32_t>(packed >> 21 & 0x1FF);
        fits &= unit < static_cast<uint32_t>(UnitCount) && (packed >> 30) == 0 && IsHexOnGrid(x, y) &&
                UnitTable[unit].STATUS == StatusEmbarkedAirmobile;
    }
    if (fits) {
        for (int i = 0; i < AirmobileLiftMax; ++i) AirmobileLiftOwner[i] = owners[i];
        for (int k = 0; k < pickups; ++k) {
            const uint32_t packed = Get(field + kPickupsAt + 4 * static_cast<size_t>(k), 4);
            RestoreUnitMarkedHex(packed & 0xFFF, static_cast<int32_t>(packed >> 12 & 0x1FF),
                                 static_cast<int32_t>(packed >> 21 & 0x1FF));
        }
    }
    // Reached for a record that did not fit as well; text that is no record was left alone by the
    // return above.
    std::memset(head.keptText, 0, sizeof head.keptText);
}
