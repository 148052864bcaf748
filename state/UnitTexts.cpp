// Unit texts: characteristics, summary, sub-unit names, special abilities, formation state, the
// names of loss emphases and formation orders.
#include "state/UnitTexts.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitTable.h"

// Only the index is tested, so a valid record without equipment still yields its stored
// percentages; an invalid index gives an empty text. Values of 60, 80 and 100 print as 60%, 80%
// and 100% after their labels.
FixedText<256> UnitCharacteristicsText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    buffer[0] = 0;
    if (!IsUnitIndexValid(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    FormatClipped(buffer, sizeof buffer, "%s-%s:%d%%,%s:%d%%,%s:%d%%", Text(TextId::Characteristics),
                  Text(TextId::ProficiencyLower), u.PROFICIENCY, Text(TextId::ReadinessLower), u.READINESS,
                  Text(TextId::Supply), u.SUPPLY);
    return out;
}

// The ready text is written first and stands as the answer wherever no later rule replaces it. The
// program mode then decides the source: the force editor stops at the ready text, the deployment
// editor reads the formation's orders, and other modes read its activation state.
FixedText<96> FormationActivationText(int force, uint32_t formation) {
    FixedText<96> out;
    auto& buffer = out.text;
    const char* ready = Text(TextId::ReadyForOrders);
    FormatClipped(buffer, sizeof buffer, "%s", ready);
    const FormationRecord* f = Formation(force, formation);
    // Stays false when Formation gives null, so the return below also protects the later reads
    // through f. Free entries hold 4000 and fail the index test; units off the map do count, as no
    // hex is asked for.
    bool hasUnits = false;
    if (f)
        for (uint32_t entry : f->units)
            if (UnitHasEquipment(entry, false)) hasUnits = true;
    if (!hasUnits || AppMode == ModeForceEditor) return out;
    // Each case returns, so the deployment editor never reaches the activation states below.
    if (AppMode == ModeDeploymentEditor) {
        switch (f->orders) {
        case OrdersStatic: return FixedText<96>::Of(Text(TextId::FormationOrdersStatic));
        case OrdersWait: return FixedText<96>::Of(Text(TextId::FormationOrdersWait));
        case OrdersHold: return FixedText<96>::Of(Text(TextId::FormationOrdersHold));
        case OrdersDelay: return FixedText<96>::Of(Text(TextId::FormationOrdersDelay));
        case OrdersFixed: return FixedText<96>::Of(Text(TextId::FormationOrdersFixed));
        default: return out;
        }
    }
    switch (f->activationState) {
    case 1: return out;
    case 2: return AppMode == ModeGame ? FixedText<96>::Of(Text(TextId::ReorganizingMayNotMoveOrAttack)) : out;
    case 3:
        // The turn is shown one higher than stored: a releaseTurn of 4 reads as turn 5. This
        // overwrites the ready text from the start of the buffer.
        FormatClipped(buffer, sizeof buffer, "%s%d.", Text(TextId::InReserveActivatesOnTurn), f->releaseTurn + 1);
        return out;
    default: return AppMode == ModeGame ? FixedText<96>::Of(Text(TextId::InvalidFormation)) : out;
    }
}

FixedText<384> UnitSummaryText(uint32_t unit) {
    FixedText<384> out;
    auto& buffer = out.text;
    buffer[0] = 0;
    if (!UnitHasEquipment(unit, false)) return out;
    const UnitRecord& u = UnitTable[unit];
    // Declared outside the if because state may point into its buffer, which must live until the
    // snprintf below has read it.
    FixedText<96> activation;
    // Kept for a unit with equipment that IsUnitOnMap rejects, whether it has no hex, is routed or
    // divided, or carries the formation hold bit.
    const char* state = Text(TextId::Reorganizing);
    if (IsUnitOnMap(unit)) {
        activation = FormationActivationText(UnitForce(unit), FormationOfUnit(unit));
        state = activation.c_str();
    }
    // snprintf returns the length the whole text needed, not what fitted, so n can pass 384. Each
    // later part tests n first; otherwise buffer + n would lie outside the array and the size left
    // would wrap to a huge value.
    int n = std::snprintf(buffer, sizeof buffer, "%s (%s", state,
                          Text((u.CHARACTERISTICS & CharVeteran) ? TextId::Veteran : TextId::Untried));
    if (AppMode == ModeGame && n < static_cast<int>(sizeof buffer))
        n += std::snprintf(buffer + n, sizeof buffer - n, "%s",
                           Text((u.CHARACTERISTICS & CharInSupply) ? TextId::Supplied : TextId::Unsupplied));
    if (n < static_cast<int>(sizeof buffer))
        FormatClipped(buffer + n, sizeof buffer - n, ",%s:%d).", Text(TextId::Weight), UnitEquipmentCount(unit, 1));
    buffer[Utf8CompleteLength(buffer, std::strlen(buffer))] = 0;  // a part cut short ends on a whole character
    return out;
}

// Scans only the unit's own force: for unit 2500 the base is 2000 and the records are 2000..3999.
// A whole unit is its own parent, so the unit itself has to be skipped.
FixedText<1024> SubUnitNameList(uint32_t unit) {
    FixedText<1024> out;
    auto& buffer = out.text;
    buffer[0] = 0;
    if (!IsUnitDefined(unit)) return out;
    uint32_t base = unit / UnitsPerForce * UnitsPerForce;
    size_t used = 0;
    bool first = true;
    for (uint32_t i = base; i < base + UnitsPerForce; ++i) {
        if (i == unit || UnitTable[i].PARENT != unit || !IsUnitDefined(i)) continue;
        // The parent links come from files: however many point here, stop at the buffer's end.
        int n = std::snprintf(buffer + used, sizeof buffer - used, "%s%s", first ? "" : ",", FullUnitName(i).c_str());
        first = false;
        // A negative n is a formatting error and is tested before it is added to used. Reaching
        // 1023 characters also stops the walk, since only the terminator still fits.
        if (n < 0 || used + n >= sizeof buffer - 1) {
            buffer[sizeof buffer - 1] = 0;
            buffer[Utf8CompleteLength(buffer, std::strlen(buffer))] = 0;  // the last name on a whole character
            break;
        }
        used += n;
    }
    return out;
}

// The tests run from weakest to strongest, each match replacing the label before it, so their
// order is the priority: a mountain unit that is also a headquarters reads as headquarters. With
// no match the text is empty.
FixedText<256> UnitSpecialAbilitiesText(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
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
    FormatClipped(buffer, sizeof buffer, "%s", label);
    // Written last over the finished label, so the supply radius wins even over headquarters.
    // Outside a game a question mark stands in for the number.
    if (type == TypeSupply) {
        if (AppMode == ModeGame)
            // The supply unit's own force: an enemy unit shows the enemy's radius.
            FormatClipped(buffer, sizeof buffer, "%s%d)", Text(TextId::SupplyRadius), SupplyRadius[UnitForce(unit)]);
        else
            FormatClipped(buffer, sizeof buffer, "%s?)", Text(TextId::SupplyRadius));
    }
    return out;
}

// The three names must have consecutive text ids starting at MinimizeLosses. Values above 2 take
// the third name, so 7 reads as 2.
const char* LossEmphasisName(uint32_t emphasis) {
    return Text(TextId::MinimizeLosses + static_cast<int>(emphasis > 2 ? 2 : emphasis));
}

// Indexed by the orders value, so the sequence must match the order codes. The two zeros only fill
// the table: FormationOrderName answers 14 and 15 before it looks here.
const int FormationOrderNameIds[16] = {
    TextId::Defend,      TextId::Attack_317, TextId::Secure,  TextId::Screen,        TextId::Static,  TextId::Wait,
    TextId::Hold,        TextId::Delay,      TextId::Independent, TextId::Fixed,     TextId::Advance, TextId::Garrison_1841,
    TextId::Retreat,     TextId::NoOrders,   0,               0};

// Clamping to 15 keeps the index inside the table; an orders value of 20 therefore gives the same
// text as 15.
const char* FormationOrderName(uint32_t orders) {
    if (orders > 15) orders = 15;
    if (orders == 14) return Text(TextId::PlaceSupply);
    if (orders == 15) return Text(TextId::RemoveSupply);
    return Text(FormationOrderNameIds[orders]);
}
