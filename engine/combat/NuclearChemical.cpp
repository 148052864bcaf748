// Nuclear and chemical effects.
#include "engine/combat/NuclearChemical.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/IntegerRange.h"
#include "core/NewsLines.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/CombatLog.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// Puts numbers on nuclear and chemical weapons and keeps the contamination marks on the map. The
// hex factors start from 100 percent and add terms for ground, weather and precipitation; the item
// attrition functions scale the attack by the factor of the unit's own hex, then reduce it for
// protection and armour. ContaminateHex sets the mark in the hex flags, and DecayContamination
// goes over the whole map and removes it again by water or by chance.
int32_t WeatherTerm(int32_t x, int32_t y) {
    switch (HexWeatherCode(x, y)) {
    case 0: return 30;
    case 1:
    case 3: return 20;
    case 4: return 10;
    default: return 0;
    }
}

// Water that a contamination mark does not stay on: the layer present and the hex in play.
bool IsPlayableShallowWater(const HexRecord& h) {
    return h.TerrainLayers[LayerShallowWater] && !(h.HexFlags & HexNonPlayable);
}
bool IsPlayableDeepWater(const HexRecord& h) {
    return h.TerrainLayers[LayerDeepWater] && !(h.HexFlags & HexNonPlayable);
}

// NBC protection halves; otherwise the force's NBC level divides.
int64_t Protected(int64_t a, uint32_t unit, uint32_t item) {
    // Protected equipment takes this branch alone, so the force's level gives it nothing more.
    if (EquipmentFlags2(item) & Eq2NbcProtection) return a / 2;
    const int64_t level = int64_t{ForceNbcLevel[UnitForce(unit)]} + 100;
    // A level of 50 turns 60 into 60 * 100 / 150 = 40; the floor of 1 prevents a division by zero
    // or a negative divisor.
    return a * 100 / (level < 1 ? 1 : level);
}

}  // namespace

FixedText<96> NuclearYieldText(int32_t yield, int32_t radius) {
    FixedText<96> out;
    auto& buffer = out.text;
    // In this doubled unit 250 is one kiloton and 250000 one megaton, so the limits below stay
    // whole numbers.
    const int64_t v = 2 * int64_t{yield};
    int64_t n = 0;
    const char* unit;
    bool sub = false;
    if (v < 250) {
        unit = Text(TextId::SubKiloton);
        sub = true;
    } else if (v >= 250000) {
        n = v / 250000;
        unit = Text(TextId::Megatons);
    } else {
        int64_t r = v;
        // Large yields are rounded down to be read easily: above 100 kilotons to whole hundreds,
        // above 10 to whole tens. A yield of 4000 gives v = 8000, which becomes 7500 and prints as
        // 30.
        if (r > 25000)
            r = r / 25000 * 25000;
        else if (r > 2500)
            r = r / 2500 * 2500;
        n = r / 250;
        unit = Text(TextId::Kilotons);
    }
    if (sub)
        FormatClipped(buffer, sizeof buffer, radius ? "%s%s %d" : "%s", unit, Text(TextId::RadiusSuffix), radius);
    else if (radius)
        FormatClipped(buffer, sizeof buffer, "%lld %s%s %d", static_cast<long long>(n), unit,
                      Text(TextId::RadiusSuffix), radius);
    else
        FormatClipped(buffer, sizeof buffer, "%lld %s", static_cast<long long>(n), unit);
    return out;
}

int32_t NuclearBlastRadius(int32_t yield) {
    // The power of a yield of 0 or less is no radius (and a negative one no number at all).
    if (yield <= 0) return 0;
    // The 0.49 makes the later truncation round almost to the nearest hex. A yield of 62500 gives
    // 100 to the power 0.4, about 6.31, times 0.87 or 5.49; on 2 km hexes that is 2.74 + 0.49 =
    // 3.23, so 3.
    const double r = std::pow(yield * 4.0 / 2500.0, 0.4) * 0.87 / KilometresPerHex() + 0.49;
    return Saturate(static_cast<int64_t>(r));
}

bool IsHexContaminated(int32_t x, int32_t y) { return IsHexOnMap(x, y) && (Hex(x, y).HexFlags & HexContaminated); }

int32_t NuclearHexFactor(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return 100;
    int32_t f = 100;
    switch (HexGroundState(x, y)) {
    case 2:
    case 3: f += 10; break;
    case 4: f += 20; break;
    default: break;
    }
    // Ground state 4 with weather code 0 and precipitation 0 reaches the top of the range: 100 +
    // 20 + 30 + 20 = 170.
    f += WeatherTerm(x, y);
    switch (HexPrecipitation(x, y)) {
    case 0: f += 20; break;
    case 1: f += 10; break;
    default: break;
    }
    return f;
}

int32_t ChemicalHexFactor(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y) || StandardRules) return 150;
    int32_t f = 100;
    switch (HexGroundState(x, y)) {
    case 1:
    case 2: f += 30; break;
    default: f += 20; break;
    }
    f += WeatherTerm(x, y);
    switch (HexPrecipitation(x, y)) {
    case 2: f += 20; break;
    // Night adds 10 more under precipitation 1 and below the other cases, while precipitation 2
    // gives 20 by day and night alike.
    case 1: f += IsNightTurn(Calendar, Calendar.currentTurn) ? 20 : 10; break;
    default: f += IsNightTurn(Calendar, Calendar.currentTurn) ? 10 : 0; break;
    }
    return std::min(f, 200);
}

