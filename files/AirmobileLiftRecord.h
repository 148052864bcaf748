// The airmobile lift state that the pieces of a saved game have no room for: which unit in the air
// made each lift booking, and the own pickup hex of each unit in the air. It is kept in the head
// record's 132-byte text field (offset 432), which every version from 46 to 110 carries and which
// nothing else reads; a field that does not hold the record exactly (any older file, a new
// scenario's empty text) leaves the lift state as a load without it has always left it.
//
// The record, little-endian: 4 bytes tag A7 'L' 'F' 01; 1 byte the booking count n it was made
// for (0..20); 20 u16 owners of bookings 0..19 (4000 unknown, beyond n 4000); 1 byte the count m
// of pickup hexes (0..21); m u32 of a unit (bits 0..11), its x (bits 12..20) and y (bits 21..29);
// the rest 0 but for the last byte: the sum of the 131 before it, modulo 256.
#pragma once
#include <cstdint>

#include "state/ScenarioHeader.h"

constexpr int AirmobileLiftRecordPickups = 21;

// Writes the record into the head's text field when there is something to keep: a booking with a
// known owner, or a unit on airmobile lift whose own pickup hex is not the last marked hex. Units
// in the air beyond the 21 that fit fall back on the last marked hex, as before. With nothing to
// keep the field is left as it is.
void KeepAirmobileLiftState(FileHeadRecord& head);
// After a load: when the field holds a record that fits the loaded game (its booking count, units
// on airmobile lift on the grid), the owners and pickup hexes are given back; the field is then
// emptied, so that a later save keeps only what is in the air then.
void RestoreAirmobileLiftState(FileHeadRecord& head);
// Whether the field holds a record (tag and check byte).
bool HoldsAirmobileLiftRecord(const FileHeadRecord& head);
