// The binary side files: .OOL, .MAL and .unt both ways, the standard .oob and .MAP written.
#include "files/BinarySideFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/CompressedBlock.h"
#include "files/EquipmentIdConversion.h"
#include "files/MapCleanups.h"
#include "files/RecordLayout.h"
#include "files/ScenarioWriter.h"
#include "files/SideXmlFiles.h"
#include "files/TableRecords.h"
#include "platform/posix/Files.h"
#include "services/Editors.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/EquipmentTable.h"
#include "state/ForceDeployment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitEquipment.h"
#include "state/UnitTable.h"

namespace {

// Second header word of the full order of battle; ReadOobSideFile refuses a file with another
// count.
constexpr uint32_t kOobUnitCount = 4000;
// The menu command "&Forces": the force editor.
constexpr uint32_t kStandardUnitCount = 1000;
// Two forces of 500 give unit numbers 0..999, so 1000, the first number past them, serves as "no
// unit" in the standard layout.
constexpr uint32_t kStandardUnitsPerForce = 500;
constexpr uint32_t kStandardNoUnit = 1000;
constexpr uint32_t kStandardFormationsPerForce = 100;
constexpr uint32_t kStandardFormationBytes = 884;
// The map header stores the highest coordinate, not the side: a standard map of 100 x 100 hexes
// writes 99.
constexpr int32_t kWideMapWord = 299;
constexpr int32_t kStandardMapWord = 99;
constexpr int kStandardSide = 100;
constexpr int kStandardPlaceCount = 200;
// Map files older than this never existed in a readable form.
constexpr uint32_t kOldestMapVersion = 30;
// Place names keep 25 characters and a terminator, whatever the record's room.
constexpr int kPlaceNameKeep = 25;

// Stored byte by byte, lowest first, so the file's words do not depend on the byte order of the
// machine.
void PutU32(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
    at[2] = static_cast<uint8_t>(v >> 16);
    at[3] = static_cast<uint8_t>(v >> 24);
}
// Each byte is widened to unsigned before its shift; a plain int shifted by 24 could reach the
// sign bit.
uint32_t GetU32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

// The buffer holds four words at most; the callers here pass one to three. A longer list needs a
// larger buffer.
bool WriteWords(ByteSink& file, std::initializer_list<uint32_t> words) {
    uint8_t bytes[16];
    size_t n = 0;
    for (uint32_t w : words) {
        PutU32(bytes + n, w);
        n += 4;
    }
    return file.Write(bytes, n);
}

bool Block(ByteSink& file, const void* data, size_t size) {
    return WriteCompressedBlock(file, data, static_cast<uint32_t>(size), nullptr) != 0;
}
// A block counts as read only when it yields exactly the expected size, so a block made for a
// table of another size fails instead of filling the table in part.
bool Block(ByteSource& file, void* data, size_t size) {
    return ReadCompressedBlock(file, data, static_cast<uint32_t>(size)) == size;
}

// A damaged file is named, so the user knows why nothing changed.
void ShowReadError(const char* part) {
    char text[2 * TextSlotBytes];
    std::snprintf(text, sizeof text, TextFormat(TextId::ReadErrorFormat), part);
    ModalMessageBox(Text(TextId::ReadError), text, {Text(TextId::Continue)});
}

// Overwrites the last byte whatever it holds: a name that fills its whole field loses its final
// character, a shorter one is unchanged.
void Terminate(char* text, size_t size) { text[size - 1] = 0; }

// The units of a file take only the items the equipment table defines. A file keeps the items its
// units held when it was written, and the table may have changed since (another scenario's
// database) or may never have defined them (a scenario made against another database): such an
// item is taken out of its unit, the rest of the file is read, and the designer is told how many
// equipment lines were left out, as an order-of-battle import tells its replaced values.
void TakeOutUndefinedItems(UnitRecord* units, size_t count, CReplacedValues& replaced) {
    // One note is made for each line dropped, not for each unit: a unit that loses three lines
    // adds three to the report.
    for (size_t i = 0; i < count; ++i)
        for (int n = DropUndefinedItems(units[i].EQUIPMENT); n > 0; --n) replaced.Note("EQUIPMENT");
}

// Bytes 0..24 are kept and everything from byte 25 on is zeroed, which both ends the name and
// removes leftovers behind it.
void TerminatePlaceName(PlaceName& p) {
    std::memset(p.name + kPlaceNameKeep, 0, sizeof p.name - kPlaceNameKeep);
}

// Every unit off the map, and nothing else: the units' orders, their STATUS (the reinforcement
// schedule) and the formations' objectives stay as the file or the scenario had them.
void TakeUnitsOffMap() {
    // The units' positions, their stack links and the hex index describe the same stacks, so all
    // three are reset together. Clearing only the units would leave hexes pointing at units that
    // are no longer there.
    for (UnitRecord& u : UnitTable) {
        u.X = NoHex;
        u.NextInStack = NoUnit;
    }
    for (int16_t& top : UnitHexIndex) top = static_cast<int16_t>(NoUnit);
}

void RepaintWindow() {
    DrawScreenFrame();
    PresentAll();
}

}  // namespace