int32_t NuclearItemAttrition(int32_t a, uint32_t unit, uint32_t item) {
    if (!IsUnitIndexValid(unit)) return 0;
    const UnitRecord& u = UnitTable[unit];
    // Multiplying before dividing keeps the fraction: strength 40 at factor 150 is 60, NBC
    // protection makes it 30, and an armour divisor of 3 leaves 10.
    int64_t v = int64_t{NuclearHexFactor(u.X, u.Y)} * a / 100;
    v = Protected(v, unit, item);
    if (EquipmentFlags1(item) & EqArmoured) v /= EquipmentArmorDivisor(item);
    return Saturate(v);
}

int32_t ChemicalItemAttrition(int32_t a, uint32_t unit, uint32_t item) {
    if (!IsUnitIndexValid(unit)) return 0;
    const UnitRecord& u = UnitTable[unit];
    const int other = 1 - UnitForce(unit);
    // The hex matters only if the other force may use chemical weapons; otherwise the strength
    // passes at 100 percent.
    const int64_t factor = ChemicalWeaponsEnabled[other] ? ChemicalHexFactor(u.X, u.Y) : 100;
    int64_t v = factor * a / 100;
    v = Protected(v, unit, item);
    // Armour helps less than against nuclear attack: only a fifth of the divisor counts, so 12
    // divides by 2, and anything below 10 divides by 1.
    if (EquipmentFlags1(item) & EqArmoured) v /= std::max<int32_t>(1, EquipmentArmorDivisor(item) / 5);
    return Saturate(v);
}

int32_t ChemicalReadinessLoss(int32_t loss, uint32_t unit) {
    if ((!ChemicalWeaponsEnabled[0] && !ChemicalWeaponsEnabled[1]) || !UnitHasEquipment(unit, true)) return loss;
    const UnitRecord& u = UnitTable[unit];
    switch (HexGroundState(u.X, u.Y)) {
    // A loss of 20 becomes 24, 30 or 60 on ground states 2, 3 and 4; the wide product and Saturate
    // guard against overflow.
    case 2: return Saturate(int64_t{loss} * 12 / 10);
    case 3: return Saturate(int64_t{loss} * 15 / 10);
    case 4: return Saturate(int64_t{loss} * 30 / 10);
    default: return loss;
    }
}

void ContaminateHex(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    HexRecord& h = Hex(x, y);
    // Ice lifts the bar for shallow water only; a playable deep water hex is refused below even
    // when frozen.
    if (IsPlayableShallowWater(h) && !IsHexFrozenCrossable(x, y)) return;
    if (IsPlayableDeepWater(h)) return;
    h.HexFlags |= HexContaminated;
    const std::string location = FormatLocation(x, y).c_str();
    LogTimedMessage(
        CombatText("%s %s %s", Text(TextId::Location), location.c_str(), Text(TextId::HasBeenContaminated)).c_str(), 1);
    // The second message is for named urban hexes only; other hexes get just the timed message
    // above.
    if (IsUrbanHex(x, y) || IsDenseUrbanHex(x, y)) {
        const int place = FindPlaceName(x, y);
        if (place < PlaceNameCount) {
            // One byte more than the field leaves room for the closing zero when the name fills
            // it.
            char name[sizeof PlaceNameTable[0].name + 1] = {};
            FormatClipped(name, sizeof name, "%.*s", static_cast<int>(sizeof PlaceNameTable[0].name),
                          PlaceNameTable[place].name);
            AddDebugMessage(CombatText("%s %s", name, Text(TextId::HasBeenContaminated)).c_str());
        }
    }
}

void DecayContamination() {
    static const int32_t kByLength[5] = {1, 2, 4, 14, 28};
    const int32_t code = Calendar.turnLengthCode;
    // A turn length code outside the table counts as the longest, 28.
    const int32_t k = code >= 0 && code < 5 ? kByLength[code] : 28;
    const int32_t maxX = std::min(MapMaxX, MapGridSize - 1), maxY = std::min(MapMaxY, MapGridSize - 1);
    // The land draws follow this order, so another loop direction would give hexes different
    // results from the same random sequence.
    for (int32_t x = maxX; x >= 0; --x)
        for (int32_t y = maxY; y >= 0; --y) {
            HexRecord& h = Hex(x, y);
            if (!(h.HexFlags & HexContaminated)) continue;
            bool clear;
            // Shallow water keeps its mark only while weather is in force and the temperature
            // state is below 2; it then takes the roll like land, even if the hex also has deep
            // water.
            if (IsPlayableShallowWater(h) && (!WeatherInForce() || HexTemperatureState(x, y) >= 2)) {
                clear = true;
            } else if (IsPlayableDeepWater(h) && !IsPlayableShallowWater(h)) {
                clear = true;
            } else {
                // No order is stated for the three draws: left to right.
                const int32_t r1 = RandomInRange(1, k);
                const int32_t r2 = RandomInRange(1, 28);
                const int32_t r3 = RandomInRange(0, 28);
                // Longer turns clear more often. With k = 1 the mark goes only when r2 is 1 and r3
                // is 0, one pair in 812; with k = 28 many more combinations reach the sum.
                clear = !(r1 < r2 + r3);
            }
            if (clear) h.HexFlags &= ~HexContaminated;
        }
}
