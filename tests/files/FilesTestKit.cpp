/*
 * Fills the global game state with a recognisable scenario, turns that state into bytes in memory,
 * reads bytes back, and reports where two states differ. A round trip builds the sample, takes a
 * snapshot, saves, changes the state, loads the bytes and compares a second snapshot with the
 * first. Saving, loading and capturing share the same live tables, so the first snapshot has to be
 * taken before the load overwrites them. The byte builder at the end serves hand-made input, with
 * chained calls that append to one vector.
 */
#include "tests/files/FilesTestKit.h"

#include <cstring>

#include "core/NewsLines.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "files/CompressedBlock.h"
#include "files/EquipmentChecksum.h"
#include "state/NewScenario.h"
#include "state/SavedGameValues.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/Weather.h"

// The base set-up runs first, so the values written here are what a test starts with. Clearing the
// records as raw bytes zeroes their padding too, which matters because snapshots are compared byte
// by byte.
void FilesTest::SetUp() {
    GameTest::SetUp();
    // The kit's state stands in for a scenario: give the file records their new-scenario values.
    InitScenarioHeader();
    std::memset(&HeadRecord, 0, sizeof HeadRecord);
    std::memset(&PbemRecord, 0, sizeof PbemRecord);
    std::memset(PbemPlayerIdentity, 0, sizeof PbemPlayerIdentity);
    ResetSavedGameValues();
}