// Works on the staging copy alone, before anything reaches the live tables. Equipment ids are
// brought up to date first, then names are terminated and references outside their range replaced.
void CheckOobStaging(OobStaging& s, uint32_t version, size_t units, size_t formations) {
    const int count = static_cast<int>(std::min<size_t>(units, UnitCount));
    // The two conversions build on each other and their order matters: a version 60 file passes
    // through both, a version 65 file only through the second, and a version 66 file through
    // neither.
    if (version >= 57 && version <= 63) UpgradeEquipmentIds(s.units, s.pool, count);
    if (version < 66) RemapEquipmentIds(s.units, s.pool, count);
    // What no reader of the tables expects is made harmless before the tables take it.
    for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i) {
        UnitRecord& u = s.units[i];
        Terminate(u.NAME, sizeof u.NAME);
        // A parent must be a real unit of the same force; otherwise the unit becomes its own
        // parent. The range test comes first so that UnitForce is asked only about valid numbers.
        if (u.PARENT >= NoUnit || static_cast<uint32_t>(UnitForce(u.PARENT)) != i / UnitsPerForce) u.PARENT = i;
    }
    for (size_t i = 0; i < std::min<size_t>(formations, 2 * FormationsPerForce); ++i) {
        FormationRecord& f = s.formations[i];
        Terminate(f.name, sizeof f.name);
        // NoUnit itself is a proper empty entry and stays; only larger values are pulled down to
        // it.
        for (uint32_t& m : f.units)
            if (m > NoUnit) m = NoUnit;
    }
    for (ForceRecord& f : s.forces) Terminate(f.name, sizeof f.name);
}

void TerminatePlaceNames(PlaceName* places, size_t count) {
    for (size_t i = 0; i < count; ++i) TerminatePlaceName(places[i]);
}

// ---------------------------------------------------------------------------------------------
// Writers

int32_t WriteOobSideFile(ByteSink& file) {
    // The order of header, units, formations, forces and replacement pool is the file format, and
    // ReadOobSideFile expects the same one. The chain stops at the first write that fails.
    const bool ok = WriteWords(file, {SideFileVersion, kOobUnitCount}) && Block(file, UnitTable, sizeof UnitTable) &&
                    Block(file, FormationTable, sizeof FormationTable) &&
                    Block(file, ForceRecords, sizeof ForceRecords) && Block(file, ReplacementPool, sizeof ReplacementPool);
    return ok ? 1 : 0;
}

int32_t WriteMapSideFile(ByteSink& file) {
    // The map's actual extent follows the two blocks as two plain words, apart from the fixed size
    // words in the header. ReadMapSideFile takes them together as its last 8 bytes.
    const bool ok = WriteWords(file, {SideFileVersion, static_cast<uint32_t>(kWideMapWord),
                                      static_cast<uint32_t>(kWideMapWord)}) &&
                    Block(file, MapGrid, sizeof MapGrid) && Block(file, PlaceNameTable, sizeof PlaceNameTable) &&
                    WriteWords(file, {static_cast<uint32_t>(MapMaxX)}) &&
                    WriteWords(file, {static_cast<uint32_t>(MapMaxY)});
    return ok ? 1 : 0;
}

int32_t WriteUnitSideFile(ByteSink& file, uint32_t unit) {
    if (unit >= NoUnit) return 0;
    // The changes go to a copy, so the unit in play keeps its place, its stack and its status. The
    // file gets the unit off the map, since a hex or a stack link would mean nothing in another
    // scenario.
    UnitRecord copy = UnitTable[unit];
    copy.NextInStack = NoUnit;
    copy.X = NoHex;
    copy.STATUS = StatusNotDeployed;
    // The record follows the version word uncompressed, unlike the tables of the other side files.
    return WriteWords(file, {SideFileVersion}) && file.Write(&copy, sizeof copy) ? 1 : 0;
}

