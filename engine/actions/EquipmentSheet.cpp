// The weapon-system sheet's lines and height.
#include "engine/actions/EquipmentSheet.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"

namespace {

// Turns one equipment record into the text lines and the pixel height of its sheet.
// BuildWeaponSheet reads the two flag words and the strengths, and adds lines in display order:
// strengths, ranges, armour, aircraft and ship remarks, capabilities. The height is counted
// separately from flag bits and not from the number of lines, so a change to the lines does not
// change the panel by itself. ShowsSheet guards each public function before the table is indexed,
// and AircraftAntiShippingValue serves both the line and its row, which keeps those two in step.
constexpr uint32_t Sheet2EnhancedArmour = Eq2ArmourLayoutA | Eq2ArmourLayoutB | Eq2EnhancedArmour;

// The flag bits the panel's height counts, one 9-pixel row each.
constexpr uint32_t CountedBits1 = EqArmoured | EqRecon | EqNeedsTransport | EqEngineering | EqTransport | EqSlow |
                                  EqAnyMotor | EqRangedFire | EqWarships | EqAircraft | EqCarrierBased | EqAllWeather;
// Eq2Heat is not counted, since it only adds a word to the anti-armour line.
constexpr uint32_t CountedBits2 = Eq2ArmourLayoutA | Eq2ArmourLayoutB | Eq2NbcProtection | Eq2Nuclear | Eq2Guided |
                                  Eq2Refuels | Eq2Targeting | Eq2EnhancedArmour | Eq2Agile | Eq2Roadbound |
                                  Eq2LongerFire | Eq2RailRepair;
// Pins the exact masks, so a changed flag constant stops the build instead of quietly changing
// panel heights. They hold 18 and 15 bits, which limits the height to 141 + 9 * 33 + 9 = 447.
static_assert(CountedBits1 == 0xC12FE73Au && CountedBits2 == 0x04E11E6Fu);

// An aircraft is a low- or high-altitude one; a ranged-fire item is not one by that alone.
bool IsAircraft(uint32_t w1) { return (w1 & EqAircraft) != 0; }

// The one test for whether an item has a sheet. It must run before EquipmentTable[item], because
// the id may be one that has no usable record.
bool ShowsSheet(uint32_t item) { return IsUsableItem(item); }

// Each pass clears the lowest set bit, so the loop runs once per set bit: binary 1100 becomes
// 1000, then 0, giving 2. Zero gives 0.
int BitCount(uint32_t v) {
    int n = 0;
    for (; v; v &= v - 1) ++n;
    return n;
}

// A line of 256 bytes with its terminator.
constexpr size_t LineMost = 255;

}  // namespace

// A result of 0 can mean no sheet, not an aircraft, or an aircraft without anti-armour strength;
// callers treat all three alike and add nothing.
int32_t AircraftAntiShippingValue(uint32_t item) {
    if (!ShowsSheet(item)) return 0;
    const EquipmentRecord& e = EquipmentTable[item];
    return IsAircraft(e.Flags1) ? e.AT : 0;
}

// An aircraft with three counted bits and some anti-armour strength gets 141 + 27 + 9 = 177. An
// item without a sheet gets 0.
int32_t WeaponSheetHeight(uint32_t item) {
    if (!ShowsSheet(item)) return 0;
    const EquipmentRecord& e = EquipmentTable[item];
    const int n = BitCount(e.Flags1 & CountedBits1) + BitCount(e.Flags2 & CountedBits2);
    return 141 + 9 * n + (AircraftAntiShippingValue(item) != 0 ? 9 : 0);
}

