// Equipment counts and replacement pool entries of the inventory screen.
#include "engine/turn/Inventory.h"

#include <algorithm>
#include <cstdio>

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/actions/ReportUnitLists.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

// What a number box lets a designer type for a count.
constexpr int32_t LargestTypedCount = 999999;
// Turns are typed from 1; 1000 is the last turn 999 that means "no end".
constexpr int32_t LargestTypedTurn = 1000;

// Guards the flat pool index used by Pool: the functions that take a force from their caller turn
// away other values with it before they touch the pool or the counts.
bool IsForce(int force) { return force == 0 || force == 1; }

// Force 0's entries come first and force 1's follow, so item 5 of force 1 is entry EquipmentCount
// + 5. Nothing is checked here; the caller must have tested force and item.
ReplacementPoolEntry& Pool(int force, uint32_t item) {
    return ReplacementPool[force * EquipmentCount + static_cast<int>(item)];
}

// Units whose slots name the rows: the force's defined units that are neither divided nor
// eliminated.
bool IsListedUnit(uint32_t unit) {
    if (!IsUnitDefined(unit)) return false;
    const uint32_t status = UnitTable[unit].STATUS;
    return status != StatusDivided && status != StatusEliminated;
}

// The sum is made in 64 bits and then brought into the 32-bit range, so a huge total stops at the
// limit instead of wrapping to a negative count.
int32_t AddCount(int32_t total, int64_t n) { return Saturate(int64_t{total} + n); }

}  // namespace

// Walks the units of both forces once and applies three separate filters to each slot: held for
// assigned, on the map for onMap, listed for lacking and the rows. One slot can therefore feed
// several totals. Old contents are cleared first, so the table may be reused.
void ComputeRequiredEquipment(InventoryCounts& counts) {
    for (int force = 0; force < 2; ++force) {
        std::fill(std::begin(counts.onMap[force]), std::end(counts.onMap[force]), 0);
        std::fill(std::begin(counts.assigned[force]), std::end(counts.assigned[force]), 0);
        std::fill(std::begin(counts.lacking[force]), std::end(counts.lacking[force]), 0);
    }
    // Flags by id instead of a list: an item carried by many units gives one row, and reading the
    // flags upwards gives the rows in ascending order.
    bool carried[EquipmentCount] = {};
    for (int force = 0; force < 2; ++force) {
        const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            const bool held = UnitHasEquipment(unit, false);
            const bool onMap = UnitHasEquipment(unit, true);
            const bool listed = IsListedUnit(unit);
            for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
                // ItemId indexes the count arrays directly, so a slot that names no usable item
                // has to be left out before any of them is touched.
                if (!IsUsableItem(s.ItemId)) continue;
                if (held) counts.assigned[force][s.ItemId] = AddCount(counts.assigned[force][s.ItemId], s.NUMBER);
                if (onMap) counts.onMap[force][s.ItemId] = AddCount(counts.onMap[force][s.ItemId], s.NUMBER);
                // Divided and eliminated units drop out only here, after the two held counts,
                // which follow UnitHasEquipment alone.
                if (!listed) continue;
                // A slot with MAX 10 and NUMBER 7 lacks 3. One filled above its MAX adds nothing,
                // so it can't hide what another unit lacks.
                if (s.MAX > s.NUMBER)
                    counts.lacking[force][s.ItemId] =
                        AddCount(counts.lacking[force][s.ItemId], int64_t{s.MAX} - s.NUMBER);
                // Set whether or not the slot lacks anything, so an item gets its row even when
                // its count is 0.
                if (force == CurrentForce) carried[s.ItemId] = true;
            }
        }
    }
    counts.rowCount = 0;
    for (int e = 0; e < EquipmentCount; ++e)
        if (carried[e]) counts.rows[counts.rowCount++] = static_cast<uint32_t>(e);
    // Overwrites the ids left behind by an earlier, longer list.
    std::fill(counts.rows + counts.rowCount, counts.rows + EquipmentCount, NoEquipment);
    counts.scrollLimit = ListScrollLimit(counts.rowCount, InventoryRows, EquipmentCount - InventoryRows);
}

// Reads the table as ComputeRequiredEquipment last filled it; nothing is counted anew here.
int32_t InventoryCount(const InventoryCounts& counts, int force, uint32_t item) {
    if (!IsForce(force) || item >= static_cast<uint32_t>(EquipmentCount)) return 0;
    return AppMode == ModeGame ? counts.lacking[force][item] : counts.assigned[force][item];
}

