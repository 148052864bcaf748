// The weapon-system sheet's lines and height.
#include "engine/actions/EquipmentSheet.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"

namespace {

constexpr uint32_t SheetBomber = EqLowAircraft | EqHighAircraft;
constexpr uint32_t SheetSmallWarship = 1u << 14;
constexpr uint32_t SheetWarship = 1u << 15;
constexpr uint32_t SheetLargeWarship = 1u << 16;
constexpr uint32_t Sheet2NbcProtection = 1u << 2;
constexpr uint32_t Sheet2Targeting = 0xFu << 9;  // bits 9..12
constexpr uint32_t Sheet2EnhancedArmour = Eq2ArmourLayoutA | Eq2ArmourLayoutB | Eq2EnhancedArmour;

// The flag bits the panel's height counts, one 9-pixel row each.
constexpr uint32_t CountedBits1 = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 8) | (1u << 9) |
                                  (1u << 10) | (1u << 13) | (1u << 14) | (1u << 15) | (1u << 16) |
                                  (1u << 17) | (1u << 18) | (1u << 19) | (1u << 21) | (1u << 24) |
                                  (1u << 30) | (1u << 31);
constexpr uint32_t CountedBits2 = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 5) | (1u << 6) |
                                  (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 16) |
                                  (1u << 21) | (1u << 22) | (1u << 23) | (1u << 26);

bool ShowsSheet(uint32_t item) { return IsUsableItem(item); }

int BitCount(uint32_t v) {
    int n = 0;
    for (; v; v &= v - 1) ++n;
    return n;
}

// A line of 256 bytes with its terminator.
constexpr size_t LineMost = 255;

}  // namespace

int32_t AircraftAntiShippingValue(uint32_t item) {
    if (!ShowsSheet(item)) return 0;
    const EquipmentRecord& e = EquipmentTable[item];
    // The sheet takes a ranged-fire item for an aircraft (see BuildWeaponSheet).
    return (e.Flags1 & EqRangedFire) ? e.AT : 0;
}

int32_t WeaponSheetHeight(uint32_t item) {
    if (!ShowsSheet(item)) return 0;
    const EquipmentRecord& e = EquipmentTable[item];
    const int n = BitCount(e.Flags1 & CountedBits1) + BitCount(e.Flags2 & CountedBits2);
    return 141 + 9 * n + (AircraftAntiShippingValue(item) != 0 ? 9 : 0);
}

WeaponSheet BuildWeaponSheet(uint32_t item) {
    WeaponSheet sheet;
    if (!ShowsSheet(item)) return sheet;
    const EquipmentRecord& e = EquipmentTable[item];
    const uint32_t w1 = e.Flags1, w2 = e.Flags2;
    sheet.shown = true;
    sheet.title = EquipmentName(item);
    sheet.height = WeaponSheetHeight(item);
    std::vector<std::string>& out = sheet.lines;

    // The sheet's aircraft lines are keyed on the ranged-fire bit, and its altitude suffix shows
    // the high-altitude anti-air bit as low altitude: the sheet has always read them so.
    const bool aircraft = (w1 & EqRangedFire) != 0;
    const bool bomber = aircraft && (w1 & SheetBomber) != 0;
    const int32_t rangeHexes = RangeToHexes(e.ARTY_RNG);
    const bool rangedAircraft = aircraft && rangeHexes >= 1;

    // Strengths.
    if ((w2 & Eq2Heat) && e.AT != 0) {
        out.push_back(FormatTextCut(LineMost, "%s: %d %s", Text(TextId::AntiArmorStrength), e.AT, Text(TextId::Heat)));
    } else {
        out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::AntiArmorStrength), e.AT));
    }
    out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::AntiPersonnelStrength), e.AP));
    if (bomber && rangedAircraft) {
        out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::AntiAirStrength), e.AA));
        out.push_back(FormatTextCut(LineMost, "%s: %d", Text(TextId::DefenseStrength), e.DF));
    } else {
        const char* altitude = (w1 & EqAnyAltitudeAntiAir)                   ? Text(TextId::AnyAltitude)
                               : ((w1 & EqHighAltitudeAntiAir) || e.AA == 0) ? Text(TextId::LowAltitude)
                                                                             : Text(TextId::HighAltitude);
        const char* defender = (w1 & EqActiveDefender) ? Text(TextId::ActiveDefender) : Text(TextId::PassiveDefender);
        out.push_back(FormatTextCut(LineMost, "%s%s: %d", Text(TextId::AntiAirStrength), altitude, e.AA));
        out.push_back(FormatTextCut(LineMost, "%s%s: %d", Text(TextId::DefenseStrength), defender, e.DF));
    }

    // Ranges.
    if (rangedAircraft) {
        out.push_back(FormatTextCut(LineMost, "%s: %d %s (%d %s).", bomber ? Text(TextId::CombatRadius) : Text(TextId::BombardmentRange), e.ARTY_RNG,
                             Text(TextId::Kilometers), rangeHexes, Text(TextId::Hexes)));
    }
    if (w2 & Eq2LongerFire) {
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
        int64_t side = e.ARMOR, front = e.ARMOR;
        if (w2 & Eq2ArmourLayoutA) {
            side = int64_t{e.ARMOR} * 11 / 10;
            front = int64_t{e.ARMOR} * 15 / 10;
        } else if (w2 & Eq2ArmourLayoutB) {
            side = int64_t{e.ARMOR} * 12 / 10;
            front = int64_t{e.ARMOR} * 20 / 10;
        }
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
    if (w1 & SheetSmallWarship) out.push_back(Text(TextId::ThisIsASmallWarship));
    if (w1 & SheetWarship) out.push_back(Text(TextId::ThisIsAWarship));
    if (w1 & SheetLargeWarship) out.push_back(Text(TextId::ThisIsALargeWarship));
    if (w1 & EqCarrier) out.push_back(Text(TextId::ThisWarshipCanBeUsedToBaseAircraft));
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
        {(w2 & Sheet2Targeting) != 0, Text(TextId::ThisEquipmentHasEnhancedTargeting)},
        {(w2 & Sheet2EnhancedArmour) != 0, Text(TextId::ThisEquipmentHasEnhancedArmor)},
        {(w2 & Sheet2NbcProtection) != 0, Text(TextId::ThisEquipmentHasNbcProtection)},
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
