// The records are a file format: each field must sit at its byte offset, little-endian.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/PlaybackLog.h"
#include "state/UnitTable.h"

namespace {

// Fills records with known values, copies them out as raw bytes and reads them back at fixed
// offsets, so that a moved field, a changed width or stray padding shows up as a failure. Bytes
// takes the whole object, padding included, and WordAt rebuilds 32-bit words from that copy. The
// last test measures whole tables and one nested offset instead.
template <typename T>
std::vector<uint8_t> Bytes(const T& record) {
    std::vector<uint8_t> out(sizeof record);
    std::memcpy(out.data(), &record, sizeof record);
    return out;
}

// Needs offset + 3 inside b, which nothing checks. The top byte is widened before its shift, since
// 0xA0 << 24 would not fit a signed int.
uint32_t WordAt(const std::vector<uint8_t>& b, size_t offset) {
    return b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 | static_cast<uint32_t>(b[offset + 3]) << 24;
}

TEST(RecordLayoutTest, UnitRecordFieldsLandAtTheirOffsetsLittleEndian) {
    UnitRecord u{};
    // Entry 23 starts at 20 + 12 * 23 = 296 and ends at 308, exactly where CHARACTERISTICS is
    // expected.
    u.EQUIPMENT[23] = {0x01020304, 5, 6};
    u.CHARACTERISTICS = 0xA0000001;
    u.IconWord = 5 * 128 + 10;
    u.NextInStack = 4000;
    u.X = 999;
    // A negative coordinate must read back as four 0xFF bytes.
    u.Y = -1;
    u.PARENT = 1999;
    u.REPLACEMENTPRIORITY = 3;
    auto b = Bytes(u);
    ASSERT_EQ(b.size(), 392u);
    EXPECT_EQ(WordAt(b, 20 + 12 * 23), 0x01020304u);
    EXPECT_EQ(b[20 + 12 * 23], 0x04);  // low byte first
    EXPECT_EQ(WordAt(b, 20 + 12 * 23 + 8), 6u);
    EXPECT_EQ(WordAt(b, 308), 0xA0000001u);
    EXPECT_EQ(WordAt(b, 312), 650u);
    EXPECT_EQ(WordAt(b, 340), 4000u);
    EXPECT_EQ(WordAt(b, 344), 999u);
    EXPECT_EQ(WordAt(b, 348), 0xFFFFFFFFu);
    EXPECT_EQ(WordAt(b, 376), 1999u);
    EXPECT_EQ(WordAt(b, 388), 3u);
}

TEST(RecordLayoutTest, HexAndPlaceRecordsAreByteExact) {
    HexRecord h{};
    h.TerrainLayers[34] = 0x40;
    h.Entrenchment = 37;
    h.HexFlags = HexNonPlayable;
    h.RouteMark = 1;
    auto b = Bytes(h);
    // One byte of padding here would shift the hexes that follow: 300 x 47 makes the 14,100 of a
    // column.
    ASSERT_EQ(b.size(), 47u);
    EXPECT_EQ(b[34], 0x40);
    EXPECT_EQ(b[37], 37);
    EXPECT_EQ(b[38], 0x10);
    EXPECT_EQ(b[46], 1);
    // Column-major grid: one column is 14,100 bytes.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&Hex(1, 0)) - reinterpret_cast<const uint8_t*>(&Hex(0, 0)), 14100);

    PlaceName p{};
    p.x = 12;
    std::strcpy(p.name, "Ostbruck");
    auto pb = Bytes(p);
    EXPECT_EQ(WordAt(pb, 0), 12u);
    EXPECT_EQ(pb[8], 'O');
}

TEST(RecordLayoutTest, TablesHaveTheirFileBlockSizes) {
    // 4000 records of 392 bytes.
    EXPECT_EQ(sizeof UnitTable, 1568000u);
    EXPECT_EQ(sizeof MapGrid, 4230000u);
    EXPECT_EQ(sizeof UnitHexIndex, 180000u);
    EXPECT_EQ(sizeof FormationTable, 1283200u);
    EXPECT_EQ(sizeof ForceRecords, 128u);
    EXPECT_EQ(sizeof EquipmentTable, 2018u * 72u);
    EXPECT_EQ(sizeof PlaceNameTable, 28800u);
    EXPECT_EQ(sizeof(CalendarRecord), 28u);
    EXPECT_EQ(sizeof(EnvironmentRecord), 24u);
    EXPECT_EQ(sizeof PlaybackEvents, 480000u);
    // An objective point of track 2, point 38 of a formation.
    FormationRecord f{};
    // 176 + 936 + 456 = 1568; at 12 bytes a point, point 38 ends just where its 468-byte track
    // does.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&f.tracks[2].points[38]) - reinterpret_cast<uint8_t*>(&f), 176 + 2 * 468 + 38 * 12);
}

}  // namespace
