// Entrenchment suppression and river-scaled fire.
#include "engine/combat/LongRangeFire.h"

#include <algorithm>
#include <cmath>

#include "engine/combat/CombatLog.h"
#include "state/Environment.h"
#include "state/MapGrid.h"

// Works out two effects of long-range fire on one hex. The entrenchment left depends on the weight
// and the map scale alone: at 10 km per hex a weight of 25000 gives a ratio of 0.25, a root of 50
// and an entrenchment of 50.
int32_t SuppressEntrenchment(int32_t x, int32_t y, int32_t weight) {
    if (!IsHexOnMap(x, y)) return 0;
    HexRecord& h = Hex(x, y);
    const int32_t old = h.Entrenchment;
    const double ratio = weight > 0 ? weight / (KilometresPerHex() * 10000.0) : 0.0;
    const double root = std::sqrt(ratio) * 100.0;
    const int32_t s = root >= 100.0 ? 100 : static_cast<int32_t>(root);
    h.Entrenchment = static_cast<uint8_t>(100 - s);
    CombatLog("%d kg/min weight of long range fire suppress entrenchment level in location %d,%d by %d%%.", weight, x, y,
              100 - h.Entrenchment);
    return old;
}

int32_t RiverScaledPercent(int32_t x, int32_t y, int32_t value) {
    bool great = false;
    if (IsHexOnMap(x, y)) {
        const HexRecord& h = Hex(x, y);
        great = (h.TerrainLayers[LayerSuperRiver] || h.TerrainLayers[LayerSuezCanal]) && !(h.HexFlags & HexNonPlayable);
    }
    // A value of 300 gives 10 over a great river and 30 elsewhere; the lower bound keeps 1 percent
    // even for 0.
    return std::clamp(great ? value / 30 : value / 10, 1, 100);
}