WeaponSheet BuildWeaponSheet(uint32_t item) {
    WeaponSheet sheet;
    // Returns the default sheet, with shown false, height 0 and no lines.
    if (!ShowsSheet(item)) return sheet;
    const EquipmentRecord& e = EquipmentTable[item];
    const uint32_t w1 = e.Flags1, w2 = e.Flags2;
    sheet.shown = true;
    sheet.title = EquipmentName(item);
    sheet.height = WeaponSheetHeight(item);
    std::vector<std::string>& out = sheet.lines;

    // Every aircraft is a low- or high-altitude bomber by its flags, so an aircraft's range is
    // its combat radius.
    const bool aircraft = IsAircraft(w1);
    const int32_t rangeHexes = RangeToHexes(e.ARTY_RNG);
    // An aircraft whose range comes to less than one hex is not treated as ranged: it gets no
    // combat radius line and takes the longer anti-air and defence wording.
    const bool rangedAircraft = aircraft && rangeHexes >= 1;

    // Strengths.
    if ((w2 & Eq2Heat) && e.AT != 0) {
        out.push_back(FormatTextCut(LineMost, "%s: %d %s", Text(TextId::AntiArmorStrength), e.AT, Text(TextId::Heat)));
    } else {
        out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::AntiArmorStrength), e.AT));
    }
    out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::AntiPersonnelStrength), e.AP));
    if (rangedAircraft) {
        out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::AntiAirStrength), e.AA));
        out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::DefenseStrength), e.DF));
    } else {
        // Anti-air reaches any altitude, high altitude (heavy flak), or low altitude only; an
        // item without anti-air strength reads as low.
        const char* altitude = (w1 & EqAnyAltitudeAntiAir)                   ? Text(TextId::AnyAltitude)
                               : ((w1 & EqHighAltitudeAntiAir) && e.AA != 0) ? Text(TextId::HighAltitude)
                                                                             : Text(TextId::LowAltitude);
        const char* defender = (w1 & EqActiveDefender) ? Text(TextId::ActiveDefender) : Text(TextId::PassiveDefender);
        // The format puts nothing between the first two texts, so any space between them has to
        // come from the texts themselves.
        out.push_back(FormatTextCut(LineMost, "%s%s: %d", Text(TextId::AntiAirStrength), altitude, e.AA));
        out.push_back(FormatTextCut(LineMost, "%s%s: %d", Text(TextId::DefenseStrength), defender, e.DF));
    }

    // Ranges.
    if (rangedAircraft) {
        out.push_back(FormatTextCut(LineMost, "%s: %d %s (%d %s).", Text(TextId::CombatRadius), e.ARTY_RNG,
                             Text(TextId::Kilometers), rangeHexes, Text(TextId::Hexes)));
    }
    if (w2 & Eq2LongerFire) {
        // For an aircraft the kilometres are halved before they are turned into hexes, and the
        // integer division drops a remainder: 25 km is converted as 12. Other items use their full
        // range.
        const int32_t hexes = aircraft ? RangeToHexes(e.ARTY_RNG / 2) : rangeHexes;
        out.push_back(FormatTextCut(LineMost, "%s: (%d %s).", Text(TextId::ExtendedBombardmentRange), hexes, Text(TextId::Hexes)));
    }
    if (e.SAM_RNG != 0) {
        out.push_back(FormatTextCut(LineMost, "%s: %d %s (%d %s).", Text(TextId::AntiAirRange), e.SAM_RNG, Text(TextId::Kilometers), RangeToHexes(e.SAM_RNG),
                             Text(TextId::Hexes)));
    }
    if (w2 & Eq2Nuclear) out.push_back(FormatTextCut(LineMost, "%s: (%s %d).", Text(TextId::MayMakeNuclearAttacks), Text(TextId::Strength), e.NUKE));

    // Armour as the combat rules meet it: the front most weapons strike, the side that HEAT
    // strikes, and with enhanced armour the front without its enhancement, which aircraft meet.
    if ((w1 & EqArmoured) || (w2 & Sheet2EnhancedArmour)) {
        // With neither layout bit, side and front both stay at the plain armour value.
        int64_t side = e.ARMOR, front = e.ARMOR;
        // Layout A wins if both bits are set. Armour 50 gives side 55 and front 75 here, and side
        // 60 and front 100 under layout B. Multiplying before dividing keeps the fraction until
        // the end, where it is cut: 15 gives side 16, not 16.5.
        if (w2 & Eq2ArmourLayoutA) {
            side = int64_t{e.ARMOR} * 11 / 10;
            front = int64_t{e.ARMOR} * 15 / 10;
        } else if (w2 & Eq2ArmourLayoutB) {
            side = int64_t{e.ARMOR} * 12 / 10;
            front = int64_t{e.ARMOR} * 20 / 10;
        }
        // The 30 is added to the front only. Armour 50 with layout A reads 105 for the front, 55
        // against HEAT and 75 against aircraft.
        if (w2 & Eq2EnhancedArmour) {
            out.push_back(FormatTextCut(LineMost, "%s: %d, %d %s, %d %s", Text(TextId::Armor), static_cast<int>(front + 30), static_cast<int>(side),
                                 Text(TextId::VsHeat), static_cast<int>(front), Text(TextId::VsAircraft)));
        } else {
            out.push_back(
                FormatTextCut(LineMost, "%s: %d, %d %s", Text(TextId::Armor), static_cast<int>(front), static_cast<int>(side), Text(TextId::VsHeat)));
        }
    }

    // Aircraft and ships.
    if (aircraft) {
        // Tested before the altitude flags, because an interceptor carries one of those as well
        // and would otherwise be called a bomber. If both altitude flags are set, the high one
        // decides.
        if ((w1 & EqActiveDefender) && e.AT == 0 && e.AP == 0) {
            out.push_back(Text(TextId::ThisIsAnInterceptorAircraft));
        } else if (w1 & EqHighAircraft) {
            out.push_back(Text(TextId::ThisIsAHighAltitudeBomber));
        } else if (w1 & EqLowAircraft) {
            out.push_back(Text(TextId::ThisIsALowAltitudeBomber));
        }
        if (w1 & EqAllWeather) out.push_back(Text(TextId::ThisAircraftHasANightAllWeatherCapability));
        if (w1 & EqCarrierBased) out.push_back(Text(TextId::ThisAircraftCanBeCarrierBased));
    }
    // These are separate tests, not a chain, so an item with several of the flags gets a line for
    // each.
    if (w1 & EqSmallWarship) out.push_back(Text(TextId::ThisIsASmallWarship));
    if (w1 & EqMediumWarship) out.push_back(Text(TextId::ThisIsAWarship));
    if (w1 & EqLargeWarship) out.push_back(Text(TextId::ThisIsALargeWarship));
    if (w1 & EqCarrier) out.push_back(Text(TextId::ThisWarshipCanBeUsedToBaseAircraft));
    // Never appears together with the interceptor line, which needs an anti-armour strength of 0.
    // The anti-personnel strength picks the wording: with none, the aircraft is said to attack
    // naval units only.
    if (const int32_t ships = AircraftAntiShippingValue(item); ships != 0) {
        out.push_back(FormatTextCut(LineMost, "%s: %d",
                             e.AP != 0 ? Text(TextId::ThisEquipmentHasAnAntiShippingCapability)
                                       : Text(TextId::ThisAircraftCanOnlyAttackNavalUnits),
                             ships));
    }

    // Capabilities.
    const struct {
        bool set;
        const char* sentence;
    } capabilities[] = {
        {(w1 & EqRecon) != 0, Text(TextId::ThisEquipmentHasAReconCapability)},
        {(w1 & EqNeedsTransport) != 0, Text(TextId::ThisEquipmentRequiresTransport)},
        {(w1 & EqEngineering) != 0, Text(TextId::ThisEquipmentHasAnEngineeringCapability)},
        {(w1 & EqTransport) != 0, Text(TextId::ThisEquipmentHasATransportCapability)},
        {(w1 & EqSlow) != 0, Text(TextId::ThisEquipmentMovesSlowly)},
        {(w1 & EqMotorized) != 0, Text(TextId::ThisEquipmentIsMotorized)},
        {(w1 & EqMotorizedSlow) != 0, Text(TextId::ThisEquipmentIsMotorizedSlow)},
        {(w1 & EqMotorizedFast) != 0, Text(TextId::ThisEquipmentIsMotorizedFast)},
        {(w2 & Eq2RailRepair) != 0, Text(TextId::ThisEquipmentCanRepairRails)},
        {(w2 & Eq2Targeting) != 0, Text(TextId::ThisEquipmentHasEnhancedTargeting)},
        {(w2 & Sheet2EnhancedArmour) != 0, Text(TextId::ThisEquipmentHasEnhancedArmor)},
        {(w2 & Eq2NbcProtection) != 0, Text(TextId::ThisEquipmentHasNbcProtection)},
        {(w2 & Eq2Refuels) != 0, Text(TextId::ThisEquipmentMayRefuelInFlight)},
        {(w2 & Eq2Guided) != 0, Text(TextId::ThisEquipmentMayUsePrecisionGuidedWeapons)},
        {(w2 & Eq2Agile) != 0, Text(TextId::ThisEquipmentIsParticularlyAgile)},
        {(w2 & Eq2Roadbound) != 0, Text(TextId::ThisEquipmentMovesPoorlyOffRoads)},
    };
    for (const auto& c : capabilities) {
        if (c.set) out.push_back(c.sentence);
    }
    return sheet;
}
