// The location prompts of the scenario editor's pop-up menu and place-name tool.
#include "engine/editing/LocationPrompts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Widgets.h"
#include "state/Deployment.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"

namespace {

// Each prompt checks the hex, shows a box that starts from the stored value, and writes the
// bounded answer straight into the place-name table or the hex record. A place record is free when
// its x is NoHex, which is how names are added and removed. No undo snapshot or redraw happens
// here, and only the name prompt tells its caller whether anything changed. It also takes row
// before column, while the other two take column first.
constexpr int32_t PlaceNameChars = 24;
constexpr int32_t MaxExtraDistance = 199;
constexpr int32_t MaxEntrenchment = 100;

// PlaceNameCount means that no record is free, the same value the caller tests for after
// FindPlaceName.
int FirstFreePlaceRecord() {
    for (int i = 0; i < PlaceNameCount; ++i)
        if (PlaceNameTable[i].x == NoHex) return i;
    return PlaceNameCount;
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

bool PromptLocationName(int32_t row, int32_t column) {
    if (!IsHexOnMap(column, row)) return false;
    int record = FindPlaceName(column, row);
    if (record >= PlaceNameCount) record = FirstFreePlaceRecord();
    // With the table full and no name on this hex, the prompt ends before any box is shown.
    if (record >= PlaceNameCount) return false;
    PlaceName& place = PlaceNameTable[record];
    char prompt[96];
    FormatClipped(prompt, sizeof prompt, "%s %d,%d.", Text(TextId::PleaseEnterANameForLocation), column, row);
    // The box edits the stored name; the record's name field holds at most 24 characters.
    char name[PlaceNameChars + 1] = {};
    // A free record may still hold old bytes, so its name is not offered and the box starts empty.
    if (place.x != NoHex) std::memcpy(name, place.name, std::min<size_t>(sizeof place.name, PlaceNameChars));
    name[PlaceNameChars] = 0;
    TextEntryBox(Text(TextId::LocationName), prompt, name, PlaceNameChars);
    name[PlaceNameChars] = 0;
    const PlaceName before = place;
    // An empty name frees the record, so FirstFreePlaceRecord can hand it out again.
    if (name[0] == 0) {
        place.x = NoHex;
        std::memset(place.name, 0, sizeof place.name);
    } else {
        place.x = column;
        place.y = row;
        // Cleared first because the copy below brings no terminator: "Rome" written over "London"
        // would otherwise read "Romeon".
        std::memset(place.name, 0, sizeof place.name);
        std::memcpy(place.name, name, std::strlen(name));
    }
    return std::memcmp(&before, &place, sizeof place) != 0;
}

void PromptLocationDistance(int32_t column, int32_t row) {
    if (!IsHexOnMap(column, row)) return;
    HexRecord& h = Hex(column, row);
    char prompt[96];
    FormatClipped(prompt, sizeof prompt, "%s%d,%d.", Text(TextId::PleaseSelectADistance0999ToLocation), column, row);
    const int32_t answer = NumberEntryBox(h.ExtraDistance, Text(TextId::DistanceToLocation), prompt, 0, MaxExtraDistance);
    // The byte holds 0..199 whatever the box answers.
    h.ExtraDistance = static_cast<uint8_t>(Clamp(answer, 0, MaxExtraDistance));
}

void PromptLocationEntrenchment(int32_t column, int32_t row) {
    // Stricter than the distance prompt: the hex must be passable by land, not merely on the map.
    if (!IsHexLandPassable(column, row)) return;
    HexRecord& h = Hex(column, row);
    char prompt[96];
    FormatClipped(prompt, sizeof prompt, "%s%d,%d.", Text(TextId::PleaseSetAnEntrenchmentLevel0100For), column,
                  row);
    const int32_t answer = NumberEntryBox(h.Entrenchment, Text(TextId::LocationEntrenchmentLevel), prompt, 0, MaxEntrenchment);
    // Bounded before narrowing to a byte, where -1 would become 255 and 300 would become 44; they
    // are stored as 0 and 100.
    h.Entrenchment = static_cast<uint8_t>(Clamp(answer, 0, MaxEntrenchment));
}
