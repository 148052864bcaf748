// The scenario text dump and the translators' dump.
#include "files/ScenarioDump.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioCompleteness.h"
#include "files/ScenarioDataHelpers.h"
#include "files/ScenarioFileNames.h"
#include "files/ScenarioRecords.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/EventRules.h"
#include "state/EventTable.h"
#include "state/EventValues.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ReplacementPool.h"
#include "state/SupplyPoints.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

namespace {

// Turns the scenario in memory into text, either a full report or, with StringDumpSwitch set, a
// listing for translators. ScenarioDumpText builds the text in one string and WriteScenarioDump
// hands it to the sink in a single write. The section writers append to the caller's string in
// call order and read the live global tables, so the output shows the state at the moment of the
// call. Forces, formations and units nest: the force section calls the formation writer, which
// calls the unit writer.
constexpr const char* CrLf = "\r\n";

// A text-table entry on a line of its own: an entry that carries its own line end (a language
// library may give one) is written as it stands.
void TextLine(std::string& out, int id, int lineEnds = 1) {
    // Text that already ends in a newline gets nothing more, even when lineEnds is 2. An empty
    // entry still gets its line ends, so it leaves a blank line.
    const char* text = Text(id);
    out += text;
    const size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n') return;
    for (int i = 0; i < lineEnds; ++i) out += CrLf;
}

// Values are widened to 64 bits, so signed and unsigned record fields compare by value with the
// listed codes.
bool In(int64_t v, std::initializer_list<int64_t> set) {
    for (int64_t k : set)
        if (v == k) return true;
    return false;
}

// A fixed text field read within its size, whether or not it holds its terminator.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Takes a 64-bit index so that a link read from a record can be range-checked before it is
// narrowed; a negative or too large link counts as not in use.
bool EventInUse(int64_t index) {
    return index >= 0 && index < EventCount && IsEventDefined(static_cast<uint32_t>(index));
}

std::string News(const EventRecord& e) { return Field(e.NEWS, sizeof e.NEWS); }

// The name of the place at a hex; empty when none lies there.
std::string PlaceAt(int32_t x, int32_t y) {
    // An index of PlaceNameCount or more means that no name was found, so it must be tested before
    // the table is read.
    const int i = FindPlaceName(x, y);
    return i < PlaceNameCount ? Field(PlaceNameTable[i].name, sizeof PlaceNameTable[i].name) : std::string();
}

// One member with equipment is enough. A missing formation gives false, so a caller that got true
// may use the record without a null check.
bool FormationHoldsEquipment(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return false;
    for (uint32_t member : f->units)
        if (UnitHasEquipment(member, false)) return true;
    return false;
}

std::string ForceNameText(int force) { return ForceName(force).c_str(); }

// "  <label> n (news)." for a linked event, or without the news when that event is not in use.
void LinkedEventLine(std::string& out, int label, int64_t index) {
    // Links are stored from 0 and shown from 1: index 4 prints as 5, and -1 prints as 0 with no
    // news. The range test comes first because index goes straight into EventTable.
    if (index >= 0 && index < 999 && EventInUse(index))
        AppendFormat(out, "  %s %lld (%s).\r\n", Text(label), static_cast<long long>(index + 1),
                     News(EventTable[index]).c_str());
    else
        AppendFormat(out, "  %s %lld.\r\n", Text(label), static_cast<long long>(index + 1));
}

// Writes one event as heading, trigger, effect and then the detail lines that apply. TURN, VALUE,
// X and Y change meaning with the trigger and effect codes, so each line below first tests the
// codes for which its reading of a field holds.
void WriteEvent(std::string& out, int index) {
    const EventRecord& e = EventTable[index];
    const uint32_t t = e.TRIGGER, f = e.EFFECT;
    const int n = index + 1;
    // The two checks take their arguments in opposite order: effect then index, but index then
    // trigger. An event that fails either is still written in full below the warning.
    if (!IsEventComboValidForEffect(f, static_cast<uint32_t>(index)) ||
        !IsEventComboValidForTrigger(static_cast<uint32_t>(index), t))
        out += Text(TextId::WarningTheFollowingEventIsNotValid);
    const std::string news = News(e);
    AppendFormat(out, "%s: %d, %s\r\n", Text(TextId::EventHeading), n,
                 news.empty() ? Text(TextId::NoNews) : news.c_str());

    // For trigger 3, TURN is the turn itself, counted from 0, so a stored 0 prints as turn 1. For
    // the other triggers it is a delay, written further down.
    if (t == 3) {
        AppendFormat(out, "%s: %d (%s).\r\n", Text(TextId::TriggerTurn), e.TURN + 1,
                     FormatTurnDate(Calendar, e.TURN, true).c_str());
    } else {
        AppendFormat(out, "%s: %s", Text(TextId::Trigger), EventTriggerName(static_cast<int32_t>(t)));
        if (In(t, {1, 4, 8, 10})) AppendFormat(out, " (%s)", ForceNameText(0).c_str());
        else if (In(t, {2, 5, 9, 11})) AppendFormat(out, " (%s)", ForceNameText(1).c_str());
        else if (t == 15) AppendFormat(out, " (%s)", FullUnitName(static_cast<uint32_t>(e.VALUE)).c_str());
        out += ".\r\n";
    }

    AppendFormat(out, "%s: %s", Text(TextId::Effect), EventEffectName(static_cast<int32_t>(f)));
    if (In(f, {12, 36, 64})) {
        AppendFormat(out, " (%s)", FullUnitName(static_cast<uint32_t>(e.VALUE)).c_str());
    } else if (f == 51) {
        // The formation and the orders as the effect itself would take them.
        int32_t force = e.VALUE / 400;
        // VALUE packs force * 400 + formation: 523 gives force 1, formation 123. Out-of-range
        // values are clamped: 1000 divides to 2 and becomes force 1, formation 200, while -5 gives
        // force 0 and a remainder of -5 that is raised to 0.
        force = force < 0 ? 0 : force > 1 ? 1 : force;
        int32_t formation = e.VALUE % 400;
        if (formation < 0) formation = 0;
        // Effect 51 uses X and Y for orders and emphasis instead of a hex. Both are clamped to the
        // ranges 0 to 11 and 0 to 2 before they pick a name.
        const int32_t orders = e.X < 0 ? 0 : e.X > 11 ? 11 : e.X;
        const int32_t emphasis = e.Y < 0 ? 0 : e.Y > 2 ? 2 : e.Y;
        // With no such formation the name stays empty and the force name still appears.
        const FormationRecord* fr = Formation(force, static_cast<uint32_t>(formation));
        std::string name = fr ? Field(fr->name, sizeof fr->name) : std::string();
        std::string formationText = ForceNameText(force) + " " + DisplayName(name.c_str()).c_str();
        AppendFormat(out, " (%s), %s/%s", formationText.c_str(), FormationOrderName(static_cast<uint32_t>(orders)),
                     LossEmphasisName(static_cast<uint32_t>(emphasis)));
    } else if (In(f, {1, 3, 8, 13, 15, 17, 19, 21})) {
        AppendFormat(out, " (%s)", ForceNameText(0).c_str());
    } else if (In(f, {2, 4, 9, 14, 16, 18, 20, 22})) {
        AppendFormat(out, " (%s)", ForceNameText(1).c_str());
    } else if (In(f, {54, 55, 60, 61, 65, 66})) {
        // For these effects VALUE is shown as a bare number, with no name looked up.
        AppendFormat(out, " (%d)", e.VALUE);
    }
    out += ".\r\n";

    // Effects 6 and 7 share one text function and differ only in the sign passed, -1 for 6 and 1
    // for 7. The text is clipped to the line buffer.
    if (f == 6 || f == 7) {
        char line[LineBytes] = "  ";
        AppendClipped(line, ClimateTemperaturesText(f == 6 ? -1 : 1).c_str());
        out += line;
        out += CrLf;
    }
    // Only a fixed delay is written here; one with a VARIABLE part appears as a range at the end
    // of the event.
    if (t != 3 && e.TURN != 0 && e.VARIABLE == 0) AppendFormat(out, "%s: %d.\r\n", Text(TextId::DelayLabel), e.TURN);

    // Either the trigger or the effect can make X and Y a location. Effect 51 must stay out of
    // this list, since its X and Y hold orders.
    if (In(t, {1, 2, 12, 13}) || In(f, {3, 4, 49, 50, 56, 57, 67})) {
        const std::string place = PlaceAt(e.X, e.Y);
        if (!place.empty()) AppendFormat(out, "  %s: %d,%d (%s)", Text(TextId::LocationXY), e.X, e.Y, place.c_str());
        else AppendFormat(out, "  %s: %d,%d", Text(TextId::LocationXY), e.X, e.Y);
        // VALUE is a radius only if neither code claims it for something else. Trigger 1 with
        // effect 12 has a location, but VALUE is then the unit number, so no radius is written; -1
        // also leaves it out.
        if (!(In(t, {4, 5, 15}) || In(f, {1, 2, 12, 36, 64})) && e.VALUE != -1 &&
            (In(t, {1, 2, 12, 13}) || In(f, {3, 4})))
            AppendFormat(out, " %s: %d", Text(TextId::Radius), e.VALUE);
        out += ".\r\n";
    }
    // EventNumericValue only decides whether the line appears; the number printed is VALUE itself.
    if (EventNumericValue(index) != 0) AppendFormat(out, "  %s: %d.\r\n", Text(TextId::Value), e.VALUE);
    // The link to another event sits in CONTINGENCY for these triggers but in VALUE for effects 23
    // to 25, so one event can print both lines.
    if (t == 6 || t == 7) LinkedEventLine(out, 483, e.CONTINGENCY);
    if (In(f, {23, 24, 25})) LinkedEventLine(out, 484, e.VALUE);
    // A certain event, with CHANCE at 100 or above, gets no probability line.
    if (e.CHANCE < 100) AppendFormat(out, "  %s %d%%\r\n", Text(TextId::Probability), e.CHANCE);
    // With TURN 5 and VARIABLE 3, an ordinary trigger prints the delay 5...8, while trigger 3
    // prints turns 6...9 because its turns count from 0. An ordinary trigger with TURN 0 also
    // takes the turn form, giving 1...4. The sums are 64-bit, so large stored values do not
    // overflow.
    if (e.VARIABLE != 0) {
        const long long turn = e.TURN, variable = e.VARIABLE;
        if (t != 3 && e.TURN != 0)
            AppendFormat(out, "  %s %lld...%lld.\r\n", Text(TextId::DelayRange), turn, turn + variable);
        else
            AppendFormat(out, "  %s %lld...%lld.\r\n", Text(TextId::TurnRange), turn + 1, turn + variable + 1);
    }
    out += CrLf;
}

// The pre-conjugated force name: text 1618, a blank and the force's name.
std::string PreConjugatedName(int force) {
    return std::string(Text(TextId::ForcePhrasePrefix)) + " " + ForceNameText(force);
}

// Accepts triggers 1 to 15 and effects 1 to 69. The index is not checked, so callers must keep it
// within 0 to EventCount - 1. Both dumps choose their events with this test.
bool EventIndexInUse(int index) {
    const EventRecord& e = EventTable[index];
    return e.TRIGGER > 0 && e.TRIGGER < 16 && e.EFFECT > 0 && e.EFFECT < 70;
}

}  // namespace