// Low and high entries are both written, such as events 0 and 998 or place names 0 and 799, so a
// save or load that cuts a table short shows up as a difference.
void BuildSampleScenario() {
    LoadMapArt({"..h..ffw", ".~W~.#==", "..u.m.c.", "xx@p^..."});
    MapMaxX = 29;  // a map is never narrower than 20 hexes once loaded
    MapMaxY = 24;
    Hex(2, 2).VictoryPoints = 7;
    Hex(1, 1).BorderSides = 0x21;
    Hex(299, 299).Entrenchment = 9;  // outside the bounds, still saved
    // The units must exist before the formations and the save-game part are filled, since the
    // returned indexes a, b and c are used there.
    const uint32_t a = AddUnit("force=0 type=10 size=3 at=1,2 rifles=30 trucks=10/12 name=First");
    const uint32_t b = AddUnit("force=0 type=12 size=2 at=1,2 tanks=8 name=Second");
    const uint32_t c = AddUnit("force=1 type=10 size=4 at=4,1 rifles=40 name=Enemy");
    AssignUnitToFormation(0, a, 0);
    AssignUnitToFormation(0, b, 0);
    AssignUnitToFormation(1, c, 3);
    std::snprintf(FormationTable[0].name, sizeof FormationTable[0].name, "Vanguard");
    FormationTable[0].tracks[2].points[38] = {5, 3, 11};
    // Both forces share one formation table and force 1 starts at 400, so entry 403 is the
    // formation 3 that unit c joined above.
    FormationTable[400 + 3].tracks[0].points[0] = {4, 1, 9};
    ForceRecords[1].flagIndex = 17;
    std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", "Operation North v.1.2");
    // The escapes are the two UTF-8 bytes of an accented e, so the text takes 11 bytes for 9
    // characters.
    std::snprintf(ScenarioHeader.texts[0], sizeof ScenarioHeader.texts[0], "%s", "Brief \xC3\xA9t\xC3\xA9");
    std::snprintf(ScenarioHeader.texts[3], sizeof ScenarioHeader.texts[3], "%s", "A draw.");
    ScenarioHeader.firstForce = 1;
    // The text is exactly 12 characters long, so no terminating zero is copied.
    std::memcpy(HeadRecord.randomA, "random bytes", 12);
    HeadRecord.clearedWords[2] = 77;
    // Computed from the equipment table as it stands now; a later change to a covered equipment
    // value would leave this stored number out of date.
    HeadRecord.equipmentChecksum = EquipmentChecksum();
    Calendar = {2, 1, 14, 5, 1943, 3, 40};
    Environment = {2, 1, 3, 6, 40, 999};
    EventTable[0] = {};
    EventTable[0].TRIGGER = 3;
    EventTable[0].EFFECT = 11;
    EventTable[0].CONTINGENCY = 999;
    std::snprintf(EventTable[0].NEWS, sizeof EventTable[0].NEWS, "%s", "The scenario begins.");
    EventTable[998].TRIGGER = 15;
    EventTable[998].EFFECT = 1;
    EventTable[998].VALUE = 2001;
    SupplyPointList[0][0] = {1, 1, 5};
    SupplyPointList[1][98] = {6, 3, 2};
    PlaceNameTable[0] = {2, 2, "Town"};
    PlaceNameTable[799] = {7, 0, "Far"};
    ReplacementPool[5] = {10, 2, 1, 999, 3};
    // The pool is one flat array with EquipmentCount entries per force, so this is entry 2017 of
    // force 1.
    ReplacementPool[EquipmentCount + 2017] = {1, 1, 1, 1, 1};
    for (int i = 0; i < 3; ++i) AppendNewsLine("A line of news.");
    std::snprintf(TheaterOptionTable[1][15].name, sizeof TheaterOptionTable[1][15].name, "%s", "Option");
    TheaterOptionTable[1][15].event = 4;
    TheaterOptionTable[1][15].enabled = 1;
    ZoneWeather[1] = {3, 2, 1};
    ZoneFronts[2] = {4, 2};
    PreviousZoneFronts[0] = {0, 0};
    PreviousZoneRoll[2] = 3;
    ChemicalWeaponsUsed[1] = 1;
    NuclearCounter[0] = {2, 1};
    TheaterRecon[1] = 5;
    GuerrillaLevel[0] = 6;
    RailTransportCapacity[1] = {100, 50, 40};
    SeaTransportCapacity[0] = {7, 6, 5};
    ReinforcementNoticeFlag[1] = 1;
    TheaterInterdictionLevel[0] = 12;
    MicroviewIconColour[0] = 3;
    ForceIconTint[1] = 2;
    EventVictoryPoints[0] = 15;
    ForceShock[1] = 80;
    RailRepairRate[0] = 3;
    RailDamageChance[1] = 40;
    ReentryPoints[1] = {3, 3, 7};
    SupplyRadius[0] = 9;
    ForceAirShock[0] = 70;
    CeaseFireActive = 1;
    ForceElectronicSupport[1] = 44;
    ForceNbcLevel[0] = 55;
    ForceGuidedWeaponsLevel[1] = 66;
    RangeFactor[0] = 2;
    NightCapabilityPercent[1] = 77;
    POExternalBias[0] = 4;
    ObjectiveTrackInUse[1] = 2;
    EventVariable = 13;
    MovePercent[0] = 90;
    PestilenceLevel[1] = 5;
    ForceCommunicationLevel[0] = 88;
    LossVictoryWeight[1] = 120;
    AttritionDivider = 20;
    MaxRoundsPerBattle = 50;
    // The save-game part.
    CurrentUnit = b;
    SelectedFormation = 3;
    CurrentForce = 1;
    TurnFirstForce = 1;
    TurnSequenceWord = 2;
    ComputerPlayerSetting = 1;
    AircraftLost[1] = 4;
    PbemRecord.handoverKind = 1;
    std::snprintf(PbemRecord.passwords[0], sizeof PbemRecord.passwords[0], "%s", "secret");
    PlaybackEventCount = 2;
    PlaybackEvents[0] = {3, {0, 0, 0}, a, 1, 2, 250, 260, 3, 0, 270, 280, b};
    PlaybackEvents[1] = {16, {0, 0, 0}, NoUnit, 0, 0, 999, 999, 0, 0, 999, 999, NoUnit};
    InitialSideStrength[0] = 123;
    StrengthDisplayScale = 3;
    // The flags alternate 0, 1, 0 and so on, so a list read back one place off differs from this
    // one.
    for (int i = 0; i < 13; ++i) GameOptionFlags[i] = static_cast<uint32_t>(i % 2);
    POIntelligence = 2;
    POCheatLevel = 1;
    MarkedHexX = 3;
    MarkedHexY = 2;
    MarkedHexWord = 8;
    AirmobileLiftCount = 1;
    AirmobileLiftList[0] = {a, 25};
    TurnTimeUsed = 4;
}