// Translates the live tables into the smaller standard layout through temporary copies; the game's
// own tables are not changed.
int32_t WriteStandardOobSideFile(ByteSink& file) {
    // Units 0..499 of each force, renumbered 0..999; the rest of a force is not carried.
    std::vector<UnitRecord> units(kStandardUnitCount);
    for (uint32_t f = 0; f < 2; ++f)
        for (uint32_t j = 0; j < kStandardUnitsPerForce; ++j) {
            UnitRecord& u = units[f * kStandardUnitsPerForce + j];
            // Unit 20 of force 1 lands in slot 1 x 500 + 20 = 520. The whole record is copied
            // first, then the fields that hold unit numbers or a position are replaced, because
            // the old numbers do not match the new slots.
            u = UnitTable[f * UnitsPerForce + j];
            u.NextInStack = kStandardNoUnit;
            u.X = NoHex;
            // Every unit becomes its own parent, in the new numbering, so links between units are
            // not carried over.
            u.PARENT = f * kStandardUnitsPerForce + j;
        }
    std::vector<uint8_t> formations(2 * kStandardFormationsPerForce * kStandardFormationBytes);
    for (uint32_t f = 0; f < 2; ++f)
        for (uint32_t i = 0; i < kStandardFormationsPerForce; ++i) {
            FormationRecord copy = FormationTable[f * FormationsPerForce + i];
            for (uint32_t& m : copy.units) {
                // A member the standard layout does not carry (or none) becomes its "none".
                const bool carried = m >= f * UnitsPerForce && m < f * UnitsPerForce + kStandardUnitsPerForce;
                // Takes out the gap between the two numberings. For force 0 nothing is subtracted;
                // for force 1, member UnitsPerForce + 20 becomes 500 + 20 = 520, the slot its unit
                // was copied to above.
                m = carried ? m - f * (UnitsPerForce - kStandardUnitsPerForce) : kStandardNoUnit;
            }
            // Objectives lose their hexes in the copy unless the switch is on; the rest of each
            // objective point is left as it is.
            if (!UberdudeSwitch)
                for (ObjectiveTrack& t : copy.tracks)
                    for (ObjectivePoint& p : t.points) p.x = NoHex;
            // Each formation is encoded into its own 884-byte slot: formation 3 of force 1 is slot
            // 103 and starts at byte 103 x 884 = 91052.
            EncodeRecord(StandardFormationLayout(), SideFileVersion, &copy,
                         formations.data() + (f * kStandardFormationsPerForce + i) * kStandardFormationBytes);
        }
    const bool ok = WriteWords(file, {SideFileVersion, kStandardUnitCount}) &&
                    Block(file, units.data(), units.size() * sizeof(UnitRecord)) &&
                    Block(file, formations.data(), formations.size()) &&
                    Block(file, ForceRecords, sizeof ForceRecords) && Block(file, ReplacementPool, sizeof ReplacementPool);
    return ok ? 1 : 0;
}

// Cuts the corner from 0,0 to 99,99 out of the wide map. Hexes beyond it are not carried.
int32_t WriteStandardMapSideFile(ByteSink& file) {
    std::vector<HexRecord> map(kStandardSide * kStandardSide);
    // Copies a column at a time, which relies on the hexes of one x lying next to each other in
    // order of y. Hex x, y ends up at index x x 100 + y.
    for (int x = 0; x < kStandardSide; ++x)
        std::memcpy(&map[x * kStandardSide], &Hex(x, 0), kStandardSide * sizeof(HexRecord));
    std::vector<PlaceName> places(PlaceNameTable, PlaceNameTable + kStandardPlaceCount);
    // A name at 120,40 would lie off the standard map, so its x is set to NoHex. Its entry stays
    // in the array, because the block has a fixed count of 200.
    for (PlaceName& p : places)
        if (p.x > kStandardMapWord || p.y > kStandardMapWord) p.x = NoHex;
    const bool ok = WriteWords(file, {SideFileVersion, static_cast<uint32_t>(kStandardMapWord),
                                      static_cast<uint32_t>(kStandardMapWord)}) &&
                    Block(file, map.data(), map.size() * sizeof(HexRecord)) &&
                    Block(file, places.data(), places.size() * sizeof(PlaceName)) &&
                    WriteWords(file, {static_cast<uint32_t>(std::min(MapMaxX, kStandardMapWord))}) &&
                    WriteWords(file, {static_cast<uint32_t>(std::min(MapMaxY, kStandardMapWord))});
    return ok ? 1 : 0;
}