void WriteHeaderSection(std::string& out) {
    TextLine(out, 1495);
    const std::string title = Field(ScenarioHeader.title, sizeof ScenarioHeader.title);
    AppendFormat(out, "  %s: %s\r\n", Text(TextId::ScenarioTitle), title.c_str());
    AppendFormat(out, "  %s: %d\r\n", Text(TextId::ScenarioVersionLevel), static_cast<int>(ScenarioHeader.version));
    AppendFormat(out, "  %s\r\n\r\n", Text(TextId::ScenarioBriefingLabel));
    // An empty text adds nothing, not even its blank line.
    auto block = [&](int k) {
        const std::string text = Field(ScenarioHeader.texts[k], sizeof ScenarioHeader.texts[k]);
        if (!text.empty()) out += text + "\r\n\r\n";
    };
    block(0);
    // Outcome k is stored in texts[k + 1], since texts[0] is the briefing. Outcomes 0 and 1 belong
    // to the forces; outcome 2 belongs to neither and gets text 1501 in place of a force name.
    for (int k = 0; k < 3; ++k) {
        AppendFormat(out, "  %s: %d\r\n", Text(TextId::ScenarioOutcomeText), k);
        if (k < 2) AppendFormat(out, "%s: %s\r\n\r\n", Text(TextId::VictoryBriefing), ForceNameText(k).c_str());
        else TextLine(out, 1501, 2);
        block(k + 1);
    }
    out += CrLf;
    TextLine(out, 1502);
    int32_t code = Calendar.turnLengthCode;
    // The code is added to a text id, so it is held to 0 to 4; a stored 7 would otherwise pick a
    // text beyond the five turn lengths.
    code = code < 0 ? 0 : code > 4 ? 4 : code;
    AppendFormat(out, "  %s\r\n", Text(TextId::SixHourTurns + code));
    AppendFormat(out, "  %s (%s)\r\n", Text(TextId::FirstTurn), FormatTurnDate(Calendar, 0, true).c_str());
    // Turns count from 0 in memory and from 1 in the text. The addition is done in 64 bits so that
    // the largest stored turn cannot overflow.
    AppendFormat(out, "  %s%lld (%s)\r\n", Text(TextId::LastTurn), static_cast<long long>(Calendar.lastTurn) + 1,
                 FormatTurnDate(Calendar, Calendar.lastTurn, true).c_str());
    out += CrLf;
    TextLine(out, 1503);
    AppendFormat(out, "  %s\r\n", EnvironmentSummaryText().c_str());
    out += CrLf;
}

