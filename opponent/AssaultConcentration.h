// Strengthening the assaults that survive the cancellation passes: idle units join the most
// promising attacks, artillery joins them as bombardment, a formation's own attacks are balanced
// and the hopeless ones dropped, and artillery without a task becomes a tactical reserve.
#pragma once
#include <cstdint>
#include <vector>

#include "opponent/OpponentState.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"

// The whole phasing force: idle units join the targets of its moving assaults, best odds first.
void ConcentrateAssaults();
// The 32 unit slots of SelectedFormation: its idle units join its own attacks; attacks whose odds
// stay below 1 are dropped as weak.
void OptimiseFormationAssaults();
// Idle artillery of the phasing force goes into tactical reserve where the rules let it.
void SetArtilleryTacticalReserve();

// Orders the entries largest first by value plus two dice of 1..value, each entry's key drawn once
// in list order (a value of 0 draws nothing); equal keys keep list order.
void SortTargetsByNoisyOdds(POHex* list, int count);

// Which target of an ordered list a unit joins first: by the hex, the lowest list index of an
// entry on the map. A unit can step only into a neighbouring hex, so only its six neighbours are
// looked up instead of the whole list.
class CTargetHexIndex {
public:
    CTargetHexIndex();
    void Build(const POHex* list, int count);
    // The lowest list index among the unit's neighbours for which joinable(index) holds; -1 none.
    template <class Fn>
    int FirstAdjacent(int32_t x, int32_t y, Fn joinable) const;
    int IndexAt(int32_t x, int32_t y) const;

private:
    std::vector<int32_t> slot_;  // per hex (x * 300 + y): the lowest list index there, -1 none
};

template <class Fn>
int CTargetHexIndex::FirstAdjacent(int32_t x, int32_t y, Fn joinable) const {
    int best = -1;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        const int i = IndexAt(nx, ny);
        if (i >= 0 && (best < 0 || i < best) && joinable(i)) best = i;
    }
    return best;
}
