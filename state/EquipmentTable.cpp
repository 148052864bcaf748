// The equipment table and the queries over an item's fields and flag bits.
#include "state/EquipmentTable.h"
#include "core/TextHelpers.h"
#include "state/CountryFlags.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/ProgramLog.h"
#include "core/Random.h"
#include "core/TextTable.h"
#include "state/Environment.h"
#include "state/HexPredicates.h"
#include "state/ScenarioValues.h"

EquipmentRecord EquipmentTable[EquipmentCount];

const char* EquipmentName(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    return e ? Text(static_cast<int>(e->NAME)) : "";
}

// One past the last record with a name. Unnamed records before it stay inside the range, so loops
// up to this end must still expect them.
int32_t EquipmentListEnd() {
    int32_t end = EquipmentCount;
    while (end > 0 && EquipmentTable[end - 1].NAME == 0) --end;
    return end;
}

// The first matching flag wins, so the order matters when an item has several: a helicopter that
// also has the aircraft flag gives 13, not 8. Code 2 is for items with none of these flags, 15 for
// no record.
int EquipmentClassCode(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    if (!e) return 15;
    uint32_t w = e->Flags1;
    if (w & EqRiverine) return 10;
    if (w & EqHelicopter) return 13;
    if (w & EqCarrierBased) return 9;
    if (w & EqAircraft) return 8;
    if (w & EqWarships) return 7;
    if (w & EqMotorizedSlow) return 5;
    if (w & EqMotorizedFast) return 6;
    if (w & EqMotorized) return 4;
    if (w & EqNeedsTransport) return 1;
    return 2;
}

// The hex range is the converted kilometres plus 1, so a ranged item reaches at least the next hex
// even when its range is shorter than one hex. At 10 km per hex a range of 40 gives 5. A
// refuelling item of force 0 or 1 takes that force's factor, held to 1..10, and then ignores
// fireMode; any other force value skips the factor.
int32_t EquipmentRangeInHexes(uint32_t item, int force, int fireMode) {
    const EquipmentRecord* e = Equipment(item);
    if (!e || !(e->Flags1 & EqRangedFire)) return 1;
    if ((force == 0 || force == 1) && (e->Flags2 & Eq2Refuels)) {
        int32_t m = RangeFactor[force];
        if (m > 10) m = 10;
        if (m < 1) m = 1;
        return RangeToHexes(Saturate(int64_t{e->ARTY_RNG} * m)) + 1;
    }
    // Half as far again: 40 becomes 60, which is 7 hexes at 10 km per hex.
    if (fireMode == 1 && (e->Flags2 & Eq2LongerFire)) return RangeToHexes(Saturate(int64_t{e->ARTY_RNG} * 3 / 2)) + 1;
    return RangeToHexes(e->ARTY_RNG) + 1;
}

// Unlike EquipmentRangeInHexes this adds no extra hex, so a range shorter than one hex gives 0.
int32_t EquipmentAntiAirRangeInHexes(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    if (!e) return 0;
    return RangeToHexes((e->Flags1 & EqAircraft) ? e->ARTY_RNG : e->SAM_RNG);
}

// The result stays within 10..100, so it can be divided by without a zero check.
int32_t EquipmentArmorDivisor(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    if (!e || !(e->Flags1 & EqArmoured)) return 10;
    return e->DF < 10 ? 10 : e->DF > 100 ? 100 : e->DF;
}

// The record's flag table decides: an armoured item (word 1 bit 1) that is a transport by word 2
// bit 8.
bool IsArmoredTransport(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    return e && (e->Flags1 & EqArmoured) && (e->Flags2 & Eq2Transport);
}

// All four flags are needed, spread over both flag words.
bool IsCarrierProtectedEquipment(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    return e && (e->Flags1 & EqSlow) && (e->Flags1 & EqActiveDefender) && (e->Flags2 & Eq2Transport) &&
           (e->Flags2 & Eq2Agile);
}

// The sheet is filled down columns of 15 icons, 48 wide. Rows step by 11 and 12 in turn, so each
// pair takes 23: icon 18 is column 1, place 3, giving x 48 and y 23 + 11 = 34.
void EquipmentIconCell(uint32_t item, int32_t& x, int32_t& y) {
    x = y = 0;
    const EquipmentRecord* e = Equipment(item);
    // A negative icon number (from a file) would give a cell left of or above the sheet.
    if (!e || e->EQUIP1 < 0) return;
    int32_t i = e->EQUIP1;
    x = (i / 15) * 48;
    y = ((i % 15) / 2) * 23 + ((i % 15) % 2) * 11;
}