// Events are written in table order under their table number, so unused entries show as gaps in
// the numbering.
void WriteEventsSection(std::string& out) {
    TextLine(out, 1504);
    bool any = false;
    for (int i = 0; i < EventCount; ++i) {
        if (!EventIndexInUse(i)) continue;
        WriteEvent(out, i);
        any = true;
    }
    if (any) {
        out += CrLf;
    } else {
        TextLine(out, 1512);
        out += CrLf;
    }
}

void WriteValuedObjectivesSection(std::string& out) {
    TextLine(out, 1513);
    for (int32_t x = 0; x < MapGridSize; ++x)
        for (int32_t y = 0; y < MapGridSize; ++y) {
            // The loops cover the whole grid while the map may fill only part of it, so hexes off
            // the map are dropped before their record is read.
            if (!IsHexOnMap(x, y)) continue;
            const HexRecord& h = Hex(x, y);
            // Victory points on a non-playable hex or on one with either water layer are not
            // listed, whatever their number.
            if ((h.HexFlags & HexNonPlayable) || h.TerrainLayers[LayerShallowWater] || h.TerrainLayers[LayerDeepWater] || h.VictoryPoints == 0) continue;
            const std::string place = PlaceAt(x, y);
            if (!place.empty())
                AppendFormat(out, "  %d,%d (%s), %s:%d.\r\n", x, y, place.c_str(), Text(TextId::Value),
                             h.VictoryPoints);
            else
                AppendFormat(out, "  %d,%d, %s:%d.\r\n", x, y, Text(TextId::Value), h.VictoryPoints);
        }
    out += CrLf;
}

