// The formations a redraw pass works out once for its counters answer what the engine's
// FormationOfUnit answers for every unit: the lowest formation of the unit's own force that lists
// it, none for a unit that no formation of its force lists (even when the other force's does).
#include <gtest/gtest.h>

#include <random>

#include "mapview/UnitCounters.h"
#include "state/Formations.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class CounterFormationsTest : public GameTest {};

TEST_F(CounterFormationsTest, APassAnswersAsTheEngineDoes) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        // Formation lists filled at random: units of both forces, some listed twice, in either
        // force's formations, empty entries and indexes past the table among them.
        for (FormationRecord& f : FormationTable)
            for (uint32_t& entry : f.units)
                entry = rng() % 4 == 0 ? static_cast<uint32_t>(rng() % 4100) : NoUnit;
        const uint32_t units[] = {0, 1, 7, 1999, 2000, 2001, 3999, NoUnit, 4050};
        mapview::KeepUnitFormationsForPass();
        mapview::KeepUnitFormationsForPass();  // a pass inside a pass
        mapview::DropUnitFormations();
        for (uint32_t u = 0; u < NoUnit; ++u) ASSERT_EQ(mapview::CounterFormationOfUnit(u), FormationOfUnit(u)) << u;
        for (uint32_t u : units) EXPECT_EQ(mapview::CounterFormationOfUnit(u), FormationOfUnit(u)) << u;
        mapview::DropUnitFormations();
        // Outside a pass the engine is asked: a change shows at once.
        FormationTable[5].units[0] = 3;
        FormationTable[0].units[0] = NoUnit;
        EXPECT_EQ(mapview::CounterFormationOfUnit(3), FormationOfUnit(3));
        EXPECT_LE(mapview::CounterFormationOfUnit(3), 5u);
    }
}

}  // namespace