// Ranges under 5 give 0 whatever the flags. After that the derived-range flag splits the rules:
// without it the value follows AA or AP, with it AP is multiplied or sorted into bands.
int32_t EquipmentDerivedRange(uint32_t item) {
    const EquipmentRecord* e = Equipment(item);
    if (!e || e->ARTY_RNG < 5) return 0;
    uint32_t w = e->Flags1;
    bool aircraft = w & EqAircraft;
    if (!(w & EqDerivedRange)) {
        // The division comes first on purpose of the result: it moves in steps of 450, so an AA of
        // 80 gives 2 * 450 = 900.
        if (e->Flags2 & Eq2DerivedA) return Saturate(int64_t{e->AA / 36} * 450);
        if (w & EqWarships) return e->AP;
        if (e->AP <= 0) return 0;
        // The root grows slowly with AP: 100 gives the root of 400, 20, while a high aircraft gets
        // the root of 200, cut to 14.
        int64_t area = int64_t{e->AP} * ((aircraft && (w & EqHighAircraft)) ? 2 : 4);
        return static_cast<int32_t>(std::sqrt(static_cast<double>(area)));
    }
    if (!(e->Flags2 & Eq2DerivedB)) {
        if (!aircraft) return Saturate(int64_t{e->AP} * 3);
        // Bands of AP: below 8 gives 120, 8 to 11 gives 240, 12 and up 360.
        int32_t q = e->AP / 4;
        return q >= 3 ? 360 : q >= 1 ? q * 120 : 120;
    }
    // The same scheme with thirds and doubled values: below 6 gives 240, 6 to 8 gives 480, 9 and
    // up 720.
    int32_t q = e->AP / 3;
    return q >= 3 ? 720 : q >= 1 ? q * 240 : 240;
}

// Has two modes. Without resolve it draws nothing and returns the chance in percent, which can
// pass 100: power 200 on armour 100 gives 400. With resolve it rolls the angle and the hit, logs
// them and returns 100 or 0. An unarmoured target gives 100 in both modes, before any draw or log
// line.
int32_t PenetrationChance(uint32_t target, uint32_t weapon, bool resolve) {
    if (!IsUsableItem(target) || !IsUsableItem(weapon)) return 0;
    const EquipmentRecord& t = EquipmentTable[target];
    const EquipmentRecord& w = EquipmentTable[weapon];
    // A weapon with no AT value falls back on a twentieth of its AP.
    int64_t power = w.AT != 0 ? w.AT : w.AP / 20;
    if (!(t.Flags1 & EqArmoured)) return 100;

    int64_t side = t.ARMOR, front = t.ARMOR;
    if (t.Flags2 & Eq2ArmourLayoutA) {
        side = int64_t{t.ARMOR} * 11 / 10;
        front = int64_t{t.ARMOR} * 15 / 10;
    } else if (t.Flags2 & Eq2ArmourLayoutB) {
        side = int64_t{t.ARMOR} * 12 / 10;
        front = int64_t{t.ARMOR} * 20 / 10;
    }
    if (t.Flags2 & Eq2EnhancedArmour) front += 30;
    // Heat weapons meet the lower side value, without the front's enhanced-armour bonus of 30.
    int64_t armour = (w.Flags2 & Eq2Heat) ? side : front;
    int64_t met = armour;  // the armour value before the hit angle, for the log
    int angle = 0;
    bool sideHit = false;

    if (!(w.Flags1 & EqLowAircraft)) {
        if (resolve) {
            int32_t r1 = RandomInRange(-29, 29);
            int32_t r2 = RandomInRange(-29, 29);
            int32_t r3 = RandomInRange(-29, 29);
            // The sum of three draws favours small angles; its size is at most 87.
            int g = r1 + r2 + r3;
            if (g < 0) g = -g;
            // The steeper the angle, the likelier a side hit: at 45 the roll must reach 50 to stay
            // frontal. Otherwise the angle is measured from the side and the armour halved. The
            // angle stays below 90 either way, so the cosine below is not zero.
            if (RandomInRange(1, 100) >= g * 100 / 90) {
                angle = g;
            } else {
                sideHit = true;
                angle = 90 - g;
                armour /= 2;
                if (armour < 1) armour = 1;
                if (armour > 9999) armour = 9999;
            }
            // Slanted armour is thicker along the shot: 100 at 60 degrees counts as 200. The 0.5
            // rounds to the nearest whole number.
            double effective = static_cast<double>(armour) / std::cos(angle * 3.14159265358979323846 / 180.0) + 0.5;
            if (effective >= 2) armour = effective > 1e12 ? static_cast<int64_t>(1e12) : static_cast<int64_t>(effective);
        }
    } else {
        // Low aircraft meet a third of the armour and roll no angle, so their estimate and their
        // resolved shot use the same value.
        armour /= 3;
        if (armour < 1) armour = 1;
        if (armour > 9999) armour = 9999;
    }

    // Keeps the divisor of the next step at 1 or more.
    if (armour < 2) armour = 1;
    // 64 bits and a bounded ratio: a large power must not wrap the square into a negative chance.
    int64_t r = power * 100 / armour;
    if (r > 1000000) r = 1000000;
    if (r < -1000000) r = -1000000;
    // The chance is the square of the power ratio, in ten-thousandths: power 50 on armour 100
    // gives r 50 and s 2500, or 25%.
    int64_t s = r * r;
    int32_t chance = Saturate(s / 100);
    if (!resolve) return chance;

    char line[512];
    FormatClipped(line, sizeof line,
                  sideHit ? "Chance of penetration on %s [%d @ %d degrees -> %d] by %s [%d] is %d%% (Side Hit)."
                          : "Chance of penetration on %s [%d @ %d degrees -> %d] by %s [%d] is %d%%.",
                  EquipmentName(target), Saturate(met), angle, Saturate(armour), EquipmentName(weapon), Saturate(power),
                  chance < 0 ? 0 : chance > 100 ? 100 : chance);
    LogLine(line);
    // Certain results return without a draw, so the number of random draws depends on s.
    if (s >= 10000) return 100;
    if (s < 5) return 0;
    return RandomInRange(1, 10000) <= s ? 100 : 0;
}