void WriteSupplyPointsSection(std::string& out) {
    TextLine(out, 1514);
    bool any = false;
    for (int force = 0; force < 2; ++force)
        for (const SupplyPoint& p : SupplyPointList[force]) {
            // List entries that lie off the map are passed over and do not count towards any, so a
            // list holding nothing else still ends in the text 1515 line.
            if (!IsHexOnMap(p.x, p.y)) continue;
            const int32_t x = static_cast<int32_t>(p.x), y = static_cast<int32_t>(p.y);
            const std::string place = PlaceAt(x, y);
            if (!place.empty())
                AppendFormat(out, "  %s: %d,%d (%s).\r\n", ForceNameText(force).c_str(), x, y, place.c_str());
            else
                AppendFormat(out, "  %s: %d,%d.\r\n", ForceNameText(force).c_str(), x, y);
            any = true;
        }
    if (any) {
        out += CrLf;
    } else {
        TextLine(out, 1515);
        out += CrLf;
    }
}

// Writes nothing for an index outside the unit table. The callers in this dump select units that
// hold equipment, but the function tests for it again when it chooses the location line.
void WriteUnitEntry(std::string& out, uint32_t unit) {
    if (unit >= static_cast<uint32_t>(UnitCount)) return;
    const UnitRecord& u = UnitTable[unit];
    const std::string name = Field(u.NAME, sizeof u.NAME);
    const int force = UnitForce(unit);
    const uint32_t formation = FormationOfUnit(unit);
    // A unit without a formation gives null here; the heading then omits the formation, and the
    // reconstitution point below stays blank.
    const FormationRecord* fr = Formation(force, formation);
    if (fr)
        AppendFormat(out, "      %s:%s,%s (%u)\r\n", Text(TextId::Unit), name.c_str(),
                     Field(fr->name, sizeof fr->name).c_str(), unit);
    else
        AppendFormat(out, "      %s:%s (%u)\r\n", Text(TextId::Unit), name.c_str(), unit);

    // The order of these cases matters: a unit with equipment and a position on the map is
    // reported there whatever its STATUS. Only then is an arrival status looked at, and everything
    // else counts as not deployed.
    if (IsHexOnMap(u.X, u.Y) && UnitHasEquipment(unit, false)) {
        const std::string place = PlaceAt(u.X, u.Y);
        if (!place.empty())
            AppendFormat(out, "      %s:%d,%d (%s).\r\n", Text(TextId::Location), u.X, u.Y, place.c_str());
        else AppendFormat(out, "      %s:%d,%d.\r\n", Text(TextId::Location), u.X, u.Y);
    } else if (u.STATUS == StatusArrivesOnTurn || u.STATUS == StatusArrivesOnEvent) {
        const std::string place = PlaceAt(u.GOINGTOX, u.GOINGTOY);
        // ENTRY holds a turn or an event index according to STATUS, both counted from 0, so a
        // stored 4 prints as 5.
        const long long when = static_cast<long long>(u.ENTRY) + 1;
        std::string line;
        if (!place.empty())
            AppendFormat(line, "      %s%d,%d (%s)", Text(TextId::Enters), u.GOINGTOX, u.GOINGTOY, place.c_str());
        else AppendFormat(line, "      %s%d,%d", Text(TextId::Enters), u.GOINGTOX, u.GOINGTOY);
        if (u.STATUS == StatusArrivesOnTurn) {
            AppendFormat(line, " %s:%lld.\r\n", Text(TextId::TurnLower), when);
        } else {
            // An ENTRY of 999 or more prints its number without news, which keeps it from indexing
            // EventTable.
            const std::string news = u.ENTRY < 999 ? News(EventTable[u.ENTRY]) : std::string();
            AppendFormat(line, " %s:%lld. %s\r\n", Text(TextId::EventLower), when, news.c_str());
        }
        out += line;
    } else {
        AppendFormat(out, "      %s\r\n", Text(TextId::TheUnitIsNotCurrentlyDeployed));
    }
    AppendFormat(out, "      %s:%s\r\n", Text(TextId::GeneralUnitTypeFrom2dIconSymbol), TypeNameOfUnit(unit).c_str());
    // The size name is found by adding SIZE to the id of the first one, so sizes above 8 are shown
    // as 8 to stay within the run of names.
    AppendFormat(out, "      %s:%s, %s:%d.\r\n", Text(TextId::SizeEquivalent),
                 Text(TextId::Section + static_cast<int>(u.SIZE > 8 ? 8 : u.SIZE)), Text(TextId::Weight),
                 UnitEquipmentCount(unit, 1));
    AppendFormat(out, "      %s:%d%%, %s\r\n", Text(TextId::Proficiency), u.PROFICIENCY,
                 Text((u.CHARACTERISTICS & 1u) ? TextId::Veteran : TextId::Untried));
    AppendFormat(out, "      %s:%d%%\r\n", Text(TextId::Readiness), u.READINESS);
    AppendFormat(out, "      %s:%d%%\r\n", Text(TextId::SupplyLevel), u.SUPPLY);
    // The five labels are consecutive text ids starting at AntiArmorStrength and must keep the
    // same order as the kinds DisplayedUnitStrength takes.
    for (int kind = 0; kind < 5; ++kind)
        AppendFormat(out, "      %s:%d\r\n", Text(TextId::AntiArmorStrength + kind), DisplayedUnitStrength(unit, kind));
    AppendFormat(out, "      %s%d.\r\n", Text(TextId::Movement), UnitMovementAllowance(unit, 0));
    // Bit 31 is tested before bit 29, so a unit with both set is shown as not reconstituting.
    if (u.CHARACTERISTICS & (1u << 31)) {
        AppendFormat(out, "      %s %s\r\n", Text(TextId::Reconstitute), Text(TextId::No));
    } else if (u.CHARACTERISTICS & (1u << 29)) {
        // The fixed point is not kept in the unit: it is the first point of the first track of its
        // formation.
        const ObjectivePoint* p = fr ? &fr->tracks[0].points[0] : nullptr;
        AppendFormat(out, "      %s %s:%s\r\n", Text(TextId::Reconstitute), Text(TextId::ReconstituteFixedPoint),
                     p ? FormatLocation(p->x, p->y).c_str() : "");
    } else {
        AppendFormat(out, "      %s %s\r\n", Text(TextId::Reconstitute), Text(TextId::Yes));
    }
    AppendFormat(out, "      %s:\r\n", Text(TextId::Equipment));
    for (const EquipmentSlot& s : u.EQUIPMENT) {
        if (!IsUsableItem(s.ItemId)) continue;
        AppendFormat(out, "        %s:%d/%d.\r\n", EquipmentName(s.ItemId), static_cast<int>(s.NUMBER),
                     static_cast<int>(s.MAX));
    }
    out += CrLf;
}

