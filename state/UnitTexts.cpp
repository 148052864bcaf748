// Unit texts: characteristics, summary, sub-unit names, special abilities, formation state.
#include "state/UnitTexts.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextTable.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitTable.h"

const char* UnitCharacteristicsText(uint32_t unit) {
    static char buffer[256];
    buffer[0] = 0;
    if (!IsUnitIndexValid(unit)) return buffer;
    const UnitRecord& u = UnitTable[unit];
    std::snprintf(buffer, sizeof buffer, "%s-%s:%d%%,%s:%d%%,%s:%d%%", Text(306), Text(230), u.PROFICIENCY, Text(231),
                  u.READINESS, Text(233), u.SUPPLY);
    return buffer;
}

const char* FormationActivationText(int force, uint32_t formation) {
    static char buffer[96];
    const char* ready = "Ready for orders.";
    std::snprintf(buffer, sizeof buffer, "%s", ready);
    const FormationRecord* f = Formation(force, formation);
    bool hasUnits = false;
    if (f)
        for (uint32_t entry : f->units)
            if (UnitHasEquipment(entry, false)) hasUnits = true;
    if (!hasUnits || AppMode == ModeForceEditor) return buffer;
    if (AppMode == ModeDeploymentEditor) {
        switch (f->orders) {
        case OrdersStatic: return "Formation orders - static.";
        case OrdersWait: return "Formation orders - wait.";
        case OrdersHold: return "Formation orders - hold.";
        case OrdersDelay: return "Formation orders - delay.";
        case OrdersFixed: return "Formation orders - fixed.";
        default: return buffer;
        }
    }
    switch (f->activationState) {
    case 1: return buffer;
    case 2: return AppMode == ModeGame ? "Reorganizing - may not move or attack." : buffer;
    case 3:
        std::snprintf(buffer, sizeof buffer, "%s%d.", "In reserve. Activates on turn ", f->releaseTurn + 1);
        return buffer;
    default: return AppMode == ModeGame ? "Invalid formation!!!" : buffer;
    }
}

const char* UnitSummaryText(uint32_t unit) {
    static char buffer[384];
    buffer[0] = 0;
    if (!UnitHasEquipment(unit, false)) return buffer;
    const UnitRecord& u = UnitTable[unit];
    const char* state =
        IsUnitOnMap(unit) ? FormationActivationText(UnitForce(unit), FormationOfUnit(unit)) : Text(806);
    int n = std::snprintf(buffer, sizeof buffer, "%s (%s", state, Text((u.CHARACTERISTICS & CharVeteran) ? 311 : 310));
    if (AppMode == ModeGame && n < static_cast<int>(sizeof buffer))
        n += std::snprintf(buffer + n, sizeof buffer - n, "%s", Text((u.CHARACTERISTICS & CharInSupply) ? 1534 : 1535));
    if (n < static_cast<int>(sizeof buffer))
        std::snprintf(buffer + n, sizeof buffer - n, ",%s:%d).", Text(331), UnitEquipmentCount(unit, 1));
    return buffer;
}

const char* SubUnitNameList(uint32_t unit) {
    static char buffer[1024];
    buffer[0] = 0;
    if (!IsUnitDefined(unit)) return buffer;
    uint32_t base = unit / UnitsPerForce * UnitsPerForce;
    size_t used = 0;
    bool first = true;
    for (uint32_t i = base; i < base + UnitsPerForce; ++i) {
        if (i == unit || UnitTable[i].PARENT != unit || !IsUnitDefined(i)) continue;
        // The parent links come from files: however many point here, stop at the buffer's end.
        int n = std::snprintf(buffer + used, sizeof buffer - used, "%s%s", first ? "" : ",", FullUnitName(i));
        first = false;
        if (n < 0 || used + n >= sizeof buffer - 1) {
            buffer[sizeof buffer - 1] = 0;
            break;
        }
        used += n;
    }
    return buffer;
}

const char* UnitSpecialAbilitiesText(uint32_t unit) {
    static char buffer[256];
    const char* label = "";
    int type = UnitType(unit);
    if (IsMountainUnit(unit)) label = Text(151);
    if (type == TypeAmphibious || type == TypeAmphibiousArmor || type == TypeAmphibTransport) label = Text(152);
    if (type == TypeRiverine) label = Text(1862);
    if (IsBombardmentUnit(unit)) label = Text(156);
    if (type == TypeCoastalArtillery || type == TypeCoastalArtillery2) label = Text(158);
    if (IsAirUnit(unit)) label = Text(157);
    if (type == TypeSpecialForces) {
        label = Text(153);  // and the airborne rule is skipped
    } else if (IsAirborneCapableUnit(unit)) {
        label = Text(154);
    } else if (IsAirmobileCapable(unit)) {
        label = Text(1728);
    }
    if (IsHeadquarters(unit)) label = Text(155);
    std::snprintf(buffer, sizeof buffer, "%s", label);
    if (type == TypeSupply) {
        if (AppMode == ModeGame)
            // The supply unit's own force: an enemy unit shows the enemy's radius.
            std::snprintf(buffer, sizeof buffer, "%s%d)", Text(159), SupplyRadius[UnitForce(unit)]);
        else
            std::snprintf(buffer, sizeof buffer, "%s?)", Text(159));
    }
    return buffer;
}

const char* LossEmphasisName(uint32_t emphasis) { return Text(328 + static_cast<int>(emphasis > 2 ? 2 : emphasis)); }
