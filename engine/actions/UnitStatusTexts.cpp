// Unit status and summary texts.
#include "engine/actions/UnitStatusTexts.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "engine/movement/MoveEligibility.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/EventTable.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// A status the unit holds on its transport.
bool IsEmbarkedStatus(uint32_t status) {
    return status == 17 || status == 21 || status == 22 || status == 23 || status == 26;
}

bool HasEquipment(uint32_t unit) { return UnitHasEquipment(unit, false); }

// "?" after an entry turn beyond the last turn of the scenario.
const char* LateMark(uint32_t entry) { return static_cast<int64_t>(entry) > Calendar.lastTurn ? "?" : ""; }

const char* FortificationText() { return "Click here to change unit fortification/reserve status."; }
const char* MissionText() { return "Click here to change unit mission."; }

}  // namespace

bool UnitFliesInterdiction(uint32_t unit) {
    return CanFlyInterdiction(unit) || IsAttackHelicopter(unit) || IsAirUnitReady(unit, 999, 999);
}
bool UnitFliesAirSuperiority(uint32_t unit) { return CanFlyAirSuperiority(unit); }
bool UnitFliesAnyMission(uint32_t unit) { return CanFlyAnyMission(unit) || IsAttackHelicopter(unit); }

FixedText<256> UnitStatusText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!IsUnitDefined(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    const char* word = nullptr;
    switch (u.STATUS) {
    case 0: word = Text(805); break;
    case 1:
        std::snprintf(buffer, sizeof buffer, "%s %d%s", Text(785), static_cast<int>(u.ENTRY + 1), LateMark(u.ENTRY));
        return out;
    case 2:
        if (AppMode == 0)
            std::snprintf(buffer, sizeof buffer, "%s ?", Text(786));
        else
            std::snprintf(buffer, sizeof buffer, "%s %d%s", Text(786), static_cast<int>(u.ENTRY + 1),
                          IsEventDefined(u.ENTRY) ? "" : "?");
        return out;
    case 3: word = UnitFliesInterdiction(unit) ? Text(807) : Text(787); break;
    case 4: word = UnitFliesAirSuperiority(unit) ? Text(808) : Text(788); break;
    case 5: word = UnitFliesInterdiction(unit) ? Text(809) : Text(789); break;
    case 6: word = Text(790); break;
    case 7: word = Text(791); break;
    case 8: word = UnitFliesAnyMission(unit) ? Text(810) : Text(792); break;
    case 9: word = Text(793); break;
    case 10: case 11: case 25: case 27: case 28: {
        const int id = u.STATUS == 10 ? 794 : u.STATUS == 11 ? 795 : u.STATUS == 25 ? 2039 : u.STATUS == 27 ? 796 : 2060;
        std::snprintf(buffer, sizeof buffer, "%s%d,%d", Text(id), u.GOINGTOX, u.GOINGTOY);
        return out;
    }
    case 12: word = Text(797); break;
    case 13: word = Text(798); break;
    case 14: word = Text(799); break;
    case 15: word = Text(800); break;
    case 16: word = Text(801); break;
    case 17: case 21: case 22: case 23: case 26: word = Text(802); break;
    case 18: word = Text(804); break;
    case 24: word = Text(803); break;
    case 29: word = Text(806); break;
    default: return out;  // 19, 20 and 30 on
    }
    std::snprintf(buffer, sizeof buffer, "%s", word);
    return out;
}

const char* UnitStatusActionText(uint32_t unit) {
    if (!HasEquipment(unit)) return "";
    const uint32_t s = UnitTable[unit].STATUS;
    switch (s) {
    case 1: case 2: return "Click here to change the unit entry parameters.";
    case 3: case 5: return UnitFliesInterdiction(unit) ? MissionText() : FortificationText();
    case 4: return UnitFliesAirSuperiority(unit) ? MissionText() : FortificationText();
    case 6: case 7: return FortificationText();
    case 8: return UnitFliesAnyMission(unit) ? MissionText() : FortificationText();
    case 10: case 11: case 25: case 27: case 28: return "Click here to abort the unit attack.";
    default: return IsEmbarkedStatus(s) ? "Click here to change the unit embarkation status." : "";
    }
}