// Writes the formation's own values, then its objectives, then a full entry for every member that
// still holds equipment. An unknown formation writes nothing.
void WriteFormationEntry(std::string& out, int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return;
    AppendFormat(out, "    %s:%s (%u)\r\n", Text(TextId::Formation), Field(f->name, sizeof f->name).c_str(), formation);
    AppendFormat(out, "    %s:%d%%\r\n", Text(TextId::Proficiency), FormationProficiency(force, formation));
    AppendFormat(out, "    %s:%d%%\r\n", Text(TextId::SupplyLevel), FormationSupply(force, formation));
    // Scopes above 3 are shown as 3, since the value is an offset from the InternalSupport text.
    AppendFormat(out, "    %s:%s.\r\n", Text(TextId::SupportScope),
                 Text(TextId::InternalSupport + static_cast<int>(f->supportScope > 3 ? 3 : f->supportScope)));
    AppendFormat(out, "    %s:%s,%s.\r\n", Text(TextId::GeneralOrders), FormationOrderName(f->orders),
                 LossEmphasisName(f->lossEmphasis));
    // Only the first track is listed, even if the formation has others.
    const ObjectiveTrack& track = f->tracks[0];
    for (int i = 0; i < ObjectivePointCount; ++i) {
        const ObjectivePoint& p = track.points[i];
        // A point off the map is skipped but keeps its number: with only points 0 and 2 on the
        // map, objectives 1 and 3 are listed. Text 1523 appears whenever the first point is off
        // the map, and later points are still looked at.
        if (!IsHexOnMap(p.x, p.y)) {
            if (i == 0) TextLine(out, 1523);
            continue;
        }
        AppendFormat(out, "    %s-%d:%s.\r\n", Text(TextId::Objective), i + 1, FormatLocation(p.x, p.y).c_str());
    }
    out += CrLf;
    for (uint32_t member : f->units)
        if (UnitHasEquipment(member, false)) WriteUnitEntry(out, member);
    out += CrLf;
}

