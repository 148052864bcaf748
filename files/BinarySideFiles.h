// The small binary files through which the editors exchange parts of a scenario: the order of
// battle of both forces (.OOL), the map with its place names (.MAL), one unit (.unt), and the
// two standard-layout files that are only written (.oob with 1,000 units, .MAP of 100 x 100
// hexes). Each opens with a few raw 32-bit words and carries its tables as compressed blocks in
// the scenario file's record layouts.
//
// Readers take the whole file into staging first; the tables change only when every block was
// read and checked, so a damaged file leaves the scenario as it was. Writers go through a
// temporary file renamed over the target, so a failed write leaves the old file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/ByteStreams.h"
#include "state/ForceEditor.h"  // UnitCopyBuffer, which a .unt file fills
#include "state/Formations.h"
#include "state/PlaceNames.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"

constexpr uint32_t SideFileVersion = 110;


// Writers: each gives 1 when every byte was written, else 0. The sink forms write the bytes only;
// the path forms also report a failed write ("WRITE ERROR").
int32_t WriteOobSideFile(ByteSink& file);
int32_t WriteMapSideFile(ByteSink& file);
// A copy of the unit, off the map (link 4000, x 999, STATUS 0); the table keeps its own.
int32_t WriteUnitSideFile(ByteSink& file, uint32_t unit);
int32_t WriteStandardOobSideFile(ByteSink& file);
int32_t WriteStandardMapSideFile(ByteSink& file);
int32_t SaveOobSideFile(const std::string& path);
int32_t SaveMapSideFile(const std::string& path);
int32_t SaveUnitSideFile(const std::string& path, uint32_t unit);
int32_t SaveStandardOobSideFile(const std::string& path);
int32_t SaveStandardMapSideFile(const std::string& path);

// Readers with their aftermath (units off the map, the selection reset, the repaint); 1 when the
// file was read whole and applied, else 0 with nothing changed. After an order of battle the
// force editor refreshes its screen; the deployment editor with forces that fail the check posts
// "&Forces" (Command::Forces); any other mode repaints. A wrong unit count or map size
// is named in a message box; a damaged file is named by "Read error" with the part that failed.
int32_t ReadOobSideFile(ByteSource& file);
int32_t ReadMapSideFile(ByteSource& file);
// Fills UnitCopyBuffer only.
int32_t ReadUnitSideFile(ByteSource& file);
int32_t OpenOobSideFile(const char* path);
int32_t OpenMapSideFile(const char* path);
int32_t OpenUnitSideFile(const char* path);

// The order-of-battle tables of a .OOL file as read, before they replace the live ones.
struct OobStaging {
    UnitRecord units[UnitCount];
    FormationRecord formations[2 * FormationsPerForce];
    ForceRecord forces[2];
    ReplacementPoolEntry pool[2 * EquipmentCount];
};
// What a .OOL file of the version holds is made fit for the tables: old equipment numbers carried
// to the current ones, texts ended inside their fields, parents and members that name no unit of
// their force made harmless; over the first units and formations (all by default).
void CheckOobStaging(OobStaging& s, uint32_t version, size_t units = UnitCount,
                     size_t formations = 2 * FormationsPerForce);
// Place names keep 25 characters and a terminator, whatever the record's room.
void TerminatePlaceNames(PlaceName* places, size_t count);

// ".oob" names both the binary standard order of battle and the order-of-battle XML: the binary
// file opens with the version word 110 and the unit count 1000, the XML with '<', a blank or a
// byte-order mark. True for the binary form.
bool IsBinaryOobFile(const char* path);
bool IsBinaryOobBytes(const uint8_t* head, size_t size);
