// Unit texts: characteristics, summary, sub-unit names, special abilities, formation state.
#include "state/UnitTexts.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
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
    std::snprintf(buffer, sizeof buffer, "%s-%s:%d%%,%s:%d%%,%s:%d%%", Text(TextId::Characteristics),
                  Text(TextId::ProficiencyLower), u.PROFICIENCY, Text(TextId::ReadinessLower), u.READINESS,
                  Text(TextId::Supply), u.SUPPLY);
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
    const char* state = IsUnitOnMap(unit) ? FormationActivationText(UnitForce(unit), FormationOfUnit(unit))
                                          : Text(TextId::Reorganizing);
    int n = std::snprintf(buffer, sizeof buffer, "%s (%s", state,
                          Text((u.CHARACTERISTICS & CharVeteran) ? TextId::Veteran : TextId::Untried));
    if (AppMode == ModeGame && n < static_cast<int>(sizeof buffer))
        n += std::snprintf(buffer + n, sizeof buffer - n, "%s",
                           Text((u.CHARACTERISTICS & CharInSupply) ? TextId::Supplied : TextId::Unsupplied));
    if (n < static_cast<int>(sizeof buffer))
        std::snprintf(buffer + n, sizeof buffer - n, ",%s:%d).", Text(TextId::Weight), UnitEquipmentCount(unit, 1));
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
    if (IsMountainUnit(unit)) label = Text(TextId::MountainOperations);
    if (type == TypeAmphibious || type == TypeAmphibiousArmor || type == TypeAmphibTransport)
        label = Text(TextId::AmphibiousOperations);
    if (type == TypeRiverine) label = Text(TextId::RiverineOperations);
    if (IsBombardmentUnit(unit)) label = Text(TextId::ArtilleryOperations);
    if (type == TypeCoastalArtillery || type == TypeCoastalArtillery2) label = Text(TextId::CoastArtillery);
    if (IsAirUnit(unit)) label = Text(TextId::AirOperations);
    if (type == TypeSpecialForces) {
        label = Text(TextId::SpecialForcesOperations);  // and the airborne rule is skipped
    } else if (IsAirborneCapableUnit(unit)) {
        label = Text(TextId::AirborneOperations);
    } else if (IsAirmobileCapable(unit)) {
        label = Text(TextId::AirmobileOperations);
    }
    if (IsHeadquarters(unit)) label = Text(TextId::Headquarters);
    std::snprintf(buffer, sizeof buffer, "%s", label);
    if (type == TypeSupply) {
        if (AppMode == ModeGame)
            // The supply unit's own force: an enemy unit shows the enemy's radius.
            std::snprintf(buffer, sizeof buffer, "%s%d)", Text(TextId::SupplyRadius), SupplyRadius[UnitForce(unit)]);
        else
            std::snprintf(buffer, sizeof buffer, "%s?)", Text(TextId::SupplyRadius));
    }
    return buffer;
}

const char* LossEmphasisName(uint32_t emphasis) {
    return Text(TextId::MinimizeLosses + static_cast<int>(emphasis > 2 ? 2 : emphasis));
}