void WriteInventoryAndReplacements(std::string& out, int force) {
    AppendFormat(out, "%s:%s.\r\n", Text(TextId::InventoryAndReplacements), ForceNameText(force).c_str());
    for (int id = 0; id < EquipmentCount; ++id) {
        // Both forces share one array, the second force's entries following the first's
        // EquipmentCount entries.
        const ReplacementPoolEntry& w = ReplacementPool[force * EquipmentCount + id];
        // Either a rate or losses earns a line; stock on hand alone does not.
        if (w.rate == 0 && w.losses == 0) continue;
        const char* name = EquipmentName(static_cast<uint32_t>(id));
        // Without a rate the first and last turns are left out. With one, they pass through a
        // signed 32-bit cast before 1 is added, so a 32-bit -1 prints as 0 and not as 4294967296.
        if (w.rate == 0)
            AppendFormat(out, "  %s - %s:%d, %s:%d.\r\n", name, Text(TextId::Assigned), static_cast<int>(w.losses),
                         Text(TextId::OnHand), static_cast<int>(w.available));
        else
            AppendFormat(out, "  %s - %s:%d, %s:%d, %s:%d, %s:%lld, %s:%lld.\r\n", name, Text(TextId::Assigned),
                         static_cast<int>(w.losses), Text(TextId::OnHand), static_cast<int>(w.available),
                         Text(TextId::Rate), static_cast<int>(w.rate), Text(TextId::Begin),
                         static_cast<long long>(static_cast<int32_t>(w.firstTurn)) + 1, Text(TextId::End),
                         static_cast<long long>(static_cast<int32_t>(w.lastTurn)) + 1);
    }
}

void WriteEquipmentInventory(std::string& out, int force) {
    AppendFormat(out, "%s:%s.\r\n", "Complete Equipment Inventory:", ForceNameText(force).c_str());
    static int64_t sums[EquipmentCount];
    // The array is static, so it keeps its contents between calls; without this reset the second
    // force's totals would include the first's.
    std::memset(sums, 0, sizeof sums);
    for (uint32_t unit = static_cast<uint32_t>(force) * UnitsPerForce; unit < static_cast<uint32_t>(force + 1) * UnitsPerForce;
         ++unit) {
        if (!UnitHasEquipment(unit, false)) continue;
        // ItemId is used directly as an index into sums, so it has to pass IsUsableItem first.
        for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
            if (IsUsableItem(s.ItemId)) sums[s.ItemId] += s.NUMBER;
    }
    for (int id = 0; id < EquipmentCount; ++id)
        if (sums[id] != 0)
            AppendFormat(out, "  %s :%lld\r\n", EquipmentName(static_cast<uint32_t>(id)), static_cast<long long>(sums[id]));
    out += CrLf;
}

