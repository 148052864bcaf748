// Equipment ids of old files. The equipment database grew over the versions of the format:
// files older than version 102 number their equipment by the database of their time (692,
// 1,050, 1,220 or 2,018 entries, in an older order). Reading such a file carries every id, in the
// units' slots and in the replacement pools, to the current numbering through fixed tables,
// chained by version. The map repair of files older than version 61 is here too.
#pragma once
#include <cstdint>

#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"

struct ScenarioImage;

// Each table: an old id to the next numbering; an id above the table gives its out-of-range value.
uint32_t ConvertEquipmentIndexFrom692(uint32_t id);    // 692-entry database to the 1,050-entry one
uint32_t ConvertEquipmentIndex(uint32_t id);           // the 1,050-entry database reordered
uint32_t ConvertEquipmentIndexFrom1050(uint32_t id);   // 1,050 entries to the 2,018 numbering before its reordering
uint32_t ConvertEquipmentIndexFrom1220(uint32_t id);   // 1,220 entries, likewise
uint32_t LegacyEquipmentIndex(uint32_t id);            // files older than 102 to the current numbering

using EquipmentIdTable = uint32_t (*)(uint32_t);

// Every slot item other than 2,018 of the units goes through the table (an item the table
// drops becomes 2,018 and keeps its counts).
void ConvertUnitSlots(UnitRecord* units, EquipmentIdTable table, int count = UnitCount);
// Moves a pool of entriesPerForce entries per force (forces 2,018 entries apart in oldPool)
// into pool through the table; entries no old id reaches keep what they held, and when two old
// ids reach one entry the later one wins. oldPool may not be pool.
void MovePoolThrough(const ReplacementPoolEntry* oldPool, uint32_t entriesPerForce, ReplacementPoolEntry* pool,
                     EquipmentIdTable table);
// The reorder of the 1,050-entry database over the given units (the first count) and pools.
void RemapEquipmentIds(UnitRecord* units, ReplacementPoolEntry* pool, int count = UnitCount);
// The 1,220-entry database gained an item at 172: slot items 172..434 gain 1, and pool entries
// 434..172 move one place up (highest first), entry 172 keeping its value.
void UpgradeEquipmentIds(UnitRecord* units, ReplacementPoolEntry* pool, int count = UnitCount);
// The same over the live unit table and pools (the order-of-battle reader uses them).
void RemapEquipmentIds();
void UpgradeEquipmentIds();

// The chains of the file's version and signature over an image whose pools were just read, over
// its first units (all by default) and, unless told not to, its pools.
void ConvertOldEquipmentIds(ScenarioImage& image, uint32_t version, bool qenmSignature, int units = UnitCount,
                            bool pools = true);

// Maps older than version 61 kept a hex-side bit (byte 43) on one side of a border only: every
// set bit is mirrored onto the neighbour across it. Bits are only added; only the 300 x 300
// grid is touched, for hexes up to the given bounds.
void FixUpOldMapHexes(HexRecord* map, int32_t maxX, int32_t maxY);