int32_t EquipmentBaseAccuracy(uint32_t weapon, int32_t x, int32_t y) {
    if (!IsUsableItem(weapon)) return 0;
    const EquipmentRecord& e = EquipmentTable[weapon];
    bool aircraft = e.Flags1 & EqLowAircraft;
    uint32_t v = e.Flags2;
    // The highest set bit of 12 down to 9 decides; lower ones add nothing.
    auto grade = [v](int a12, int a11, int a10, int a9) {
        if (v & (1u << 12)) return a12;
        if (v & (1u << 11)) return a11;
        if (v & (1u << 10)) return a10;
        if (v & (1u << 9)) return a9;
        return 0;
    };
    int32_t accuracy;
    // Open ground is tested before cover. Low aircraft start higher than other weapons in the open
    // but lower in cover and elsewhere.
    if (IsHexOpenGround(x, y)) {
        accuracy = (aircraft ? 25 : 10) + grade(90, 62, 46, 15);
    } else if (HexHasCoverTerrain(x, y)) {
        // In cover bits 10 to 12 count alike: a ground weapon with any of them gets 50 + 35 = 85.
        accuracy = (aircraft ? 5 : 50) + ((v & (7u << 10)) ? 35 : (v & (1u << 9)) ? 25 : 0);
    } else {
        accuracy = (aircraft ? 13 : 33) + grade(67, 52, 42, 17);
    }
    return accuracy < 0 ? 0 : accuracy > 100 ? 100 : accuracy;
}

namespace {

struct CountryFlag {
    const char* name;
    int flag;
};
// The first entry that a country text contains names its flag: the longer names come first.
const CountryFlag CountryFlags[] = {
        {"Argentina", 3}, {"Australia", 4}, {"Austria Hungary -", 5}, {"Austria -", 6}, {"Belgium", 10},
        {"Bosnia", 12}, {"Brazil", 14}, {"Bulgaria", 15}, {"Canada", 19}, {"China", 22}, {"Czech", 30},
        {"Egypt", 33}, {"Finland", 36}, {"France", 37}, {"Germany - 18", 38}, {"Germany - 190", 38},
        {"Germany - 191", 38}, {"Germany - 192", 38}, {"Germany - 193", 39}, {"Germany - 194", 39},
        {"Germany", 41}, {"Hungary", 48}, {"India", 49}, {"Iran", 50}, {"Israel", 52}, {"Italy", 53},
        {"Japan", 55}, {"Jordan", 56}, {"Netherlands", 70}, {"North Korea", 57}, {"Norway", 73},
        {"Poland", 79}, {"Romania - 194", 83}, {"Romania", 81}, {"Russia", 84}, {"Saudi Arabia", 85},
        {"South Africa", 89}, {"South Korea", 58}, {"Soviet Union", 105}, {"Spain", 92}, {"Sweden", 94},
        {"Switzerland", 95}, {"Syria", 96}, {"Taiwan", 23}, {"Turkey", 99}, {"Ukraine", 101},
        {"United Kingdom", 100}, {"United States", 104}, {"Yugoslavia", 109}};
static_assert(sizeof CountryFlags / sizeof CountryFlags[0] == 49);

}  // namespace

// The table order decides: "Germany - 1935" meets "Germany - 193" first and gives 39, while
// "Germany - 1955" falls through to plain "Germany", 41. A new entry must stand before any shorter
// name it contains. Null or an unlisted country gives 118.
int CountryFlagIndex(const char* country) {
    if (!country) return 118;
    for (const CountryFlag& e : CountryFlags)
        if (std::strstr(country, e.name)) return e.flag;
    return 118;
}

// The reverse lookup. Entries sharing a flag differ only in their year mark, so the first one
// serves: 38 gives "Germany". A flag with no entry, 118 among them, gives an empty string.
std::string FlagCountryName(int flag) {
    for (const CountryFlag& e : CountryFlags) {
        if (e.flag != flag) continue;
        // "Germany - 193" and "Austria -" name the country before their year mark.
        const char* mark = std::strstr(e.name, " -");
        return mark ? std::string(e.name, static_cast<size_t>(mark - e.name)) : std::string(e.name);
    }
    return std::string();
}