// A failed write is reported but does not stop the test, so the caller still receives whatever
// bytes the sink collected.
std::vector<uint8_t> SaveToBytes(int32_t kind) {
    MemorySink sink;
    EXPECT_EQ(WriteGameFile(sink, kind), 1);
    return sink.bytes;
}

std::vector<uint8_t> SaveStandardToBytes() {
    MemorySink sink;
    EXPECT_EQ(WriteStandardScenario(sink), 1);
    return sink.bytes;
}

// The loader's result is handed back unchecked, which lets a test expect a refusal as well as a
// success.
int32_t LoadFromBytes(const std::vector<uint8_t>& bytes, int32_t kind) {
    MemorySource source(bytes.data(), bytes.size());
    return LoadScenarioFromSource(source, kind, "");
}

std::unique_ptr<ScenarioImage> Snapshot() {
    auto image = NewScenarioImage();
    CaptureLiveState(*image);
    return image;
}

// Parts are compared as raw memory, so bytes behind a text's terminator and padding count as
// differences too.
std::vector<std::string> DifferingParts(const ScenarioImage& a, const ScenarioImage& b) {
    std::vector<std::string> out;
    auto check = [&](const char* name, const void* x, const void* y, size_t n) {
        if (std::memcmp(x, y, n) != 0) out.push_back(name);
    };
// The member's name serves both as the reported label and as the operand of sizeof, so a part has
// to be held in the image itself; for a pointer, just the address would be compared.
#define CHECK_PART(member) check(#member, &a.member, &b.member, sizeof a.member)
    CHECK_PART(header);
    CHECK_PART(head);
    CHECK_PART(map);
    CHECK_PART(units);
    CHECK_PART(formations);
    CHECK_PART(forces);
    CHECK_PART(hexIndex);
    CHECK_PART(calendar);
    CHECK_PART(environment);
    CHECK_PART(events);
    CHECK_PART(supplyPoints);
    CHECK_PART(placeNames);
    CHECK_PART(pool);
    CHECK_PART(news);
    CHECK_PART(theaterOptions);
    CHECK_PART(pbem);
    CHECK_PART(playback);
#undef CHECK_PART
    const auto* va = reinterpret_cast<const uint8_t*>(&a.values);
    const auto* vb = reinterpret_cast<const uint8_t*>(&b.values);
    // The loose values are compared in 4-byte steps and reported by offset: a change in byte 9
    // appears as values+8. The size must be a multiple of 4, as the last step reads a whole word.
    for (size_t i = 0; i < sizeof a.values; i += 4)
        if (std::memcmp(va + i, vb + i, 4) != 0) out.push_back("values+" + std::to_string(i));
    return out;
}

Bytes& Bytes::U8(uint8_t v) {
    data.push_back(v);
    return *this;
}
// The low byte goes first, so 0x1234 becomes 34 12.
Bytes& Bytes::U16(uint16_t v) { return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8)); }
Bytes& Bytes::U32(uint32_t v) { return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16)); }
Bytes& Bytes::Zeros(size_t n) {
    data.insert(data.end(), n, 0);
    return *this;
}
// Text longer than the field is cut and then has no terminator; shorter text is padded with zeros.
// For example, "abc" in a field of 5 gives three letters and two zeros.
Bytes& Bytes::Text(const char* text, size_t field) {
    const size_t n = std::min(std::strlen(text), field);
    data.insert(data.end(), text, text + n);
    return Zeros(field - n);
}
// The argument must not be this builder's own data, because a vector cannot insert a range of
// itself.
Bytes& Bytes::Append(const std::vector<uint8_t>& more) {
    data.insert(data.end(), more.begin(), more.end());
    return *this;
}
// Goes through the game's own block writer, so the data grows by the size of the written block,
// not by the size of the table.
Bytes& Bytes::Block(const std::vector<uint8_t>& table) {
    MemorySink sink;
    EXPECT_EQ(WriteCompressedBlock(sink, table.data(), static_cast<uint32_t>(table.size()), nullptr), 1);
    return Append(sink.bytes);
}