// Lists a force from several sides in turn: units outside formations, formations with their
// members, equipment, stacks on the map, arrivals and undeployed units. The same unit can
// therefore appear more than once.
void WriteForceSection(std::string& out, int force) {
    const std::string name = ForceNameText(force);
    AppendFormat(out, "%s:%s.\r\n", Text(TextId::Force), name.c_str());
    const std::string p = PreConjugatedName(force);
    // The bracketed explanation is added only when the loaded text table names its language as
    // English.
    if (std::strcmp(Text(TextId::English), "English") == 0)
        AppendFormat(out, "(%s) [pre-conjugated force name needed for localized scenarios].\r\n", p.c_str());
    else
        AppendFormat(out, "(%s)\r\n", p.c_str());
    AppendFormat(out, "%s:%d%%\r\n", Text(TextId::Proficiency), ForceRecords[force].proficiency);
    AppendFormat(out, "%s:%d%%\r\n", Text(TextId::SupplyLevel), ForceRecords[force].supplyLevel);
    out += CrLf;

    // Unit numbers are split by force into equal runs; last is one past the end of this force's
    // run.
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce, last = first + UnitsPerForce;
    bool any = false;
    for (uint32_t unit = first; unit < last; ++unit) {
        // These units belong to no formation, so the formation entries below would never reach
        // them.
        if (!UnitHasEquipment(unit, false) || FormationOfUnit(unit) != NoFormation) continue;
        // The heading waits for the first unit found, so a force with none gets no empty section.
        if (!any) {
            TextLine(out, 1522);
            out += CrLf;
            any = true;
        }
        WriteUnitEntry(out, unit);
    }
    // The flag is cleared for the second heading; left set by the loop above, it would suppress
    // text 1521.
    any = false;
    for (uint32_t formation = 0; formation < static_cast<uint32_t>(FormationsPerForce); ++formation) {
        if (!FormationHoldsEquipment(force, formation)) continue;
        if (!any) {
            TextLine(out, 1521);
            out += CrLf;
            any = true;
        }
        WriteFormationEntry(out, force, formation);
        out += CrLf;
    }
    WriteInventoryAndReplacements(out, force);
    out += CrLf;
    WriteEquipmentInventory(out, force);
    out += CrLf;

    AppendFormat(out, "%s:%s.\r\n", Text(TextId::Deployment), name.c_str());
    for (int32_t x = 0; x < MapGridSize; ++x)
        for (int32_t y = 0; y < MapGridSize; ++y) {
            uint32_t unit = HexTopUnit(x, y);
            // The force of a stack is judged by its top unit alone, and a hex whose top unit lacks
            // equipment is passed over.
            if (UnitForce(unit) != force || !UnitHasEquipment(unit, false)) continue;
            AppendFormat(out, "%s x=%d,y=%d:\r\n", Text(TextId::UnitsAt), x, y);
            // Follows the stack links from the top, indenting each unit by one more blank. The
            // walk stops at the first unit without equipment, and the limit of ten also ends a
            // chain that loops back on itself.
            for (int k = 0; k < 10 && UnitHasEquipment(unit, false); ++k) {
                AppendFormat(out, "%s %s\r\n", std::string(static_cast<size_t>(k), ' ').c_str(), FullUnitName(unit).c_str());
                unit = UnitTable[unit].NextInStack;
            }
        }
    // Arrivals are listed apart from the hexes above, using the hex they are going to and the turn
    // or event counted from 1.
    for (uint32_t unit = first; unit < last; ++unit) {
        const UnitRecord& u = UnitTable[unit];
        if (!UnitHasEquipment(unit, false) || (u.STATUS != StatusArrivesOnTurn && u.STATUS != StatusArrivesOnEvent))
            continue;
        std::string line;
        AppendFormat(line, "%s %s %s", FullUnitName(unit).c_str(), Text(TextId::EntersAt),
                     FormatLocation(u.GOINGTOX, u.GOINGTOY).c_str());
        AppendFormat(line, " %s %lld.\r\n", Text(u.STATUS == StatusArrivesOnTurn ? TextId::OnTurn : TextId::OnEvent),
                     static_cast<long long>(u.ENTRY) + 1);
        out += line;
    }
    // Units that hold equipment but have no deployment close the section as warnings.
    for (uint32_t unit = first; unit < last; ++unit)
        if (UnitHasEquipment(unit, false) && UnitTable[unit].STATUS == StatusNotDeployed)
            AppendFormat(out, "%s:%s\r\n", Text(TextId::WarningUndeployed), FullUnitName(unit).c_str());
    out += CrLf;
}