FixedText<256> UnitStatusDescription(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!HasEquipment(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    const bool flies = UnitFliesAnyMission(unit);
    const char* text = "";
    switch (u.STATUS) {
    case 1:
        if (static_cast<int64_t>(u.ENTRY) > Calendar.lastTurn)
            text = "Caution: Unit entry turn is beyond scenario end. (see calendar).";
        else {
            std::snprintf(buffer, sizeof buffer, "%s[%d]: %s.", "Entry turn ", static_cast<int>(u.ENTRY + 1),
                          FormatTurnDate(Calendar, static_cast<int32_t>(u.ENTRY), true).c_str());
            return out;
        }
        break;
    case 2:
        if (!IsEventDefined(u.ENTRY))
            text = "Caution: Unit entry event is not defined (see event editor).";
        else {
            const EventRecord& e = EventTable[u.ENTRY];
            std::snprintf(buffer, sizeof buffer, "%s[%d]: %.*s", "Entry event ", static_cast<int>(u.ENTRY + 1),
                          static_cast<int>(strnlen(e.NEWS, sizeof e.NEWS)), e.NEWS);
            return out;
        }
        break;
    case 3: text = flies ? "The unit has an interdiction mission." : "The unit is in a defensive position."; break;
    case 4:
        text = CanFlyAnyMission(unit) ? "The unit has an air superiority mission." : "The unit is in an entrenched position.";
        break;
    case 5: text = flies ? "The unit has a combat support mission." : "The unit is in a fortified position."; break;
    case 6: text = "The unit is in tactical reserve status."; break;
    case 7: text = "The unit is in local reserve status."; break;
    case 8: text = flies ? "The unit is resting." : "The unit is in mobile status."; break;
    case 10: text = "The unit is attacking."; break;
    case 11: text = "The unit is making a limited attack."; break;
    case 25: text = "The unit is making a nuclear attack."; break;
    case 27: text = "The unit is attacking a bridge."; break;
    case 28: text = "The unit is attacking an airfield."; break;
    default: text = IsEmbarkedStatus(u.STATUS) ? "The unit is embarked." : ""; break;
    }
    std::snprintf(buffer, sizeof buffer, "%s", text);
    return out;
}

FixedText<256> UnitLocationText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!HasEquipment(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    int32_t x = u.X, y = u.Y;
    const char* word = Text(813);
    switch (u.STATUS) {
    case 0: std::snprintf(buffer, sizeof buffer, "%s", "[Please deploy]"); return out;
    case 15: case 16: std::snprintf(buffer, sizeof buffer, "%s", "Off map"); return out;
    case 1: case 2:
        word = Text(818);
        x = u.GOINGTOX;
        y = u.GOINGTOY;
        break;
    default: break;
    }
    // The editors flag a hex where the unit could not stand.
    const char* mark = AppMode != 0 && !CanUnitDeployAt(x, y, unit, false) ? "?" : "";
    std::snprintf(buffer, sizeof buffer, "%s %d,%d%s", word, x, y, mark);
    return out;
}

FixedText<256> UnitStrengthLine(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!HasEquipment(unit)) return out;
    const int64_t s = int64_t{DisplayedUnitStrength(unit, 13)} + DisplayedUnitStrength(unit, 4);
    if (IsAirUnit(unit))
        std::snprintf(buffer, sizeof buffer, "%s %lld,%s %d", "Strength", static_cast<long long>(s), "Range",
                      UnitFireRange(unit));
    else
        std::snprintf(buffer, sizeof buffer, "%s %lld,%s %02d", "Strength", static_cast<long long>(s), "Move",
                      UnitMovementAllowance(unit, 2));
    return out;
}

FixedText<256> UnitCapabilitiesText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    int32_t left = 0, allowance = 0;
    if (HasEquipment(unit)) {
        if (AppMode == 0) {
            left = UnitTable[unit].MovementLeft;
            allowance = UnitTable[unit].MovementFull;
        } else {
            left = allowance = UnitMovementAllowance(unit, 0);
        }
    }
    std::snprintf(buffer, sizeof buffer, "%s - %s:%d, %s:%d, %s:%d/%d.", "Capabilities", Text(146),
                  DisplayedUnitStrength(unit, 13), "defend", DisplayedUnitStrength(unit, 4), "movement", left,
                  allowance);
    return out;
}
