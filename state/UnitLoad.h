// A unit's load (its weighted equipment count), the forces' rail, air and sea transport
// capacities, and the airmobile lift bookings that are given back when a unit disembarks.
#pragma once
#include <cstdint>

// Mode 0 the plain item count; modes 1 and 4 the transport load (rail, sea and air capacities
// are charged with mode 1); modes 2 and 3 leave out armoured items.
int32_t UnitEquipmentCount(uint32_t unit, int mode);

struct TransportCapacity {
    int32_t capacity;
    int32_t available;  // this turn
    int32_t lastTurn;   // available last turn
};
extern TransportCapacity RailTransportCapacity[2];
extern TransportCapacity AirTransportCapacity[2];
extern TransportCapacity SeaTransportCapacity[2];

// The airmobile lift bookings {unit, amount} and their count, kept by the airmobile lift action.
constexpr int AirmobileLiftMax = 20;
struct AirmobileLiftBooking {
    uint32_t unit;
    uint32_t value;
};
extern AirmobileLiftBooking AirmobileLiftList[AirmobileLiftMax];
extern int32_t AirmobileLiftCount;
// The unit on airmobile lift that made each booking; 4000 when unknown (bookings read from a file
// that does not carry them), which any lifted unit may release.
extern uint32_t AirmobileLiftOwner[AirmobileLiftMax];

// Gives an embarked unit's load back to the capacity of its transport (within 0..capacity); for a
// unit carried by airmobile lift, releases its own lift bookings unless its action is spent.
void ReleaseTransportCapacity(uint32_t unit);
// Takes each booked amount off its unit's AirmobileLiftUsed; the count, read from files, is held
// to the list's 20 entries.
void ReleaseAirmobileBookings();
// The same for the bookings made by one lifted unit (and those of unknown owner), which then
// leave the list; other lifted units keep theirs.
void ReleaseAirmobileBookingsOf(uint32_t lifted);
// Drops the bookings of the list for which keep answers false, in order; the lift stays used.
void DropAirmobileBookings(bool (*keep)(uint32_t owner, uint32_t lifted), uint32_t lifted);