// The writers return 1 or 0 and the callback turns that into the success flag for SaveFileSafely.
// The four save functions below work the same way.
int32_t SaveOobSideFile(const std::string& path) {
    return SaveFileSafely(path, [](ByteSink& s) { return WriteOobSideFile(s) == 1; });
}
int32_t SaveMapSideFile(const std::string& path) {
    return SaveFileSafely(path, [](ByteSink& s) { return WriteMapSideFile(s) == 1; });
}
int32_t SaveUnitSideFile(const std::string& path, uint32_t unit) {
    return SaveFileSafely(path, [unit](ByteSink& s) { return WriteUnitSideFile(s, unit) == 1; });
}
int32_t SaveStandardOobSideFile(const std::string& path) {
    return SaveFileSafely(path, [](ByteSink& s) { return WriteStandardOobSideFile(s) == 1; });
}
int32_t SaveStandardMapSideFile(const std::string& path) {
    return SaveFileSafely(path, [](ByteSink& s) { return WriteStandardMapSideFile(s) == 1; });
}

// ---------------------------------------------------------------------------------------------
// Readers

int32_t ReadOobSideFile(ByteSource& file) {
    // All four tables are read into staging and checked before the first live table is
    // overwritten, so a file that is damaged or of the wrong size leaves the current order of
    // battle untouched.
    uint8_t head[8];
    if (!file.ReadExact(head, sizeof head)) {
        ShowReadError(Text(TextId::FilePartHeader));
        return 0;
    }
    const uint32_t version = GetU32(head);
    // A standard file holds 1000 units and is turned away here, before any block is read.
    if (GetU32(head + 4) != kOobUnitCount) {
        ModalMessageBox(Text(TextId::OobSize), Text(TextId::ThisOobFileIsTheWrongSize), {Text(TextId::Continue)});
        return 0;
    }
    // Kept on the heap because it holds a full copy of the unit, formation, force and replacement
    // tables.
    auto s = std::make_unique<OobStaging>();
    const char* failed = nullptr;
    if (!Block(file, s->units, sizeof s->units))
        failed = Text(TextId::FilePartUnits);
    else if (!Block(file, s->formations, sizeof s->formations))
        failed = Text(TextId::FilePartFormations);
    else if (!Block(file, s->forces, sizeof s->forces))
        failed = Text(TextId::Forces);
    else if (!Block(file, s->pool, sizeof s->pool))
        failed = Text(TextId::FilePartReplacements);
    if (failed) {
        ShowReadError(failed);
        return 0;
    }
    // Must run before the undefined items are taken out: old files use older equipment ids, and
    // only the converted ids can be compared with the current equipment table.
    CheckOobStaging(*s, version);
    CReplacedValues replaced;
    TakeOutUndefinedItems(s->units, UnitCount, replaced);

    // Nothing from here on can fail back to the old tables, so every check belongs above this
    // point.
    std::memcpy(UnitTable, s->units, sizeof UnitTable);
    std::memcpy(FormationTable, s->formations, sizeof FormationTable);
    std::memcpy(ForceRecords, s->forces, sizeof ForceRecords);
    std::memcpy(ReplacementPool, s->pool, sizeof ReplacementPool);
    // The hex index still describes the units just replaced, and the positions in the file belong
    // to whatever map it was saved with.
    TakeUnitsOffMap();
    // The old selection may refer to a formation of the replaced order of battle, so it goes back
    // to the first.
    CurrentForce = 0;
    SelectedFormation = 0;
    PurgeFormationUnitLists();
    // Reported after the tables are in place but before the screen is refreshed or the editor is
    // changed.
    replaced.Report(Text(TextId::OrderOfBattleFileKind));
    // The force editor shows the new forces at once; the deployment editor cannot go on with an
    // incomplete order of battle and goes to the force editor instead.
    if (AppMode == ModeForceEditor)
        RefreshForceEditorScreen();
    else if (AppMode == ModeDeploymentEditor && !CheckForcesComplete(false))
        PostMenuCommand(Command::Forces);
    else
        RepaintWindow();
    return 1;
}

