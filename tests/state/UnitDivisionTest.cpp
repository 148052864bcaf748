// Dividing a unit into sub-units and recombining them, in the tables: what is refused changes
// nothing and asks no one.
#include "state/UnitDivision.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitDivisionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
};

TEST_F(UnitDivisionTest, RefusedDivisionsAndRecombinationsChangeNothing) {
    const uint32_t whole = AddUnit("type=10 size=6 formation=0 at=2,1 rifles=5");
    for (int i = 0; i < 7; ++i) AddUnit("type=10 size=3 at=3,1 rifles=1");
    const uint32_t crowded = AddUnit("type=10 size=6 formation=0 at=3,1 rifles=5");  // 8 on the hex
    const uint32_t empty = AddUnit("type=10 size=6 formation=0 at=1,1 rifles=1");
    UnitTable[empty].EQUIPMENT[0].NUMBER = 0;  // its items lost
    const struct {
        uint32_t unit;
        int parts;
    } refused[] = {{whole, 1}, {whole, 4}, {empty, 3}, {crowded, 3}, {NoUnit, 3}};
    for (const auto& c : refused) {
        EXPECT_EQ(DivideUnitInto(c.unit, c.parts), NoUnit) << "unit " << c.unit << " into " << c.parts;
        if (c.unit < NoUnit) {
            EXPECT_EQ(UnitTable[c.unit].STATUS, StatusMobile);
        }
    }
    EXPECT_EQ(UnitTable[whole].EQUIPMENT[0].NUMBER, 5u);
    for (uint32_t unit : {whole, empty, NoUnit}) EXPECT_EQ(RecombineSubUnits(unit), NoUnit) << "unit " << unit;
    // Two still fit on the crowded hex; then the parent comes back whole.
    const uint32_t first = DivideUnitInto(crowded, 2);
    ASSERT_NE(first, NoUnit);
    EXPECT_EQ(UnitTable[crowded].STATUS, StatusDivided);
    EXPECT_EQ(RecombineSubUnits(first), crowded);
    EXPECT_EQ(HexTopUnit(3, 1), crowded);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_EQ(Headless().calls.count("RedrawHex"), 0u);
}

TEST_F(UnitDivisionTest, SubUnitNamesFitTheirField) {
    char name[20];
    SubUnitName(name, 1, "Guards Rifle Brigade");  // cut at the last blank of the first 12
    EXPECT_STREQ(name, "1st/Guards");
    SubUnitName(name, 2, "Rangers");
    EXPECT_STREQ(name, "2nd/Rangers");
    SubUnitName(name, 1234567, "Alpenkorpsbrigade");  // a long ordinal is cut, never overrun
    EXPECT_EQ(std::strlen(name), 19u);
    EXPECT_EQ(std::string(name), std::string("1234567th/Alpenkorpsbr").substr(0, 19));
    const char unterminated[20] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
                                   'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T'};
    SubUnitName(name, 3, unterminated);
    EXPECT_STREQ(name, "3rd/ABCDEFGHIJKL");
    // A name of another language: no character is cut in part, by the parent's 12 bytes or by the
    // field's 19. (Both cut by bytes and left half a character in the saved name.)
    const std::string threeByteName = "a\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5";  // a + 4 characters
    SubUnitName(name, 1, threeByteName.c_str());
    EXPECT_EQ(std::string(name), "1st/" + threeByteName.substr(0, 10));
    SubUnitName(name, 1234567, threeByteName.c_str());
    EXPECT_EQ(std::string(name), "1234567th/" + threeByteName.substr(0, 7));
}

}  // namespace
