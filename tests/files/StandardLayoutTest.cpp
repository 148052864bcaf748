// The standard layout: its numbering both ways, its round trip, and what it leaves out.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include <cstring>

#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "files/StandardLayout.h"
#include "services/headless/Headless.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/PlaceNames.h"
#include "tests/files/FilesTestKit.h"

namespace {

class StandardLayoutTest : public FilesTest {};

// A standard-layout file under the signature the reader takes it by.
std::vector<uint8_t> AsReadableStandard(std::vector<uint8_t> bytes) {
    std::memset(bytes.data(), 0, 20);
    std::memcpy(bytes.data(), "QENR scenario", 13);
    return bytes;
}

TEST_F(StandardLayoutTest, ForceOneUnitsAndLinksAreRenumberedBothWays) {
    BuildSampleScenario();
    const uint32_t enemy = 2000;
    ASSERT_STREQ(UnitTable[enemy].NAME, "Enemy");
    UnitTable[enemy].PARENT = enemy;
    const std::vector<uint8_t> bytes = SaveStandardToBytes();
    EXPECT_TRUE(SignatureIs(reinterpret_cast<const char*>(bytes.data()), StandardSignature));
    const auto saved = Snapshot();
    ASSERT_EQ(LoadFromBytes(AsReadableStandard(bytes), 0), 1);
    EXPECT_TRUE(SignatureIs(ScenarioHeader.signature, HugeSignature));
    EXPECT_STREQ(UnitTable[enemy].NAME, "Enemy");
    EXPECT_EQ(UnitTable[enemy].PARENT, enemy);
    EXPECT_EQ(UnitTable[enemy].NextInStack, NoUnit);
    EXPECT_EQ(HexTopUnit(4, 1), enemy);
    EXPECT_EQ(FormationTable[400 + 3].units[0], enemy);
    EXPECT_EQ(FormationTable[400 + 3].units[1], NoUnit);
    EXPECT_EQ(EventTable[998].VALUE, 2001) << "a destroyed-unit trigger keeps naming its unit";
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(std::memcmp(&saved->map[x * MapGridSize], &MapGrid[x * MapGridSize], 100 * sizeof(HexRecord)), 0) << x;
    EXPECT_EQ(Hex(299, 299).Entrenchment, 0) << "hexes beyond 100 x 100 keep their new-scenario value";
    EXPECT_STREQ(PlaceNameTable[0].name, "Town");
    EXPECT_EQ(PlaceNameTable[799].x, NoHex) << "place names beyond 200 are not in the layout";
    EXPECT_EQ(FormationTable[0].tracks[2].points[38].x, NoHex) << "points beyond 19 are not in the layout";
}

TEST_F(StandardLayoutTest, SavingTwiceGivesTheSameFileAndLeavesMemoryAlone) {
    BuildSampleScenario();
    PlaceNameTable[1] = {150, 3, "Beyond"};
    EventTable[10] = {};
    EventTable[10].TRIGGER = 3;
    EventTable[10].EFFECT = 12;
    EventTable[10].VALUE = 2005;
    const auto before = Snapshot();
    const std::vector<uint8_t> first = SaveStandardToBytes();
    const std::vector<uint8_t> second = SaveStandardToBytes();
    EXPECT_EQ(first, second);
    const auto after = Snapshot();
    EXPECT_EQ(std::memcmp(before->events, after->events, sizeof before->events), 0);
    EXPECT_EQ(std::memcmp(before->units, after->units, sizeof before->units), 0);
    EXPECT_EQ(PlaceNameTable[1].x, 150) << "only the file's copy loses the place";
    ASSERT_EQ(LoadFromBytes(AsReadableStandard(first), 0), 1);
    EXPECT_EQ(PlaceNameTable[1].x, NoHex) << "a place off the standard map is written with x 999";
    EXPECT_EQ(EventTable[10].VALUE, 2005) << "the withdrawn unit's number comes back";
}

TEST_F(StandardLayoutTest, LinksToUnitsTheLayoutLeavesOutBecomeNoneWithANotice) {
    BuildSampleScenario();
    const uint32_t outside = AddUnit("force=0 id=700 type=10 rifles=3 name=Outside");
    UnitTable[0].NextInStack = outside;  // a stack reaching a unit beyond the first 500
    FormationTable[1].units[0] = outside;
    EventTable[11] = {};
    EventTable[11].TRIGGER = 15;
    EventTable[11].EFFECT = 11;
    EventTable[11].VALUE = static_cast<int32_t>(outside);
    InstallHeadlessServices();
    const std::vector<uint8_t> bytes = SaveStandardToBytes();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Notice");
    ASSERT_EQ(LoadFromBytes(AsReadableStandard(bytes), 0), 1);
    EXPECT_EQ(UnitTable[0].NextInStack, NoUnit);
    EXPECT_EQ(FormationTable[1].units[0], NoUnit);
    EXPECT_EQ(EventTable[11].VALUE, static_cast<int32_t>(NoUnit));
    EXPECT_EQ(UnitTable[outside].EQUIPMENT[0].NUMBER, 0u);
}

TEST_F(StandardLayoutTest, TheReaderTranslatesNumbersAsTheByteMapGivesThem) {
    // A standard image built directly: top unit 734 (force 1), its next link 1,000, a force 1
    // formation listing 512 and 1,000, a parent of "none", and events naming units and formations.
    auto image = NewScenarioImage();
    CaptureLiveState(*image);
    image->hexIndex[5 * MapGridSize + 6] = 734;
    image->units[2234].NextInStack = 1000;
    image->units[2234].PARENT = 1000;
    image->formations[400 + 2].units[0] = 512;
    image->formations[400 + 2].units[1] = 1000;
    image->formations[2].units[0] = 12;
    auto setEvent = [&](int i, uint32_t trigger, uint32_t effect, int32_t value) {
        image->events[i] = {};
        image->events[i].TRIGGER = trigger;
        image->events[i].EFFECT = effect;
        image->events[i].VALUE = value;
    };
    setEvent(0, 3, 12, 600);   // withdraw unit 600: force 1's unit 2,100
    setEvent(1, 3, 64, 499);   // disband unit 499 of force 0
    setEvent(2, 3, 36, 500);
    setEvent(3, 3, 51, 150);   // orders to force 1's formation 50
    setEvent(4, 15, 11, 700);  // destroyed unit 700
    setEvent(5, 3, 1, 700);    // victory points: a plain number
    FromStandardNumbering(*image);
    EXPECT_EQ(image->hexIndex[5 * MapGridSize + 6], 2234);
    EXPECT_EQ(image->units[2234].NextInStack, NoUnit);
    EXPECT_EQ(image->units[2234].PARENT, NoUnit);
    EXPECT_EQ(image->formations[400 + 2].units[0], 2012u);
    EXPECT_EQ(image->formations[400 + 2].units[1], NoUnit);
    EXPECT_EQ(image->formations[2].units[0], 12u);
    EXPECT_EQ(image->events[0].VALUE, 2100);
    EXPECT_EQ(image->events[1].VALUE, 499);
    EXPECT_EQ(image->events[2].VALUE, 2000);
    EXPECT_EQ(image->events[3].VALUE, 450);
    EXPECT_EQ(image->events[4].VALUE, 2200);
    EXPECT_EQ(image->events[5].VALUE, 700);
}

TEST_F(StandardLayoutTest, EventNumbersNearTheTopOfTheirRangeAreReadWithoutOverflow) {
    // Numbers this large name no unit or formation; a file from elsewhere may still hold them.
    auto image = NewScenarioImage();
    CaptureLiveState(*image);
    const int32_t top = std::numeric_limits<int32_t>::max();
    const struct {
        uint32_t trigger, effect;
        int32_t value, read;
    } cases[] = {
        {3, 12, top, top},            // a unit effect
        {3, 51, top - 100, top - 100},  // a formation effect
        {15, 11, top - 1499, top - 1499},  // a destroyed-unit trigger
        {3, 12, top - 1500, top},     // the largest number the writer can have lowered
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        image->events[i] = {};
        image->events[i].TRIGGER = cases[i].trigger;
        image->events[i].EFFECT = cases[i].effect;
        image->events[i].VALUE = cases[i].value;
    }
    FromStandardNumbering(*image);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(image->events[i].VALUE, cases[i].read) << i;
}

TEST_F(StandardLayoutTest, StandardFilesBeforeVersion101AreRefused) {
    BuildSampleScenario();
    std::vector<uint8_t> bytes = AsReadableStandard(SaveStandardToBytes());
    bytes[284] = 100;
    EXPECT_EQ(LoadFromBytes(bytes, 0), 0);
    // Under "QEN scenario" a file of version 100 or later is read as the huge layout, which a
    // standard body is not.
    bytes = SaveStandardToBytes();
    InstallHeadlessServices();
    EXPECT_EQ(LoadFromBytes(bytes, 0), 0);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "NOT LOADABLE");
}

}  // namespace