// Follows the same plan as ReadOobSideFile: header, staging, then the live tables. A failure
// before the copies leaves the current map as it was.
int32_t ReadMapSideFile(ByteSource& file) {
    uint8_t head[12];
    if (!file.ReadExact(head, sizeof head)) {
        ShowReadError(Text(TextId::FilePartHeader));
        return 0;
    }
    // Both size words must be 299, so a map written by WriteStandardMapSideFile, with 99 in both,
    // is refused.
    if (GetU32(head + 4) != static_cast<uint32_t>(kWideMapWord) ||
        GetU32(head + 8) != static_cast<uint32_t>(kWideMapWord)) {
        ModalMessageBox(Text(TextId::MapSize), Text(TextId::ThisMapFileIsTheWrongSize), {Text(TextId::Continue)});
        return 0;
    }
    // This refusal shows no message; the caller only sees 0.
    if (GetU32(head) < kOldestMapVersion) return 0;
    std::unique_ptr<HexRecord[]> map(new HexRecord[MapGridSize * MapGridSize]);
    std::unique_ptr<PlaceName[]> places(new PlaceName[PlaceNameCount]);
    uint8_t bounds[8];
    const char* failed = nullptr;
    // The sizes come from the live tables, so the staging arrays must have room for exactly as
    // many records as MapGrid and PlaceNameTable.
    if (!Block(file, map.get(), sizeof MapGrid))
        failed = Text(TextId::FilePartMap);
    else if (!Block(file, places.get(), sizeof PlaceNameTable))
        failed = Text(TextId::FilePartPlaceNames);
    else if (!file.ReadExact(bounds, sizeof bounds))
        failed = Text(TextId::FilePartMapBounds);
    if (failed) {
        ShowReadError(failed);
        return 0;
    }
    TerminatePlaceNames(places.get(), PlaceNameCount);

    std::memcpy(MapGrid, map.get(), sizeof MapGrid);
    std::memcpy(PlaceNameTable, places.get(), sizeof PlaceNameTable);
    // Old files carry bounds of any size; the grid and the view only know 19..299.
    SetMapExtent(static_cast<int32_t>(GetU32(bounds)), static_cast<int32_t>(GetU32(bounds + 4)));
    UpdateScrollLimits();
    // With the switch on, units and victory points stay as they are and the user is told to check
    // the deployments. Otherwise units placed for the old map are taken off and the victory points
    // of the new one are cleared.
    if (UberdudeSwitch) {
        ModalMessageBox(Text(TextId::Caution), Text(TextId::UberdudeCheckYourDeployments), {Text(TextId::Continue)});
    } else {
        TakeUnitsOffMap();
        ClearMapVictoryPoints();
    }
    RepaintWindow();
    return 1;
}

// Reads into a local record, so UnitCopyBuffer keeps its former unit when the file is too short.
// The result goes only to that buffer; UnitTable is not touched.
int32_t ReadUnitSideFile(ByteSource& file) {
    uint8_t version[4];
    UnitRecord unit;
    if (!file.ReadExact(version, sizeof version) || !file.ReadExact(&unit, sizeof unit)) return 0;
    Terminate(unit.NAME, sizeof unit.NAME);
    CReplacedValues replaced;
    TakeOutUndefinedItems(&unit, 1, replaced);
    UnitCopyBuffer = unit;
    replaced.Report(Text(TextId::OrderOfBattleFileKind));
    return 1;
}

namespace {

// Shared by the three open functions: a null path is treated as an empty one, and a file that
// cannot be opened gives 0 without a message. Otherwise the reader's own result is passed on.
template <typename Reader>
int32_t OpenThrough(const char* path, Reader read) {
    platform::File f = platform::Open(path ? path : "", platform::OpenMode::Read);
    if (!f.Valid()) return 0;
    FileSource source(f);
    return read(source);
}

}  // namespace

int32_t OpenOobSideFile(const char* path) { return OpenThrough(path, [](ByteSource& s) { return ReadOobSideFile(s); }); }
int32_t OpenMapSideFile(const char* path) { return OpenThrough(path, [](ByteSource& s) { return ReadMapSideFile(s); }); }
int32_t OpenUnitSideFile(const char* path) {
    return OpenThrough(path, [](ByteSource& s) { return ReadUnitSideFile(s); });
}

// Looks only at the first 8 bytes, so a match says what kind of file it is and not that its blocks
// can be read.
bool IsBinaryOobBytes(const uint8_t* head, size_t size) {
    if (size < 8) return false;
    // XML opens with '<', a blank or the byte-order mark; a binary file with a small version word.
    const uint32_t count = GetU32(head + 4);
    // Text beginning with "<?xm" reads as the word 0x6D783F3C, far above any version number. Both
    // unit counts pass, the full 4000 and the standard 1000.
    return GetU32(head) > 0 && GetU32(head) <= SideFileVersion && (count == kStandardUnitCount || count == kOobUnitCount);
}

bool IsBinaryOobFile(const char* path) {
    platform::File f = platform::Open(path ? path : "", platform::OpenMode::Read);
    if (!f.Valid()) return false;
    uint8_t head[8];
    // A file shorter than 8 bytes gives a smaller count, and IsBinaryOobBytes then returns false
    // before it looks at the part of the buffer that was not filled.
    const size_t n = f.Read(head, sizeof head);
    return IsBinaryOobBytes(head, n);
}
