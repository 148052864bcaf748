// Fuzz target for the binary side files. The first byte picks what is read: the start of a
// .OOL, .MAL or .unt file as the readers take it (their words, the framing of the blocks), or the
// tables a .OOL or .MAL holds once unpacked (units, formations, forces and pools of an order of
// battle with its version; the place names and bounds of a map), which go through the reader's
// own checks over the records the input filled. Afterwards every text ends inside its field and
// every parent, member and bound stays within its table. The tables come straight from the input:
// the packing is the codec's target, and whole tables would cost megabytes per input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "FuzzStart.h"
#include "files/BinarySideFiles.h"
#include "state/MapGrid.h"

namespace {

struct Staging {
    std::unique_ptr<OobStaging> pristine = std::make_unique<OobStaging>();
    std::unique_ptr<OobStaging> work = std::make_unique<OobStaging>();
    PlaceName places[PlaceNameCount];
};

Staging& TheStaging() {
    static Staging s;
    return s;
}

[[noreturn]] void Fail(const char* what, size_t at) {
    std::fprintf(stderr, "%s (record %zu)\n", what, at);
    std::abort();
}

bool Ends(const char* field, size_t bytes) { return std::memchr(field, 0, bytes) != nullptr; }

uint32_t Word(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

// The first records of a table from the bytes, whole records only; gives how many.
template <typename T>
size_t Fill(T* table, size_t room, const uint8_t* bytes, size_t size) {
    const size_t n = std::min(size / sizeof(T), room);
    std::memcpy(static_cast<void*>(table), bytes, n * sizeof(T));
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    if (size < 5) return 0;
    Staging& st = TheStaging();
    OobStaging& s = *st.work;
    const uint32_t version = Word(data + 1);
    const uint8_t* bytes = data + 5;
    const size_t length = size - 5;
    // Old versions' equipment numbers move every pool entry: the pools start afresh each time.
    std::memcpy(static_cast<void*>(s.pool), st.pristine->pool, sizeof s.pool);
    switch (data[0] % 7) {
    case 0: {  // a .OOL file: its words and blocks
        MemorySource source(data + 1, size - 1);
        ReadOobSideFile(source);
        break;
    }
    case 1: {  // a .MAL file
        MemorySource source(data + 1, size - 1);
        if (ReadMapSideFile(source) == 1 && (MapMaxX < 19 || MapMaxX > 299 || MapMaxY < 19 || MapMaxY > 299)) Fail("map bounds", 0);
        break;
    }
    case 2: {  // a .unt file
        MemorySource source(data + 1, size - 1);
        if (ReadUnitSideFile(source) == 1 && !Ends(UnitCopyBuffer.NAME, sizeof UnitCopyBuffer.NAME)) Fail("unit name", 0);
        break;
    }
    case 3: {  // the units of a .OOL of the version
        const size_t n = Fill(s.units, UnitCount, bytes, length);
        CheckOobStaging(s, version, n, 0);
        for (size_t i = 0; i < n; ++i) {
            const UnitRecord& u = s.units[i];
            if (!Ends(u.NAME, sizeof u.NAME)) Fail("a unit name without its end", i);
            if (u.PARENT >= NoUnit || static_cast<uint32_t>(UnitForce(u.PARENT)) != i / UnitsPerForce)
                Fail("a parent outside the unit's force", i);
        }
        std::memcpy(static_cast<void*>(s.units), st.pristine->units, n * sizeof(UnitRecord));
        break;
    }
    case 4: {  // the formations
        const size_t n = Fill(s.formations, 2 * FormationsPerForce, bytes, length);
        CheckOobStaging(s, version, 0, n);
        for (size_t i = 0; i < n; ++i) {
            if (!Ends(s.formations[i].name, sizeof s.formations[i].name)) Fail("a formation name without its end", i);
            for (uint32_t m : s.formations[i].units)
                if (m > NoUnit) Fail("a member beyond the units", i);
        }
        std::memcpy(static_cast<void*>(s.formations), st.pristine->formations, n * sizeof(FormationRecord));
        break;
    }
    case 5: {  // the forces, then the pools, of a .OOL of the version
        const size_t forces = Fill(s.forces, 2, bytes, length);
        const size_t used = forces * sizeof(ForceRecord);
        Fill(s.pool, 2 * EquipmentCount, bytes + used, length - used);
        CheckOobStaging(s, version, 0, 0);
        for (const ForceRecord& f : s.forces)
            if (!Ends(f.name, sizeof f.name)) Fail("a force name without its end", 0);
        std::memcpy(static_cast<void*>(s.forces), st.pristine->forces, sizeof s.forces);
        break;
    }
    default: {  // the bounds and place names of a .MAL
        const size_t n = Fill(st.places, PlaceNameCount, bytes, length);
        TerminatePlaceNames(st.places, n);
        for (size_t i = 0; i < n; ++i)
            if (std::strlen(st.places[i].name) > 25) Fail("a place name past its 25 characters", i);
        SetMapExtent(static_cast<int32_t>(version), static_cast<int32_t>(Word(data + 1 + (size > 8 ? 4 : 0))));
        if (MapMaxX < 19 || MapMaxX > 299 || MapMaxY < 19 || MapMaxY > 299) Fail("map bounds", 0);
        break;
    }
    }
    return 0;
}
