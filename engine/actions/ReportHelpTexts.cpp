// Help-row lines of the report screens.
#include "engine/actions/ReportHelpTexts.h"

#include <cstdio>
#include <cstring>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/actions/UnitReplacementRules.h"
#include "engine/actions/UnitReportRules.h"
#include "engine/actions/UnitStatusTexts.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ReplacementPool.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

namespace {

// A line of 640 bytes with its terminator.
constexpr size_t LineMost = 639;

}  // namespace

// Composes single lines of text for help rows, report titles and list columns. The wording comes
// from Text by TextId, the figures from the unit and formation tables, and every formatted line
// goes through FormatTextCut with LineMost as its limit. The functions write to no table
// themselves, so a line shows the state at the moment of the call.
std::string UnitRowHelpText(uint32_t unit) {
    return FormatTextCut(LineMost, "%s (%s)", FullUnitName(unit).c_str(), TypeNameOfUnit(unit).c_str());
}

// The figures come from DisplayedUnitStrength, the call the Strengths panel uses for the same
// three kinds, so both places show the same numbers for a unit.
std::string AirUnitInfoHelpText(uint32_t unit) {
    return FormatTextCut(LineMost, "%s:%d, %s:%d, %s:%d.", Text(TextId::AntiAirHigh),
                         DisplayedUnitStrength(unit, StrengthAntiAirHigh), Text(TextId::AntiPersonnel),
                         DisplayedUnitStrength(unit, StrengthAntiPersonnel), Text(TextId::Defense),
                         DisplayedUnitStrength(unit, StrengthDefense));
}

std::string ReplacementPriorityHelpText(uint32_t unit) {
    return FormatTextCut(LineMost, "%s (%s:%s)", FullUnitName(unit).c_str(), Text(TextId::ReplacementPriority),
                ReplacementPriorityName(unit));
}

std::string ReconstitutionHelpText(uint32_t unit) {
    // The name is kept in a string of its own because several branches below pass its c_str(),
    // which must outlive the temporary that FullUnitName returns.
    const std::string name = FullUnitName(unit).c_str();
    switch (UnitReconstitution(unit)) {
    case Reconstitution::No: return FormatTextCut(LineMost, "%s (%s %s)", name.c_str(), Text(TextId::Reconstitute), Text(TextId::No));
    case Reconstitution::Fixed:
        return FormatTextCut(LineMost, "%s (%s %s:%s)", name.c_str(), Text(TextId::Reconstitute), Text(TextId::ReconstituteFixedPoint),
                    ReconstitutionPointText(unit).c_str());
    // Yes leaves the switch and is written by the last return, which also gives the function a
    // result on every path.
    case Reconstitution::Yes: break;
    }
    return FormatTextCut(LineMost, "%s (%s %s)", name.c_str(), Text(TextId::Reconstitute), Text(TextId::Yes));
}

std::string FormationOrdersHelpText(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return "";
    return FormatTextCut(LineMost, "%s %s (%s).", Text(TextId::CurrentFormationOrdersEmphasis), FormationOrderName(f->orders),
                LossEmphasisName(f->lossEmphasis));
}

std::string ActivationTurnHelpText(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return "";
    // The stored turn counts from 0 and the shown one from 1: a releaseTurn of 0 reads as turn 1.
    // Widening to 64 bits first keeps the addition itself from overflowing.
    return FormatTextCut(LineMost, "%s %d.", Text(TextId::CurrentFormationActivationTurn), static_cast<int>(int64_t{f->releaseTurn} + 1));
}

std::string DeploymentBoxDescription(uint32_t unit) {
    return FormatTextCut(LineMost, "%s %s.", Text(TextId::CurrentDeploymentOrMission), UnitStatusText(unit).c_str());
}

const char* DeploymentBoxAction(uint32_t unit) {
    // IsDeploymentBoxEnabled needs the unit on the map as well as a changeable status, so a unit
    // still waiting to arrive gets the refusal text.
    return IsDeploymentBoxEnabled(unit) ? Text(TextId::ClickHereToSetUnitDeploymentOrMission)
                                        : Text(TextId::DeploymentOrMissionMayNotBeChangedAt);
}

std::string EmphasisBoxDescription(uint32_t unit) {
    // An invalid unit reads as emphasis 1, which avoids indexing UnitTable out of range.
    const uint32_t emphasis = IsUnitIndexValid(unit) ? UnitTable[unit].EMPHASIS : 1;
    return FormatTextCut(LineMost, "%s %s.", Text(TextId::CurrentUnitOrdersEmphasis), LossEmphasisName(emphasis));
}

bool IsLossRowShown(uint32_t item) { return IsUsableItem(item); }

const char* LossRowReplacementsText(int force, uint32_t item) {
    // Both checks must precede the lookup, because force and item together form the index: item 5
    // of force 1 is entry 2018 + 5 = 2023.
    if ((force != 0 && force != 1) || !IsUsableItem(item)) return Text(TextId::NoReplacementsAreAvailable);
    const ReplacementPoolEntry& e = ReplacementPool[force * EquipmentCount + static_cast<int>(item)];
    // The whole || expression is the condition. An item with none on hand but a rate other than 0
    // still counts as available.
    return e.available != 0 || e.rate != 0 ? Text(TextId::ReplacementsAreAvailable)
                                            : Text(TextId::NoReplacementsAreAvailable);
}

std::string UnitsInTheaterText(int32_t count) { return FormatTextCut(LineMost, "%d %s", count, Text(TextId::UnitsAreInTheater)); }

std::string UnitFormationNameText(uint32_t unit) {
    const uint32_t formation = FormationOfUnit(unit);
    // An invalid unit and a unit without a formation both end as a null record, so one test below
    // covers them.
    const FormationRecord* f = IsUnitIndexValid(unit) ? Formation(UnitForce(unit), formation) : nullptr;
    if (!f) return Text(TextId::Unassigned);
    // The length is bounded by the array, so a name that fills it without a terminator is still
    // read correctly.
    return std::string(f->name, strnlen(f->name, sizeof f->name));
}

std::string ForceListTitle(const char* title, int force) {
    std::string line =
        FormatTextCut(LineMost, "%s - %s", title, FormatTextCut(LineMost, "%s %s", Text(TextId::ForcePhrasePrefix), ForceName(force).c_str()).c_str());
    // Only the bytes a to z change, whatever the locale: 'd' - 'a' + 'A' gives 'D', while digits,
    // punctuation and accented letters stay as they are.
    for (char& c : line)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return line;
}

std::string UnitReportTitle(uint32_t unit) { return FormatTextCut(LineMost, "%s %s", Text(TextId::UnitReport), FullUnitName(unit).c_str()); }

std::string FormationReportTitle(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    // The name is first copied into a string, bounded by its array, because DisplayName is handed
    // a C string and needs the terminator. Without a formation the title is just its heading and a
    // space.
    const std::string subject =
        f ? FormatTextCut(LineMost, "%s %s", ForceName(force).c_str(),
                 DisplayName(std::string(f->name, strnlen(f->name, sizeof f->name)).c_str()).c_str())
          : std::string();
    return FormatTextCut(LineMost, "%s %s", Text(TextId::FormationReport), subject.c_str());
}