// Markers starting with $$$ are fixed English in the code, while the scenario's own texts go
// between them as stored. Only names in use are listed, chosen by the same event, unit and
// formation tests as the full report.
void WriteStringDump(std::string& out) {
    auto line = [&](const std::string& text) { out += text + CrLf; };
    line("");
    line("$$$ BEGIN STRING DUMP");
    line("");
    line("$$$ Translation notes. Please:");
    line("$$$ \tDo not translate or modify lines beginning with $$$ characters.");
    line("$$$ \tDo translate all other lines.");
    line("$$$ \tDo not add or remove any spaces that may be between lines.");
    line("$$$ \tAbout pre-conjugated force names [see below] - These long force names are used");
    line("$$$ \tin French and German localized scenarios. Where in English we would use the term");
    // The two accented letters are single code-page bytes, as translators' tools expect.
    line("$$$ \t\"American forces\", for example, in German the translation might be \"Streitkr\xE4" "fte der Amerikaner\".");
    // The literal is split after the escape, as in the line above, where the f of "fte" is a hex
    // digit and would otherwise be read as part of the character code.
    line("$$$ \tIn French the translation might be \"Forces des Am\xE9" "ricains\". These pre-conjugated force name");
    line("$$$ \tphrases will only appear at the beginning of a line of text within the game.");
    line("$$$ \tExample: \"American forces attack location 15,22.\"");
    line("");
    line("$$$ SCENARIO TITLE");
    line(Field(ScenarioHeader.title, sizeof ScenarioHeader.title));
    line("$$$ SCENARIO BRIEFING");
    const std::string briefing = Field(ScenarioHeader.texts[0], sizeof ScenarioHeader.texts[0]);
    if (!briefing.empty()) out += briefing + "$$$ END SCENARIO BRIEFING" + CrLf;
    for (int k = 0; k < 3; ++k) {
        // Outcomes are numbered 0 to 2 here as in the full report, and their texts are again found
        // one place further on, after the briefing.
        AppendFormat(out, "%s %d\r\n", "$$$ SCENARIO OUTCOME TEXT", k);
        const std::string text = Field(ScenarioHeader.texts[k + 1], sizeof ScenarioHeader.texts[k + 1]);
        if (!text.empty()) out += text + "$$$ END SCENARIO OUTCOME TEXT" + CrLf;
    }
    line("");
    line("$$$ EVENTS NEWS STRINGS:");
    // Events carry the same number from 1 as in the full report, so a translated line can be
    // matched to its event.
    for (int i = 0; i < EventCount; ++i)
        if (EventIndexInUse(i)) AppendFormat(out, "Event: %d, %s\r\n", i + 1, News(EventTable[i]).c_str());
    line("$$$ END EVENTS NEWS STRINGS:");
    line("");
    line("$$$ PLACE NAMES");
    // Records with an empty name or with x equal to 999 are left out.
    for (const PlaceName& p : PlaceNameTable)
        if (p.x != 999 && p.name[0]) line(Field(p.name, sizeof p.name));
    line("$$$ END PLACE NAMES");
    line("");
    line("$$$ FORMATIONS AND UNITS");
    for (int force = 0; force < 2; ++force) {
        line("$$$ FORCE NAME");
        line(ForceNameText(force));
        line("$$$PRECONJUGATED FORCE NAME");
        line(PreConjugatedName(force));
        line("$$$ UNITS");
        for (uint32_t unit = static_cast<uint32_t>(force) * UnitsPerForce;
             unit < static_cast<uint32_t>(force + 1) * UnitsPerForce; ++unit)
            if (UnitHasEquipment(unit, false)) line(Field(UnitTable[unit].NAME, sizeof UnitTable[unit].NAME));
        line("$$$ FORMATIONS");
        for (uint32_t formation = 0; formation < static_cast<uint32_t>(FormationsPerForce); ++formation)
            if (FormationHoldsEquipment(force, formation)) {
                // No null check is needed, because FormationHoldsEquipment is false for a missing
                // formation.
                const FormationRecord* f = Formation(force, formation);
                line(Field(f->name, sizeof f->name));
            }
    }
    line("$$$ END FORMATIONS AND UNITS");
    line("");
    line("");
    line("");
    line("********* END STRING DUMP *************");
    line("");
    line("");
}

std::string ScenarioDumpText() {
    std::string out;
    // The switch replaces the whole report: none of the sections below are written with it.
    if (StringDumpSwitch) {
        WriteStringDump(out);
        return out;
    }
    AppendFormat(out, "%s:%s\r\n\r\n", Text(TextId::ScenarioInformation),
                 Field(ScenarioFileTitle, sizeof ScenarioFileTitle).c_str());
    // The flags are worked out afresh from the live state, so the verdict does not depend on the
    // word stored in the header at the last save.
    const CompletenessFlags flags = CheckScenarioComplete();
    out += Text(flags & CriticalCompletenessMask ? TextId::CautionThisScenarioIsNotFullyDefined
                : flags                          ? TextId::ThisScenarioIsValidButMayNeedAdditional
                                                 : TextId::ThisScenarioIsValid);
    out += CrLf;
    // Each set bit picks the advice text at its own position: flags of 5 print entries 0 and 2.
    // The table therefore has to follow the order of the flag bits.
    for (int bit = 0; bit < 32; ++bit)
        if (flags & (1u << bit)) {
            out += Text(CompletenessAdviceText[bit]);
            out += CrLf;
        }
    out += CrLf;
    WriteHeaderSection(out);
    WriteEventsSection(out);
    WriteValuedObjectivesSection(out);
    WriteSupplyPointsSection(out);
    WriteForceSection(out, 0);
    WriteForceSection(out, 1);
    return out;
}

// The whole text is built before the only write, so nothing reaches the sink until the dump is
// complete. Returns 1 on success and 0 if the write fails.
int32_t WriteScenarioDump(ByteSink& file) {
    const std::string text = ScenarioDumpText();
    return file.Write(text.data(), text.size()) ? 1 : 0;
}
