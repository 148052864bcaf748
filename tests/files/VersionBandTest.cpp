// Files of the older versions, built byte by byte from the byte map of each version band, read
// into the current tables with their conversions.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "core/SettingsFile.h"
#include "files/EquipmentIdConversion.h"
#include "state/SavedGameValues.h"
#include "files/ScenarioReader.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/TheaterOptions.h"
#include "state/UnitLoad.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitTable.h"
#include "tests/files/FilesTestKit.h"

namespace {

using Table = std::vector<uint8_t>;

// Stores the value low byte first whatever the machine's own byte order, so 2018 (0x07E2) becomes
// E2 07 00 00. The four bytes from the offset on must lie inside the table; nothing here grows it.
void Poke32(Table& t, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) t[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// Copies the characters without their closing zero. The text ends properly only because the table
// starts out zeroed and the field is longer than the text.
void PokeText(Table& t, size_t at, const char* text) { std::memcpy(t.data() + at, text, std::strlen(text)); }

// True for the versions whose four header texts hold 8192 bytes each instead of 16384. The range
// has a gap: 47 to 56 already have the long texts, 57 to 62 go back to the short ones.
bool OldHeader(uint32_t v) { return v < 47 || (v >= 57 && v <= 62); }

// A file of the version, every table of the byte map at its size for the version, zero unless
// an edit fills it. Edits are keyed by piece number (0 the header).
struct OldFile {
    explicit OldFile(uint32_t v) : version(v) {}
    uint32_t version;
    std::string signature = "QENR H scenario";
    // Changes only the pool size for versions 57 to 99. The signature is a separate field, so a
    // test that wants such a file sets both.
    bool qenm = false;
    // Adds pieces 47 to 57, the part a saved game has beyond a scenario. Tests that set it load
    // with 1 as the second argument, the others with 0.
    bool savePart = false;
    // An edit runs on each call of Build, and one whose piece the version lacks is silently
    // skipped: an edit of 43 in a version 100 file does nothing.
    std::map<int, std::function<void(Table&)>> edits;

    // Gives the edit a zeroed table already at its final size. Edits overwrite bytes in place and
    // must not resize it, because the size is part of what the reader is tested on.
    Table Piece(int number, size_t size) const {
        Table t(size, 0);
        auto e = edits.find(number);
        if (e != edits.end()) e->second(t);
        return t;
    }

    // Writes the pieces strictly in file order, since the reader finds each one by its place after
    // the ones before. A wrong size or a missing piece therefore shifts everything that follows.
    // Raw pieces go in with Append, the others with Block.
    std::vector<uint8_t> Build() const {
        const uint32_t v = version;
        Bytes f;
        const size_t textBytes = OldHeader(v) ? 8192 : 16384;
        // The version word sits at 20 + 264 = 284 and the first text at 292. With short texts the
        // header comes to 332 + 4 * 8192 = 33,100 bytes, with long ones to 65,868.
        Table header = Piece(0, 20 + 264 + 8 + 4 * textBytes + 4 + 34 + 2);
        // Signature and version are stamped after the edit of piece 0 has run, so an edit cannot
        // change them; they come from the two fields.
        std::memset(header.data(), 0, 20);
        PokeText(header, 0, signature.c_str());
        Poke32(header, 284, v);
        f.Append(header);
        f.Block(Piece(1, 696));
        f.Block(Piece(2, 4230000));
        // From version 57 a unit record is 12 bytes longer at its end, so offsets below 380 hold
        // for both sizes and only the stride between units differs.
        f.Block(Piece(3, 4000 * (v < 57 ? 380 : 392)));
        // The 936 bytes gained at version 57 are two more tracks of 468 bytes, 39 points of 12
        // each. They sit before the 24-byte tail, which moves from 644 to 1580.
        f.Block(Piece(4, 800 * (v < 57 ? 668 : 1604)));
        f.Block(Piece(5, 128));
        Table index = Piece(6, 180000);
        f.Block(index);
        f.Block(Piece(7, 28));
        f.Block(Piece(8, 24));
        f.Block(Piece(9, (v < 107 ? 500 : 999) * 180));
        // Two forces with 36 supply points of 12 bytes each make 864; 99 points each make 2376.
        f.Block(Piece(10, v < 107 ? 864 : 2376));
        f.Block(Piece(11, 28800));
        // The count is per force, and force 1's entries follow all of force 0's. At version 46,
        // force 1 starts at 691 * 20 = 13,820.
        const size_t poolEntries = v < 57 ? 691 : v <= 99 ? (qenm ? 1049 : 1219) : v == 100 ? 1918 : 2018;
        f.Block(Piece(12, 2 * poolEntries * 20));
        // Raw pieces 13 to 25 as one run: 8 + 36 + 24 + 24 + 24 + 16 + 16 + transports + 4 + 8 + 8 + 12 + 4.
        f.Append(Piece(13, 8 + 36 + 24 + 24 + 24 + 16 + 16 + (v < 67 ? 48 : 72) + 4 + 8 + 8 + 12 + 4));
        f.Block(Piece(26, 66000));
        f.Append(Piece(27, 8 + 8 + 8 + 8 + 16 + 24 + 8 + 8 + 4));
        // The theater options are 32 entries, 16 per force: 32 * 136 = 4352 up to version 59, and
        // 32 * 140 = 4480 after it.
        if (v >= 57) f.Append(Piece(36, 32 + 8 + 8 + 8 + 4 + (v <= 59 ? 4352 : 4480)));
        if (v >= 68) f.Append(Piece(42, 8));
        // Presence does not simply grow with the version: 100 to 105 lack pieces that 70 to 99
        // have. Piece 46 also comes back later than 43, so versions 106 and 107 have the one
        // without the other.
        if ((v >= 70 && v <= 99) || v >= 106) f.Append(Piece(43, 24 + 4 + 4));
        if ((v >= 70 && v <= 99) || v >= 108) f.Append(Piece(46, 4));
        if (!savePart) return f.data;
        f.Append(Piece(47, 6 * 4 + 8));
        f.Block(Piece(54, v < 107 ? 192 : 324));
        f.Append(Piece(55, 4));
        // Both sizes hold 20,000 playback records, of 20 bytes before version 107 and of 24 from
        // then on.
        f.Block(Piece(56, v < 107 ? 400000 : 480000));
        // The flag words number 13, 11, 7 or 12, and they shift whatever follows them in piece 57.
        // The lift test below repeats this choice to find the booking count, so the two must
        // change together.
        const size_t flags = ((v >= 69 && v <= 99) || v >= 110) ? 52 : v >= 108 ? 44 : v >= 103 ? 28 : 48;
        // The 12 + 4 + 160 bytes from version 48 on end in the lift bookings: a count, then 20
        // pairs of unit and number at 8 bytes a pair.
        f.Append(Piece(57, 8 + 4 + flags + 8 + (v >= 48 ? 12 + 4 + 160 : 0) + (v >= 63 ? 4 : 0)));
        return f.data;
    }
};

class VersionBandTest : public FilesTest {};

// Puts a recognisable value into each table that version 46 stores in another size or numbering,
// then checks where it arrives after one load. The values are small and mostly distinct, so a
// shifted read shows up as a wrong number.
TEST_F(VersionBandTest, Version46ScenarioTakesEveryOldConversion) {
    OldFile file(46);
    file.edits[0] = [](Table& h) { PokeText(h, 20, "Old Times"); PokeText(h, 292, "An old briefing"); };
    // Hexes run column by column, 300 to a column and 47 bytes each, so hex (1, 1) starts at 301 *
    // 47 = 14,147. Its border 8 must come back as border 1 on hex (1, 2).
    file.edits[2] = [](Table& map) { map[(1 * 300 + 1) * 47 + 43] = 8; };  // a south border on hex (1, 1)
    file.edits[3] = [](Table& units) {
        const size_t u = 5 * 380;
        PokeText(units, u, "Old unit");
        Poke32(units, u + 20, 2);        // slot 0: id 2 of the 692-entry database
        Poke32(units, u + 24, 3);        // count
        Poke32(units, u + 28, 3);        // full count
        // Slots left at zero would name item 0, so the other 23 get a number that lies past the
        // old database.
        for (int s = 1; s < 24; ++s) Poke32(units, u + 20 + s * 12, 2018);
        // Units are numbered 0 to 3999, so 4000 stands for no unit. The index table below holds
        // the same number in two bytes, A0 0F.
        Poke32(units, u + 340, 4000);    // next in stack
        Poke32(units, u + 344, 999);     // X
        Poke32(units, u + 376, 5);       // PARENT
    };
    file.edits[4] = [](Table& formations) {
        PokeText(formations, 0, "Old formation");
        Poke32(formations, 20, 5);
        for (int k = 1; k < 32; ++k) Poke32(formations, 20 + k * 4, 4000);
        Poke32(formations, 176, 3);  // track 1, point 0
        Poke32(formations, 180, 4);
        Poke32(formations, 184, 5);
        Poke32(formations, 176 + 468, 7);  // tail word 0 comes right after the one track
    };
    // Flag numbers sit at 60 in each 64-byte force record. The two stored values move by different
    // amounts, 2 to 6 and 64 to 41, so a fixed shift in the reader could not pass.
    file.edits[5] = [](Table& forces) { Poke32(forces, 60, 2); Poke32(forces, 64 + 60, 64); };
    file.edits[6] = [](Table& index) { for (size_t i = 0; i < index.size(); i += 2) { index[i] = 0xA0; index[i + 1] = 0x0F; } };
    file.edits[7] = [](Table& calendar) { Poke32(calendar, 0, 1); Poke32(calendar, 16, 39); Poke32(calendar, 24, 20); };
    // Both 499, the last number of the 500-event table, and 600, which lies beyond it, must be
    // read as 999.
    file.edits[9] = [](Table& events) {
        Poke32(events, 0, 3);
        Poke32(events, 12, 499);   // value
        Poke32(events, 16, 600);   // contingency
        Poke32(events, 36, 60);    // effect "Theater Option 1"
    };
    // This is the last entry of force 1, at 71 * 12 = 852 of 864 bytes. It must land at [1][35] of
    // the longer current list, while [1][36] keeps its empty 999.
    file.edits[10] = [](Table& supply) { Poke32(supply, (36 + 35) * 12, 7); Poke32(supply, (36 + 35) * 12 + 4, 8); };
    // Sets the first word of entry 2 for force 0 and the second word of the same entry for force
    // 1. Both must move to the index that slot id 2 of the unit above converts to.
    file.edits[12] = [](Table& pool) { Poke32(pool, 2 * 20, 9); Poke32(pool, 691 * 20 + 2 * 20 + 4, 4); };
    file.edits[13] = [](Table& raw) {
        Poke32(raw, 0, 59);   // MapMaxX
        Poke32(raw, 4, 49);   // MapMaxY
        const size_t transports = 8 + 36 + 24 + 24 + 24 + 16 + 16;
        Poke32(raw, transports + 8, 50);  // rail capacity of force 1: two words
        Poke32(raw, transports + 12, 40);
    };

    ASSERT_EQ(LoadFromBytes(file.Build(), 0), 1);
    EXPECT_STREQ(ScenarioHeader.title, "Old Times");
    EXPECT_STREQ(ScenarioHeader.texts[0], "An old briefing");
    EXPECT_EQ(ScenarioHeader.version, 110u);
    EXPECT_EQ(Hex(1, 2).BorderSides, 1) << "the border was not mirrored onto the neighbour";
    const UnitRecord& u = UnitTable[5];
    EXPECT_STREQ(u.NAME, "Old unit");
    // The steps run from the inside out, each taking the numbers the one before it gives, so their
    // order matters. The test uses the reader's conversion functions and thus checks which steps
    // apply, not what each one does.
    const uint32_t expected = LegacyEquipmentIndex(ConvertEquipmentIndexFrom1050(
        ConvertEquipmentIndex(ConvertEquipmentIndexFrom692(2))));
    EXPECT_EQ(u.EQUIPMENT[0].ItemId, expected);
    EXPECT_EQ(u.EQUIPMENT[0].NUMBER, 3u);
    EXPECT_EQ(u.PARENT, 5u);
    const FormationRecord& f = FormationTable[0];
    EXPECT_STREQ(f.name, "Old formation");
    EXPECT_EQ(f.units[0], 5u);
    EXPECT_EQ(f.tracks[0].points[0].x, 3);
    EXPECT_EQ(f.tracks[1].points[0].x, NoHex) << "tracks 2 and 3 keep their new-scenario value";
    EXPECT_EQ(f.reserved[0], 7u);
    EXPECT_EQ(ForceRecords[0].flagIndex, 6u);
    EXPECT_EQ(ForceRecords[1].flagIndex, 41u);
    EXPECT_EQ(Calendar.turnLengthCode, 2);
    EXPECT_EQ(Calendar.startYear, 1939) << "the year gains 1900 once";
    EXPECT_EQ(EventTable[0].VALUE, 999);
    EXPECT_EQ(EventTable[0].CONTINGENCY, 999u);
    EXPECT_EQ(EventTable[500].TRIGGER, 0u) << "events 500 and up keep their new-scenario value";
    EXPECT_EQ(SupplyPointList[1][35].x, 7u);
    EXPECT_EQ(SupplyPointList[1][36].x, 999u);
    EXPECT_EQ(ReplacementPool[expected].available, 9u);
    EXPECT_EQ(ReplacementPool[EquipmentCount + expected].rate, 4u);
    EXPECT_EQ(MapMaxX, 59);
    EXPECT_EQ(MapMaxY, 49);
    EXPECT_EQ(RailTransportCapacity[1].capacity, 50);
    EXPECT_EQ(RailTransportCapacity[1].available, 40);
    EXPECT_EQ(RailTransportCapacity[1].lastTurn, 40) << "the third word takes the second";
    EXPECT_EQ(ForceElectronicSupport[0], 33) << "pieces 36 to 42 keep their new-scenario values";
    EXPECT_EQ(MovePercent[1], 100);
    EXPECT_EQ(MaxRoundsPerBattle, 99);
    EXPECT_EQ(AttritionDivider, 10);
}

TEST_F(VersionBandTest, AnOldCalendarPastWhat32BitsHoldStaysAtTheLargest) {
    // Old files store the year less 1900 and the turn length code less 1; a damaged one whose
    // values are already at the top of what 32 bits hold keeps them there, and one just below
    // gains up to the top exactly.
    const struct {
        // Each row pairs a stored year with a stored code. In the second row both additions reach
        // the top exactly; in the third the year would pass it by one.
        int32_t storedYear, year, storedCode, code;
    } cases[] = {{39, 1939, 1, 2},
                 {INT32_MAX - 1900, INT32_MAX, INT32_MAX - 1, INT32_MAX},
                 {INT32_MAX - 1899, INT32_MAX, INT32_MAX, INT32_MAX},
                 {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedYear);
        // The framework runs SetUp once per test, so it is called again here to keep one case's
        // loaded tables from reaching the next.
        SetUp();
        OldFile file(46);
        file.edits[7] = [&c](Table& calendar) {
            Poke32(calendar, 0, static_cast<uint32_t>(c.storedCode));
            Poke32(calendar, 16, static_cast<uint32_t>(c.storedYear));
        };
        ASSERT_EQ(LoadFromBytes(file.Build(), 0), 1);
        EXPECT_EQ(Calendar.startYear, c.year);
        EXPECT_EQ(Calendar.turnLengthCode, c.code);
    }
}

TEST_F(VersionBandTest, Version59KeepsItsTheaterOptionsAndShiftsIds) {
    OldFile file(59);
    file.edits[3] = [](Table& units) {
        // The fill has to come before the writes to slot 0, or it would wipe the id set there.
        for (int s = 0; s < 24; ++s) Poke32(units, 20 + s * 12, 2018);
        Poke32(units, 20, 200);  // shifted to 201 by the 1,220-entry database's new item at 172
        Poke32(units, 24, 1);
        Poke32(units, 340, 4000);
        Poke32(units, 392 + 388, 17);  // unit 1's replacement priority: a field of version 57
    };
    // Entry 434 lies above the item inserted at 172, so it becomes 435 before the further
    // conversion, just as slot id 200 becomes 201.
    file.edits[12] = [](Table& pool) { Poke32(pool, 434 * 20, 6); };
    file.edits[36] = [](Table& raw) {
        Poke32(raw, 0, 44);                       // electronic support of force 0
        const size_t theater = 32 + 8 + 8 + 8 + 4;
        // Entry 17 is 16 options of force 0 plus one, which puts the name at 60 + 2312 = 2372. The
        // event is the last word of the 136-byte entry, so the file holds nothing for the enabled
        // field checked below.
        PokeText(raw, theater + 136 * 17, "Reserve");  // force 1, option 1
        Poke32(raw, theater + 136 * 17 + 132, 12);
    };
    ASSERT_EQ(LoadFromBytes(file.Build(), 0), 1);
    EXPECT_EQ(UnitTable[0].EQUIPMENT[0].ItemId, LegacyEquipmentIndex(ConvertEquipmentIndexFrom1220(201)));
    EXPECT_EQ(UnitTable[1].REPLACEMENTPRIORITY, 17u);
    EXPECT_EQ(ReplacementPool[LegacyEquipmentIndex(ConvertEquipmentIndexFrom1220(435))].available, 6u)
        << "pool entry 434 moves up with the slots";
    EXPECT_EQ(ForceElectronicSupport[0], 44);
    EXPECT_STREQ(TheaterOptionTable[1][1].name, "Reserve");
    EXPECT_EQ(TheaterOptionTable[1][1].event, 12u);
    EXPECT_EQ(TheaterOptionTable[1][1].enabled, 0u);
    EXPECT_EQ(MovePercent[0], 100) << "versions 57 to 67 lack the movement pair";
}

// A QENM pool has 1049 entries per force where other files of version 80 have 1219. The values in
// pieces 43 and 46 come after the pool, so they also show that the reader goes on from the right
// place.
TEST_F(VersionBandTest, QenmFilesTakeTheirOwnPoolSize) {
    OldFile file(80);
    file.signature = "QENM H scenario";
    file.qenm = true;
    file.edits[12] = [](Table& pool) { Poke32(pool, 100 * 20, 3); };
    file.edits[43] = [](Table& raw) { Poke32(raw, 0, 11); };  // pestilence of force 0
    file.edits[46] = [](Table& raw) { Poke32(raw, 0, 33); };
    ASSERT_EQ(LoadFromBytes(file.Build(), 0), 1);
    const uint32_t to = LegacyEquipmentIndex(ConvertEquipmentIndexFrom1050(100));
    // Stops the test before the converted number is used as an index into the pool.
    ASSERT_LT(to, static_cast<uint32_t>(EquipmentCount));
    EXPECT_EQ(ReplacementPool[to].available, 3u);
    EXPECT_EQ(PestilenceLevel[0], 11);
    EXPECT_EQ(MaxRoundsPerBattle, 33);
}

TEST_F(VersionBandTest, Version100PoolsAndEmptySlots) {
    OldFile file(100);
    file.edits[3] = [](Table& units) {
        // With 1918 pool entries the ids end at 1917, so the empty mark is one past the last. Slot
        // 1 starts at 20 + 12 = 32 and is filled after the loop for that reason.
        for (int s = 0; s < 24; ++s) Poke32(units, 20 + s * 12, 1918);  // the old empty slot
        Poke32(units, 32, 10);
        Poke32(units, 36, 2);
        Poke32(units, 340, 4000);
    };
    // The last entry of force 0's list: a pool read one entry short would lose it.
    file.edits[12] = [](Table& pool) { Poke32(pool, 1917 * 20, 5); };
    ASSERT_EQ(LoadFromBytes(file.Build(), 0), 1);
    EXPECT_EQ(UnitTable[0].EQUIPMENT[0].ItemId, NoEquipment);
    EXPECT_EQ(UnitTable[0].EQUIPMENT[1].ItemId, LegacyEquipmentIndex(10));
    const uint32_t to = LegacyEquipmentIndex(1917);
    ASSERT_LT(to, static_cast<uint32_t>(EquipmentCount));
    EXPECT_EQ(ReplacementPool[to].available, 5u);
    EXPECT_EQ(MaxRoundsPerBattle, 99) << "versions 100 to 105 lack pieces 43 to 46";
}

TEST_F(VersionBandTest, Version107HasPieces43To45ButNotTheRoundsPerBattle) {
    OldFile file(107);
    // Piece 43 is 24 bytes of per-force values followed by two single words. The communication
    // level of force 0 is at 8, and the attrition divider is the second single word, at 28.
    file.edits[43] = [](Table& raw) { Poke32(raw, 8, 70); Poke32(raw, 24 + 4, 25); };
    ASSERT_EQ(LoadFromBytes(file.Build(), 0), 1);
    EXPECT_EQ(ForceCommunicationLevel[0], 70);
    EXPECT_EQ(AttritionDivider, 25);
    EXPECT_EQ(MaxRoundsPerBattle, 99);
}

TEST_F(VersionBandTest, OldSavedGamesConvertFlagsPbemRecordAndPlayback) {
    // The three versions differ in their flag words, 12, 7 and 11, and the last of them also has
    // the longer playback record.
    for (uint32_t version : {100u, 105u, 108u}) {
        SCOPED_TRACE(version);
        SetUp();
        // A value no edit writes, so finding 5 after the load proves that the reader did not touch
        // this flag.
        GameOptionFlags[OptionStandardRules] = 5;  // the thirteenth flag is left as it was in every older case
        OldFile file(version);
        file.savePart = true;
        file.edits[47] = [](Table& raw) { Poke32(raw, 8, 1); };  // CurrentForce
        file.edits[54] = [](Table& pbem) { Poke32(pbem, 8, 2); PokeText(pbem, 148, "pass"); Poke32(pbem, 184, 1); };
        file.edits[55] = [](Table& raw) { Poke32(raw, 0, 1); };
        const bool oldPlayback = version < 107;
        file.edits[56] = [oldPlayback](Table& playback) {
            playback[0] = 3;
            Poke32(playback, 4, 5);
            playback[8] = 1;
            playback[9] = 2;
            // Old records keep each coordinate in one byte. The newer ones give it two, which
            // moves the later fields along: X2 goes from 13 to 16 and the second unit from 16 to
            // 20.
            if (oldPlayback) {
                playback[10] = 10, playback[11] = 11, playback[12] = 7, playback[13] = 13, playback[14] = 14;
                Poke32(playback, 16, 6);
            } else {
                playback[10] = 10, playback[12] = 11, playback[14] = 7, playback[16] = 13, playback[18] = 14;
                Poke32(playback, 20, 6);
            }
        };
        file.edits[57] = [](Table& raw) {
            // The eleven words cover 44 bytes from offset 12. At version 105 only seven are flags;
            // the other four fall into the words after them and end at 56, short of the booking
            // count at 60.
            for (int i = 0; i < 11; ++i) Poke32(raw, 12 + i * 4, 1);  // every flag word the version holds
        };
        ASSERT_EQ(LoadFromBytes(file.Build(), 1), 1);
        EXPECT_EQ(CurrentForce, 1);
        EXPECT_EQ(PbemRecord.handoverKind, 2u);
        EXPECT_STREQ(PbemRecord.passwords[0], "pass");
        EXPECT_EQ(PbemRecord.passwordSet[0], 1u);
        EXPECT_STREQ(PbemRecord.reloadTag, "") << "old records keep the identity list's reset value";
        ASSERT_EQ(PlaybackEventCount, 1u);
        const PlaybackEventRecord& p = PlaybackEvents[0];
        EXPECT_EQ(p.Type, 3);
        EXPECT_EQ(p.Unit, 5u);
        EXPECT_EQ(p.SoundClass, 1);
        EXPECT_EQ(p.FromVisibility, 2);
        EXPECT_EQ(p.X, 10);
        EXPECT_EQ(p.Y, 11);
        EXPECT_EQ(p.ToVisibility, 7);
        EXPECT_EQ(p.X2, 13);
        EXPECT_EQ(p.Y2, 14);
        EXPECT_EQ(p.Unit2, 6u);
        // What is kept is not simply what is stored: version 100 has twelve flag words, yet only
        // its first six are expected to come through as they stand.
        const int kept = version >= 108 ? 11 : version >= 103 ? 7 : 6;
        for (int i = 0; i < 11; ++i) EXPECT_EQ(GameOptionFlags[i], i < kept ? 1u : 0u) << "flag " << i + 1;
        EXPECT_EQ(GameOptionFlags[OptionNewFlanking], 1u);
        EXPECT_EQ(GameOptionFlags[OptionStandardRules], 5u);
    }
}

TEST_F(VersionBandTest, AVersion110SavedGameBuiltByHandLoads) {
    // The byte map of version 110, built by hand, is what the reader expects.
    OldFile file(110);
    file.savePart = true;
    file.edits[0] = [](Table& h) { PokeText(h, 20, "Hand Made"); Poke32(h, 288, 0); };
    file.edits[3] = [](Table& units) {
        // Version 110 is the current numbering, so each unit needs explicit empty slots and no
        // next unit; zeros would mean item 0 and unit 0.
        for (int u = 0; u < 4000; ++u) {
            for (int s = 0; s < 24; ++s) Poke32(units, u * 392 + 20 + s * 12, 2018);
            Poke32(units, u * 392 + 340, 4000);
        }
    };
    file.edits[5] = [](Table& forces) { PokeText(forces, 0, "Blue"); PokeText(forces, 64, "Red"); };
    file.edits[13] = [](Table& raw) { Poke32(raw, 0, 99); Poke32(raw, 4, 99); };
    file.edits[54] = [](Table& pbem) { PokeText(pbem, 16, PbemMarkerText); };
    const std::vector<uint8_t> bytes = file.Build();
    ASSERT_EQ(LoadFromBytes(bytes, 1), 1);
    EXPECT_STREQ(ScenarioHeader.title, "Hand Made");
    EXPECT_STREQ(ScenarioHeader.sideNames[0], "Blue");
    EXPECT_EQ(MapMaxX, 99);
}

// One saved game per version at each band boundary, each a test of its own: a whole saved game of
// the largest layout takes seconds to build and read under the sanitizers.
class BandBoundaryTest : public FilesTest, public ::testing::WithParamInterface<uint32_t> {};

// The checked values lie in pieces 0, 13 and 57, so they sample the start, middle and end of the
// file. The scale in piece 57 comes before the flags, at the same offset in every version.
TEST_P(BandBoundaryTest, SavedGamesReadExactly) {
    // Each file is exactly as long as its version's byte map: a piece read with a wrong size
    // would fail the load or leave bytes over.
    const uint32_t version = GetParam();
    OldFile file(version);
    file.savePart = true;
    file.edits[0] = [](Table& h) { PokeText(h, 20, "Boundary"); };
    file.edits[13] = [](Table& raw) { Poke32(raw, 0, 77); Poke32(raw, 4, 66); };
    file.edits[57] = [](Table& raw) { Poke32(raw, 8, 42); };  // the strength display scale
    ASSERT_EQ(LoadFromBytes(file.Build(), 1), 1);
    EXPECT_STREQ(ScenarioHeader.title, "Boundary");
    EXPECT_EQ(MapMaxX, 77);
    EXPECT_EQ(MapMaxY, 66);
    EXPECT_EQ(StrengthDisplayScale, 42);
    // The missing byte belongs to piece 57, the last one, so the reader must notice the shortage
    // at the very end, after the rest has been read.
    std::vector<uint8_t> shorter = file.Build();
    shorter.pop_back();
    EXPECT_EQ(LoadFromBytes(shorter, 1), 0) << "a file one byte short";
}

INSTANTIATE_TEST_SUITE_P(EveryBand, BandBoundaryTest,
                         ::testing::Values(47u, 48u, 56u, 57u, 59u, 60u, 61u, 62u, 63u, 66u, 67u, 68u, 69u, 70u, 99u,
                                           101u, 102u, 103u, 104u, 106u, 107u, 108u, 109u, 110u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             // Names each case by its version, so a failure reads as Version57
                             // rather than as a position in the list.
                             return "Version" + std::to_string(info.param);
                         });

TEST_F(VersionBandTest, TheHeadRecordsTextFieldCarriesTheLiftStateInEveryBand) {
    // The field at 432 of the head record: a text of an older file stays as it is and tells
    // nothing of the lift; the lift record (made here by hand from its byte map) gives back the
    // owner of a booking and the pickup hex of a unit in the air, in every band with bookings.
    auto record = [](Table& head) {
        // The record fills 132 bytes: tag, booking count at 4, twenty two-byte owners from 5 to
        // 44, pickup count at 45, packed hexes from 46, and a checksum in the last byte.
        uint8_t* f = head.data() + 432;
        const uint8_t tag[4] = {0xA7, 'L', 'F', 0x01};
        std::memcpy(f, tag, 4);
        f[4] = 1;                                    // made for one booking
        f[5] = 7;                                    // its owner: unit 7
        f[6] = 0;
        for (int i = 1; i < 20; ++i) f[5 + 2 * i] = 0xA0, f[6 + 2 * i] = 0x0F;  // 4000: none
        f[45] = 1;                                   // one pickup hex
        // The unit takes the low 12 bits, enough for numbers up to 4095, X the 9 bits above it and
        // Y the bits from 21 on.
        const uint32_t packed = 7u | 3u << 12 | 4u << 21;  // unit 7 took off at 3,4
        for (int i = 0; i < 4; ++i) f[46 + i] = static_cast<uint8_t>(packed >> (8 * i));
        unsigned sum = 0;
        for (int i = 0; i < 131; ++i) sum += f[i];
        // Keeps the low byte of the sum of the 131 bytes before it, so it has to be worked out
        // after all other fields are set.
        f[131] = static_cast<uint8_t>(sum);
    };
    // Version 46 comes before the bookings, which start at 48. It covers a valid record that has
    // nothing to attach to.
    for (uint32_t version : {46u, 48u, 56u, 62u, 63u, 107u, 110u}) {
        SCOPED_TRACE(version);
        for (const bool withRecord : {false, true}) {
            SetUp();
            OldFile file(version);
            file.savePart = true;
            file.edits[1] = [&](Table& head) {
                if (withRecord)
                    record(head);
                else
                    PokeText(head, 432, "Some kept words");
            };
            // Unit 7 is on airmobile lift (STATUS at 352 in both record sizes).
            file.edits[3] = [version](Table& units) { Poke32(units, 7 * (version < 57 ? 380 : 392) + 352, 26); };
            file.edits[13] = [](Table& raw) { Poke32(raw, 0, 29); Poke32(raw, 4, 29); };
            // Below version 48 piece 57 ends before the booking count, and these writes would run
            // past the table.
            if (version >= 48) {
                const size_t flags = ((version >= 69 && version <= 99) || version >= 110) ? 52
                                     : version >= 108                                 ? 44
                                     : version >= 103                                 ? 28
                                                                                      : 48;
                file.edits[57] = [flags](Table& raw) {
                    // The count follows the flags and 20 more bytes, so it is at 8 + 4 + 52 + 8 +
                    // 12 = 84 for version 110 and at 80 for version 48.
                    const size_t count = 8 + 4 + flags + 8 + 12;
                    Poke32(raw, count, 1);
                    Poke32(raw, count + 4, 5);   // booked on unit 5
                    Poke32(raw, count + 8, 10);  // 10 of its lift
                };
            }
            ASSERT_EQ(LoadFromBytes(file.Build(), 1), 1);
            EXPECT_EQ(UnitTable[7].STATUS, StatusEmbarkedAirmobile);
            // Owner and pickup hex are expected only when the record and a booking are both
            // present. Without the record the booking still loads, but with no owner.
            const bool taken = withRecord && version >= 48;
            EXPECT_EQ(AirmobileLiftCount, version >= 48 ? 1 : 0);
            EXPECT_EQ(AirmobileLiftOwner[0], taken ? 7u : NoUnit);
            EXPECT_EQ(OwnMarkedHexOfUnit(7).x, taken ? 3 : NoHex);
            EXPECT_EQ(OwnMarkedHexOfUnit(7).y, taken ? 4 : NoHex);
            if (withRecord) {
                // Taken up or, where the game has no booking to fit it, dropped: either way gone.
                EXPECT_EQ(HeadRecord.keptText[0], 0);
            } else {
                EXPECT_STREQ(HeadRecord.keptText, "Some kept words");
            }
        }
    }
}

TEST_F(VersionBandTest, VersionsOutsideTheBandsAreRefused) {
    // Both files are built with exactly the piece sizes of version 46, the oldest one loaded
    // above, so the version word is all that sets them apart from a loadable file.
    for (uint32_t version : {45u, 0u}) {
        OldFile file(version);
        EXPECT_EQ(LoadFromBytes(file.Build(), 0), 0) << version;
    }
}

}  // namespace