// The pool stores turns from 0 and the text shows them from 1. With a scenario ending at 20, an
// entry of 4 to 9 reads "5-10", 4 to 4 reads "5" and 4 to 999 reads "5+".
std::string InventoryTurnsText(int force, uint32_t item) {
    if (!IsForce(force) || item >= static_cast<uint32_t>(EquipmentCount)) return "--";
    const ReplacementPoolEntry& e = Pool(force, item);
    const int64_t begin = e.firstTurn, end = e.lastTurn, last = Calendar.lastTurn;
    if (e.rate < 1 || begin > last || begin > end) return "--";
    char text[32];
    if (begin == end)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(begin + 1));
    else if (end <= last)
        std::snprintf(text, sizeof text, "%lld-%lld", static_cast<long long>(begin + 1),
                      static_cast<long long>(end + 1));
    else
        std::snprintf(text, sizeof text, "%lld+", static_cast<long long>(begin + 1));
    return text;
}

std::string InventoryRowHelpText(int force, uint32_t item) {
    if (!IsForce(force) || !IsUsableItem(item)) return "";
    const ReplacementPoolEntry& e = Pool(force, item);
    // An entry whose first turn is the current one has already begun, so its end is shown.
    const bool ahead = int64_t{e.firstTurn} > Calendar.currentTurn;
    // With a last turn of 999 in a scenario ending at 20, the date is that of turn 20.
    const int64_t turn = ahead ? int64_t{e.firstTurn} : std::min<int64_t>(e.lastTurn, Calendar.lastTurn);
    char text[400];
    FormatClipped(text, sizeof text, "%s - %s %s.", EquipmentName(item), ahead ? Text(TextId::Begins) : Text(TextId::Ends),
                  FormatTurnDate(Calendar, static_cast<int32_t>(turn), false).c_str());
    return text;
}

void AskInventoryEntry(int force, uint32_t item, int column) {
    if (!IsForce(force) || !IsUsableItem(item) || column < 0 || column > 3) return;
    static const int words[] = {TextId::OnHand, TextId::Rate, TextId::Begin, TextId::End};
    static const char* const prompts[] = {
        Text(TextId::PleaseEnterTheNumberOfOnHandSystems), Text(TextId::PleaseEnterAReplacementRate),
        Text(TextId::PleaseEnterAStartTurnForTheReplacement), Text(TextId::PleaseEnterAFinalTurnForTheReplacement)};
    ReplacementPoolEntry& e = Pool(force, item);
    // The column picks the field, the title word and the prompt alike, so these three tables must
    // keep the same order.
    uint32_t* fields[] = {&e.available, &e.rate, &e.firstTurn, &e.lastTurn};
    uint32_t& field = *fields[column];
    const bool turn = column >= 2;
    char title[256];
    FormatClipped(title, sizeof title, "%s - %s", EquipmentName(item), Text(words[column]));
    const int32_t lowest = turn ? 1 : 0;
    const int32_t highest = turn ? LargestTypedTurn : LargestTypedCount;
    const int32_t shown = Clamp32(int64_t{field} + (turn ? 1 : 0), lowest, highest);
    // The answer is clamped again, so a turn is at least 1 here and taking 1 off can't wrap the
    // unsigned field.
    const int32_t typed = Clamp32(NumberEntryBox(shown, title, prompts[column], lowest, highest), lowest, highest);
    field = static_cast<uint32_t>(turn ? typed - 1 : typed);
}

bool PromptDefaultReplacementLevel(int32_t n, InventoryCounts& counts) {
    char text[128];
    FormatClipped(text, sizeof text, "%s%d%s", Text(TextId::SetReplacementsAtLevel), n, Text(TextId::SetReplacementsLevelEnd));
    // Only the first button gives 1; on another answer nothing has been changed yet.
    if (ModalMessageBox(Text(TextId::Replacements), text, {Text(TextId::Yes), Text(TextId::No)}) != 1) return false;
    ComputeRequiredEquipment(counts);
    for (int force = 0; force < 2; ++force) {
        for (uint32_t item = 0; item < static_cast<uint32_t>(EquipmentCount); ++item) {
            // With 250 items at level 2 the share is 500 hundredths, a rate of 5 with no fraction
            // left over.
            const int64_t share = int64_t{InventoryCount(counts, force, item)} * n;
            int64_t rate = share / 100;
            // The fraction of an item rounds up by chance: a share of 1.98 gives 2 in 98 cases.
            if (RandomInRange(1, 100) < share % 100) ++rate;
            const int32_t r = Clamp32(rate, 0, INT32_MAX);
            ReplacementPoolEntry& e = Pool(force, item);
            e.rate = static_cast<uint32_t>(r);
            // What is on hand starts anywhere from nothing to one full turn's rate.
            e.available = static_cast<uint32_t>(RandomInRange(0, r));
        }
    }
    return true;
}
