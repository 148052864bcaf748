// Unit load, transport capacities and the release of capacity and lift bookings.
#include "state/UnitLoad.h"

#include "core/IntegerRange.h"
#include "state/EquipmentTable.h"
#include "state/UnitTable.h"

// Turns a unit's equipment into one load figure and gives that load back to its force's rail, air
// or sea pool, chosen by the unit's STATUS. Airmobile units take another path: their bookings sit
// in two parallel arrays, where entry i of the list and entry i of the owners belong together.
// ReleaseTransportCapacity reads STATUS to find the pool, so it has to run before that field is
// changed.
TransportCapacity RailTransportCapacity[2];
TransportCapacity AirTransportCapacity[2];
TransportCapacity SeaTransportCapacity[2];
AirmobileLiftBooking AirmobileLiftList[AirmobileLiftMax];
int32_t AirmobileLiftCount;
uint32_t AirmobileLiftOwner[AirmobileLiftMax] = {NoUnit, NoUnit, NoUnit, NoUnit, NoUnit, NoUnit, NoUnit,
                                                 NoUnit, NoUnit, NoUnit, NoUnit, NoUnit, NoUnit, NoUnit,
                                                 NoUnit, NoUnit, NoUnit, NoUnit, NoUnit, NoUnit};

namespace {

// Holds the count to 0..20 so that loops stay inside both arrays: -3 gives 0 and 57 gives 20.
int32_t BookingCount() {
    return AirmobileLiftCount < 0 ? 0 : AirmobileLiftCount > AirmobileLiftMax ? AirmobileLiftMax : AirmobileLiftCount;
}

void ReleaseBooking(const AirmobileLiftBooking& b) {
    if (!UnitHasEquipment(b.unit, false)) return;
    int32_t& used = UnitTable[b.unit].AirmobileLiftUsed;
    int64_t left = int64_t{used} - static_cast<int32_t>(b.value);
    used = Saturate(left);
}

bool IsOwnedBy(uint32_t owner, uint32_t lifted) { return owner == lifted || owner >= NoUnit; }
bool IsNotOwnedBy(uint32_t owner, uint32_t lifted) { return !IsOwnedBy(owner, lifted); }

}  // namespace

int32_t UnitEquipmentCount(uint32_t unit, int mode) {
    if (!IsUnitIndexValid(unit)) return 0;
    int64_t sum = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (!IsUsableItem(s.ItemId)) continue;
        const EquipmentRecord& e = EquipmentTable[s.ItemId];
        uint32_t w = e.Flags1, v = e.Flags2;
        int64_t n = s.NUMBER;
        if (mode == 0) {
            sum += n;
            continue;
        }
        bool armoured = w & EqArmoured;
        bool armouredTransport = armoured && (v & Eq2Transport);
        // Mode 2 still counts armoured items that are transports; the next test drops those in
        // mode 3 as well.
        if ((mode == 2 || mode == 3) && armoured && !armouredTransport) continue;
        if (mode == 3 && armouredTransport) continue;
        if (v & Eq2LoadMode4Only) {
            if (mode == 4) sum += n;
            continue;
        }
        // The first matching flag sets the weight, so an armoured helicopter weighs 2 and not its
        // armoured weight. A warship assigns instead of adding, which discards what earlier slots
        // gave. Ten armoured items with EARLY_RNG 20 weigh 20 * 10 * 3 / 4 = 150.
        if (w & EqWarships)
            sum = mode == 4 ? 0 : 999999999;  // ships are not transportable; later items still add
        else if (w & (EqHelicopter | EqHorse | EqFastHorse))
            sum += 2 * n;
        else if (armoured)
            sum += int64_t{e.EARLY_RNG} * n * 3 / 4;  // the record's weight word for armoured loads
        else if (w & EqAnyMotor)
            sum += 3 * n;
        else if (w & EqNeedsTransport)
            sum += 2 * n;
        else
            sum += n;
    }
    return Saturate(sum);
}

void ReleaseTransportCapacity(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    const UnitRecord& u = UnitTable[unit];
    TransportCapacity* records = nullptr;
    switch (u.STATUS) {
    case StatusEmbarkedRail: records = RailTransportCapacity; break;
    case StatusEmbarkedAir: records = AirTransportCapacity; break;
    case StatusEmbarkedSea: records = SeaTransportCapacity; break;
    case StatusEmbarkedAirmobile:
        if (!(u.CHARACTERISTICS & CharActionSpent)) ReleaseAirmobileBookingsOf(unit);
        return;
    default: return;
    }
    TransportCapacity& r = records[UnitForce(unit)];
    // The load is counted afresh from the present equipment, so a unit that lost items on the way
    // gives back less than it took. With capacity 100, available 80 and load 30 the sum 110 is cut
    // to 100.
    int64_t a = int64_t{r.available} + UnitEquipmentCount(unit, 1);
    if (a > r.capacity) a = r.capacity;
    if (a < 0) a = 0;
    r.available = static_cast<int32_t>(a);
}

// List and count stay as they are, so a second call takes the same amounts off again.
void ReleaseAirmobileBookings() {
    const int32_t count = BookingCount();
    for (int i = 0; i < count; ++i) ReleaseBooking(AirmobileLiftList[i]);
}

void ReleaseAirmobileBookingsOf(uint32_t lifted) {
    // The amounts must be taken off before the drop below, which overwrites the entries.
    const int32_t count = BookingCount();
    for (int i = 0; i < count; ++i)
        if (IsOwnedBy(AirmobileLiftOwner[i], lifted)) ReleaseBooking(AirmobileLiftList[i]);
    // Released once: a second landing of the same unit must not give the lift back again.
    DropAirmobileBookings(IsNotOwnedBy, lifted);
}

// Packs the kept entries to the front in one pass; kept never exceeds i, so no unread entry is
// overwritten. Owners 7, 9, 7 with 7 dropped leave 9 at index 0 and a count of 1.
void DropAirmobileBookings(bool (*keep)(uint32_t owner, uint32_t lifted), uint32_t lifted) {
    const int32_t count = BookingCount();
    int32_t kept = 0;
    for (int i = 0; i < count; ++i) {
        if (!keep(AirmobileLiftOwner[i], lifted)) continue;
        AirmobileLiftList[kept] = AirmobileLiftList[i];
        AirmobileLiftOwner[kept] = AirmobileLiftOwner[i];
        ++kept;
    }
    for (int i = kept; i < AirmobileLiftMax; ++i) {
        AirmobileLiftList[i] = {NoUnit, 0};
        AirmobileLiftOwner[i] = NoUnit;
    }
    AirmobileLiftCount = kept;
}
