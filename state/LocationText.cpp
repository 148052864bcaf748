// Location texts.
#include "state/LocationText.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/EditorTools.h"
#include "state/Entrenchment.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/HexQueries.h"
#include "state/ScenarioValues.h"

#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"

FixedText<64> FormatLocation(int32_t x, int32_t y) {
    FixedText<64> out;
    auto& buffer = out.text;
    buffer[0] = '\0';
    if (!IsHexOnMap(x, y)) return out;
    // Only towns are called by their names; a name given to open country stays an editor's note.
    const HexRecord& h = Hex(x, y);
    bool town = IsHexPlayable(x, y) && (h.TerrainLayers[LayerUrban] || h.TerrainLayers[LayerUrbanRuin]);
    if (town || IsDenseUrbanHex(x, y)) {
        int place = FindPlaceName(x, y);
        if (place < PlaceNameCount) {
            const PlaceName& p = PlaceNameTable[place];
            FormatClipped(buffer, sizeof buffer, "%d,%d (%.*s)", x, y, static_cast<int>(sizeof p.name), p.name);
            return out;
        }
    }
    std::snprintf(buffer, sizeof buffer, "%d,%d", x, y);
    return out;
}

namespace {

// The words of the terrain layers 0..34 and of the flag bits of byte 38, as the palette names them.
const char* LayerWord(int layer) { return TerrainName(layer); }
const char* FlagWord(int bit) { return TerrainName(TerrainLayerCount + bit); }

// One item of the list, after a comma unless it is the first.
void AddItem(char* line, const char* item) {
    if (line[0]) AppendClipped(line, ",");
    AppendClipped(line, item);
}

// The force whose knowledge the map shows: the other one only while the computer plays the
// current force and not both.
int ViewerForce() {
    if (AppMode == ModeGame && ComputerPlayerSetting != 3 && CurrentForce == ComputerPlayerSetting)
        return 1 - CurrentForce;
    return CurrentForce;
}

}  // namespace

FixedText<132> DescribeHex(int32_t x, int32_t y) {
    FixedText<132> out;
    char* line = out.text;
    line[0] = '\0';
    if (!IsHexOnMap(x, y)) {
        AppendClipped(line, Text(TextId::OffMap));
        return out;
    }
    const HexRecord& h = Hex(x, y);
    const uint8_t* layer = h.TerrainLayers;
    const bool game = AppMode == ModeGame || AppMode == ModePlayback;
    char item[64];

    // 1. Terrain.
    if (!game) {
        for (int b = 1; b < TerrainLayerCount; ++b)
            if (layer[b]) AddItem(line, LayerWord(b));
    } else {
        const bool frozen = IsHexFrozenCrossable(x, y);
        const int water = layer[LayerDeepWater] ? LayerDeepWater : layer[LayerShallowWater] ? LayerShallowWater : -1;
        if (water >= 0) {
            FormatClipped(item, sizeof item, "%s%s", frozen ? Text(TextId::Frozen) : "", LayerWord(water));
            AddItem(line, item);
        }
        for (int b : {LayerDenseUrbanRuin, LayerUrbanRuin, LayerDenseUrban, LayerUrban, LayerCropland, LayerBocage})
            if (layer[b]) AddItem(line, LayerWord(b));
        for (int b = LayerArid; b <= LayerFloodedMarsh; ++b)
            if (layer[b]) AddItem(line, LayerWord(b));
        for (int b = LayerRocky; b <= LayerWadi; ++b)
            if (layer[b]) AddItem(line, LayerWord(b));
        for (int b = LayerEvergreenForest; b <= LayerBrokenRail; ++b)
            if (layer[b]) AddItem(line, LayerWord(b));
    }

    // 2. Exclusion zones.
    for (int zone = 0; zone < 2; ++zone) {
        if (!(h.ChangeBits & (0x08 << zone))) continue;
        if (game) FormatClipped(item, sizeof item, "%s", Text(TextId::Excluded));
        else FormatClipped(item, sizeof item, "%s(%d)", Text(TextId::Excluded), zone + 1);
        AddItem(line, item);
    }

    // 3. Water lines, frozen or not, and refugees on the roads.
    if (game) {
        const bool frozenGround = IsHexFrozenGround(x, y);
        for (int b : {LayerSuezCanal, LayerCanal, LayerSuperRiver, LayerRiver}) {
            if (!layer[b]) continue;
            // The major courses freeze only in the hardest frost, as the map draws their ice.
            const bool frozen = frozenGround && (b == LayerRiver || b == LayerCanal || HexTemperatureState(x, y) == 0);
            FormatClipped(item, sizeof item, "%s%s", frozen ? Text(TextId::Frozen) : "", LayerWord(b));
            AddItem(line, item);
        }
        const bool road = layer[LayerRoad] || layer[LayerImprovedRoad];
        if (road && (HexHasRefugees(x, y, 0) || HexHasRefugees(x, y, 1))) AddItem(line, Text(TextId::Refugees));
    }

    // 4. The marks of the flag byte; the cold of a frozen hex.
    for (int bit = 0; bit < 8; ++bit)
        if (h.HexFlags & (1 << bit)) AddItem(line, FlagWord(bit));
    if (game && IsHexFrozenGround(x, y)) AddItem(line, Text(TextId::VeryCold));

    // 5. Objective, re-entry, entrenchment and extra distance.
    const int32_t objective = HexObjectiveValue(x, y);
    if (objective) {
        FormatClipped(item, sizeof item, "%s(%d)", Text(TextId::ObjectiveLower), static_cast<int>(objective));
        AddItem(line, item);
    }
    for (int force = 0; force < 2; ++force)
        if (ReentryPoints[force].x == x && ReentryPoints[force].y == y) {
            AddItem(line, Text(TextId::Reentry));
            break;
        }
    const int32_t entrenchment = HexEntrenchmentLevel(x, y);
    if (entrenchment > 0) {
        FormatClipped(item, sizeof item, "%s:%d%%", Text(TextId::Entrenchment), static_cast<int>(entrenchment));
        AddItem(line, item);
    }
    if (h.ExtraDistance) {
        FormatClipped(item, sizeof item, "%s+%d", Text(TextId::Distance), static_cast<int>(h.ExtraDistance));
        AddItem(line, item);
    }

    // 6. What the viewer knows of the hex, where fog hides anything.
    if (AppMode == ModeGame && FogOfWarInForce()) {
        const int viewer = ViewerForce();
        const char* knowledge = !IsHexKnownToSide(x, y, viewer)     ? Text(TextId::UnknownMark)
                                : IsHexVisibleToSide(x, y, viewer) ? Text(TextId::Spotted)
                                                                    : Text(TextId::Observed);
        AddItem(line, knowledge);
    }
    return out;
}
