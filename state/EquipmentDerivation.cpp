// The derived combat values of an equipment record.
#include "state/EquipmentDerivation.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Note n of the 64 flag bits: 0..31 in the first word, 32..63 in the second.
bool Note(const EquipmentRecord& e, int n) {
    return n < 32 ? ((e.Flags1 >> n) & 1u) != 0 : ((e.Flags2 >> (n - 32)) & 1u) != 0;
}

int32_t Saturate(int64_t v) { return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v); }

}  // namespace

// Works in place, so a second run would start from derived values: an AP of 80 becomes 10, then 1.
// DF must be copied to EARLY_RNG before the steps below change it.
void RecomputeEquipmentDerived(EquipmentRecord& e, int32_t entry) {
    e.EARLY_RNG = e.DF;
    if (Note(e, 0) || entry < 0 || entry >= EquipmentCount) return;
    if (e.AP != 0) {
        const int32_t old = e.AP;
        if (Note(e, 18) || Note(e, 19)) {
            e.AP = old / 2;
            if (e.AP < 1) e.AP = 1;
        } else {
            // An eighth, rounded, and at least 1: 20 gives 24 / 8 = 3. The cap at the old value
            // leaves a negative AP as it was.
            int32_t v = Saturate((int64_t{old} + 4) / 8);
            if (v < 1) v = 1;
            if (v > old) v = old;
            e.AP = v;
        }
    }
    if (Note(e, 1) && !Note(e, 28)) e.DF = Saturate(int64_t{e.ARMOR} / 10 + 5);
    if (!Note(e, 13)) return;
    // Any one of these notes keeps DF without the range bonus.
    for (int n : {11, 14, 15, 16, 17, 18, 19})
        if (Note(e, n)) return;
    int32_t add;
    if (Note(e, 10) || Note(e, 30) || Note(e, 31)) {
        // Unarmoured items here drop their stored DF and start from 1, so they end within 1..6.
        if (!Note(e, 1)) e.DF = 1;
        add = e.ARTY_RNG / 5;
    } else {
        add = e.ARTY_RNG / 10;
    }
    // A range of 30 adds 30 / 5 = 6, cut to 5, in the first case and 3 in the second.
    if (add < 0) add = 0;
    if (add > 5) add = 5;
    e.DF = Saturate(int64_t{e.DF} + add);
}

void RecomputeEquipmentDerived(int32_t entry) {
    if (entry < 0 || entry >= EquipmentCount) return;
    RecomputeEquipmentDerived(EquipmentTable[entry], entry);
}
