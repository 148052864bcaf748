// The unit report's "Strengths" and "Special Abilities" panels.
#include "engine/actions/UnitReportPanels.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/AirmobileLift.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTexts.h"

namespace {

// Composes the lines of the unit report's two strength panels and sets their heights. The
// Strengths panel has a fixed set of lines and a fixed height. The Special Abilities panel adds
// lines only for what the unit can do, so its height is worked out last. NameAndValue writes most
// of the lines; its format must take a string and then an integer, and text beyond its buffer is
// cut.
std::string NameAndValue(const char* format, const char* name, int32_t value) {
    char line[160];
    std::snprintf(line, sizeof line, format, name, value);
    return line;
}

}  // namespace

const char* MovementClassLabel(int movementClass) {
    // The array is filled on the first call and kept, so the text table has to be ready by then
    // and later calls return the same pointers.
    static const char* const labels[16] = {
        Text(TextId::InvalidMovement),   Text(TextId::VerySlowMovement), Text(TextId::FootMovement),     Text(TextId::MixedMovement),
        Text(TextId::MotorizedMovement), "",                   "",                  Text(TextId::NavalMovement),
        Text(TextId::AirMovement),       Text(TextId::NavalAirMovement), Text(TextId::RiverineMovement), Text(TextId::RailroadMovement),
        Text(TextId::AirborneMovement),  Text(TextId::AirmobileMovement), Text(TextId::SeaborneMovement), Text(TextId::InvalidMovement)};
    // A class outside 0..15 gets the invalid label, which keeps the index within the array.
    return movementClass >= 0 && movementClass < 16 ? labels[movementClass] : labels[0];
}

UnitReportPanelText UnitStrengthsPanel(uint32_t unit) {
    UnitReportPanelText panel;
    // Six lines, 10 pixels apart from 26 down, put the last one at 76, inside the 90.
    panel.height = 90;
    for (StrengthKind kind : {StrengthAntiArmor, StrengthAntiPersonnel, StrengthAntiAirHigh, StrengthAntiAirLow,
                              StrengthDefense, StrengthArtillery}) {
        // With an artillery strength of 0 the kind falls to the other branch and is listed with
        // its figure like the rest.
        if (kind == StrengthArtillery && UnitStrength(unit, StrengthArtillery, ContextPlain, 1) != 0) {
            char line[160];
            FormatClipped(line, sizeof line, "%s, %s:%d", StrengthKindName(StrengthArtillery), Text(TextId::Range),
                          UnitFireRange(unit));
            panel.lines.push_back(line);
        } else {
            panel.lines.push_back(NameAndValue("%s:%d", StrengthKindName(kind), DisplayedUnitStrength(unit, kind)));
        }
    }
    return panel;
}

UnitReportPanelText UnitSpecialAbilitiesPanel(uint32_t unit) {
    UnitReportPanelText panel;
    // This line is added for every unit, so the list is never empty and size() - 1 below cannot
    // wrap.
    panel.lines.push_back(MovementClassLabel(UnitMovementClass(unit, false)));
    for (StrengthKind kind : {StrengthReconnaissance, StrengthEngineering, StrengthRailRepair, StrengthMinorFerry,
                              StrengthMajorFerry, StrengthAirmobileLift, StrengthTrafficControl}) {
        const int32_t strength = DisplayedUnitStrength(unit, kind);
        if (strength == 0) continue;
        if (kind == StrengthAirmobileLift) {
            panel.lines.push_back(NameAndValue("%s:%d", Text(TextId::AirmobileLift), strength));
            // Airmobile lift takes two lines and so adds 20 pixels to the height.
            panel.lines.push_back(NameAndValue("%s:%d", Text(TextId::AirmobileRange), UnitAirmobileRange(unit)));
        } else {
            // The doubled sign prints one percent sign: a strength of 40 ends in ":40%".
            panel.lines.push_back(NameAndValue("%s:%d%%", StrengthKindName(kind), strength));
        }
    }
    const FixedText<256> abilities = UnitSpecialAbilitiesText(unit);
    if (abilities.c_str()[0] != '\0') panel.lines.push_back(abilities.c_str());
    // The movement label alone gives 30; with three more lines it is 30 + 10 * 3 = 60.
    panel.height = 30 + 10 * static_cast<int32_t>(panel.lines.size() - 1);
    return panel;
}
