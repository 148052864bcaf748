// The formation report's unit list, support line and the deployment editor's formation edits.
#include "engine/actions/FormationReportRules.h"

#include <cstdio>

#include "core/IntegerRange.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

// Reads and edits formation records for the report and the deployment editor, looking each one up
// by force and number through Formation. When there is no such record, the readers fall back to an
// empty list, a "?", a 0 or false, and the edits do nothing. The unit list first fills the
// caller's array with NoUnit, then packs the occupied slots to the front, so the entries past the
// returned count are always NoUnit. Turns are stored from 0 but shown and typed from 1, and both
// the label and the prompt convert between the two.
int CollectFormationReportUnits(int force, uint32_t formation, uint32_t units[32]) {
    for (int i = 0; i < FormationUnitSlots; ++i) units[i] = NoUnit;
    const FormationRecord* f = Formation(force, formation);
    if (!f) return 0;
    int n = 0;
    for (uint32_t entry : f->units)
        if (entry != NoUnit) units[n++] = entry;
    return n;
}

FixedText<128> FormationSupportScopeText(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    // The scope is added to the first text id, so the four support texts must stay consecutive and
    // in scope order.
    const char* scope =
        f && f->supportScope <= 3 ? Text(TextId::InternalSupport + static_cast<int>(f->supportScope)) : "?";
    FixedText<128> out;
    FormatClipped(out.text, sizeof out.text, "%s - %s", Text(TextId::SupportScope), scope);
    return out;
}

std::vector<std::string> FormationHeaderLines(int force, uint32_t formation) {
    // The state line is always present, so the list is never empty.
    std::vector<std::string> lines{FormationActivationText(force, formation).c_str()};
    if (StandardRules) return lines;
    lines.push_back(FormationSupportScopeText(force, formation).c_str());
    char line[160];
    FormatClipped(line, sizeof line, "%s - %s:%d%%, %s:%d%%", Text(TextId::Characteristics),
                  Text(TextId::ProficiencyLower), FormationProficiency(force, formation), Text(TextId::Supply),
                  FormationSupply(force, formation));
    lines.push_back(line);
    return lines;
}

std::string ActivationBoxLabel(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    char line[64];
    // A stored turn of 4 reads 5. Without a formation the number is 0.
    FormatClipped(line, sizeof line, "%s %d", Text(TextId::Activate), f ? static_cast<int>(int64_t{f->releaseTurn} + 1) : 0);
    return line;
}

void CycleFormationOrders(int force, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return;
    // Stepping by one relies on the order codes being consecutive from OrdersDefend to
    // OrdersGarrison.
    f->orders = f->orders >= OrdersGarrison ? OrdersDefend : f->orders + 1;
}

void CycleFormationEmphasis(int force, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return;
    f->lossEmphasis = f->lossEmphasis >= 2 ? 0 : f->lossEmphasis + 1;
}

bool FormationHasActivationTurn(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return false;
    // The range test takes in every code from OrdersStatic to OrdersDelay, so an order inserted
    // between them would gain an activation turn as well.
    return (f->orders >= OrdersStatic && f->orders <= OrdersDelay) || f->orders == OrdersFixed;
}

void AskActivationTurn(int force, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return;
    // The proposed value is clamped too: a stored 1500 is offered as 999. The orders are not
    // checked here; FormationHasActivationTurn answers that separately.
    const int32_t typed = NumberEntryBox(Clamp32(int64_t{f->releaseTurn} + 1, 1, 999), Text(TextId::ActivationTurn),
                                         Text(TextId::PleaseEnterANewActivationTurn1999), 1, 999);
    // Ended by a menu command or the window's end: no answer, the turn stays.
    if (!LastBoxAnswered()) return;
    // Clamped before the 1 is taken off, so the stored turn stays within 0 to 998: a typed 5 is
    // kept as 4.
    f->releaseTurn = Clamp32(typed, 1, 999) - 1;
}
