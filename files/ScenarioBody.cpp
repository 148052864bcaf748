// The piece tables of both layouts and the walk that reads or writes them.
#include "files/ScenarioBody.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "files/CompressedBlock.h"
#include "files/TableRecords.h"

namespace {

// Reads and writes the body of a scenario by following tables that list its pieces in file order,
// each with its record layout, versions, grouping and place in ScenarioImage. Walk visits the
// pieces that apply, first from the table of the chosen layout and then from the shared tail.
// Listing, reading, writing and decoding a single piece all use this walk, so they agree on order
// and sizes. Reading and writing unpack into one shared static buffer, so they must not run at the
// same time on two threads.
enum class Form : uint8_t { Block, Raw };

// The table of a piece: groups of records, each group starting groupStride records after the
// one before (a map column of the standard layout, a force's share of a table).
struct Piece {
    // Selects the range to walk. Several rows may share a number, but their bands and pool values
    // let at most one of them apply to a given file.
    int number;
    Form form;
    VersionBand band;
    const RecordLayoutTable& (*layout)();
    uint32_t groups;
    uint32_t perGroup;
    // Counted in records in memory; in the file the groups follow each other without gaps. It has
    // no effect when there is only one group.
    uint32_t groupStride;
    size_t imageOffset;
    int pool = 0;  // replacement pools: 1 a file of the QENM line only, 2 any other file only
};

#define AT(member) offsetof(ScenarioImage, member)
// Version 106 is the last with the old table sizes and 107 the first with the new ones.
constexpr VersionBand kOld = BelowVersion(107);
constexpr VersionBand kNew = FromVersion(107);

// The raw pieces 13 to 46 and the save-game part are the same in both layouts.
const Piece kTailPieces[] = {
    {13, Form::Raw, AnyVersion, ScenarioValuesBeforeNewsLayout, 1, 1, 1, AT(values)},
    {26, Form::Block, AnyVersion, NewsLineLayout, 1, NewsItemMax, NewsItemMax, AT(news)},
    {27, Form::Raw, AnyVersion, ScenarioValuesAfterNewsLayout, 1, 1, 1, AT(values)},
    {41, Form::Raw, FromVersion(57), TheaterOptionLayout, 1, 2 * TheaterOptionsPerForce, 2 * TheaterOptionsPerForce,
     AT(theaterOptions)},
    {42, Form::Raw, AnyVersion, ScenarioValuesTailLayout, 1, 1, 1, AT(values)},
    {47, Form::Raw, AnyVersion, SaveValuesHeadLayout, 1, 1, 1, AT(values)},
    {54, Form::Block, AnyVersion, PbemRecordLayout, 1, 1, 1, AT(pbem)},
    {55, Form::Raw, AnyVersion, PlaybackCountLayout, 1, 1, 1, AT(values)},
    {56, Form::Block, AnyVersion, PlaybackEventLayout, 1, PlaybackEventRoom, PlaybackEventRoom, AT(playback)},
    {57, Form::Raw, AnyVersion, SaveValuesTailLayout, 1, 1, 1, AT(values)},
};

// Most tables are one unbroken group here. Supply points and pools need two, because older files
// hold fewer entries per force than the image: below version 107, 36 points fill the start of the
// first force's share, and the next 36 must begin at SupplyPointsPerForce, not at 36.
const Piece kHugePieces[] = {
    {1, Form::Block, AnyVersion, HeadRecordLayout, 1, 1, 1, AT(head)},
    {2, Form::Block, AnyVersion, HexRecordLayout, 1, MapGridSize * MapGridSize, 0, AT(map)},
    {3, Form::Block, AnyVersion, UnitRecordLayout, 1, UnitCount, 0, AT(units)},
    {4, Form::Block, AnyVersion, FormationRecordLayout, 1, 2 * FormationsPerForce, 0, AT(formations)},
    {5, Form::Block, AnyVersion, ForceRecordLayout, 1, 2, 0, AT(forces)},
    {6, Form::Block, AnyVersion, HexIndexLayout, 1, MapGridSize * MapGridSize, 0, AT(hexIndex)},
    {7, Form::Block, AnyVersion, CalendarRecordLayout, 1, 1, 0, AT(calendar)},
    {8, Form::Block, AnyVersion, EnvironmentRecordLayout, 1, 1, 0, AT(environment)},
    {9, Form::Block, kOld, EventRecordLayout, 1, 500, 0, AT(events)},
    {9, Form::Block, kNew, EventRecordLayout, 1, EventCount, 0, AT(events)},
    {10, Form::Block, kOld, SupplyPointLayout, 2, 36, SupplyPointsPerForce, AT(supplyPoints)},
    {10, Form::Block, kNew, SupplyPointLayout, 2, SupplyPointsPerForce, SupplyPointsPerForce, AT(supplyPoints)},
    {11, Form::Block, AnyVersion, PlaceNameLayout, 1, PlaceNameCount, 0, AT(placeNames)},
    // Old pools are read as the file holds them and moved to the current numbering afterwards.
    {12, Form::Block, BelowVersion(57), PoolEntryLayout, 2, 691, EquipmentCount, AT(oldPool)},
    {12, Form::Block, Versions(57, 99), PoolEntryLayout, 2, 1049, EquipmentCount, AT(oldPool), 1},
    {12, Form::Block, Versions(57, 99), PoolEntryLayout, 2, 1219, EquipmentCount, AT(oldPool), 2},
    {12, Form::Block, Versions(100, 100), PoolEntryLayout, 2, 1918, EquipmentCount, AT(pool)},
    {12, Form::Block, FromVersion(101), PoolEntryLayout, 2, EquipmentCount, EquipmentCount, AT(pool)},
};

constexpr uint32_t kStandardSide = 100;
// The smaller map is spread over the larger grid by its stride: file record 205 is group 2, place
// 5, and lands at image record 2 * MapGridSize + 5. Image records outside these groups, such as
// place names from 200 on, are not touched by reading, so their content is up to the caller.
const Piece kStandardPieces[] = {
    {1, Form::Block, AnyVersion, HeadRecordLayout, 1, 1, 1, AT(head)},
    {2, Form::Block, AnyVersion, HexRecordLayout, kStandardSide, kStandardSide, MapGridSize, AT(map)},
    {3, Form::Block, AnyVersion, UnitRecordLayout, 2, 500, UnitsPerForce, AT(units)},
    {4, Form::Block, AnyVersion, StandardFormationLayout, 2, 100, FormationsPerForce, AT(formations)},
    {5, Form::Block, AnyVersion, ForceRecordLayout, 1, 2, 0, AT(forces)},
    {6, Form::Block, AnyVersion, HexIndexLayout, kStandardSide, kStandardSide, MapGridSize, AT(hexIndex)},
    {7, Form::Block, AnyVersion, CalendarRecordLayout, 1, 1, 0, AT(calendar)},
    {8, Form::Block, AnyVersion, EnvironmentRecordLayout, 1, 1, 0, AT(environment)},
    {9, Form::Block, kOld, EventRecordLayout, 1, 500, 0, AT(events)},
    {9, Form::Block, kNew, EventRecordLayout, 1, EventCount, 0, AT(events)},
    {10, Form::Block, kOld, SupplyPointLayout, 2, 9, SupplyPointsPerForce, AT(supplyPoints)},
    {10, Form::Block, kNew, SupplyPointLayout, 2, SupplyPointsPerForce, SupplyPointsPerForce, AT(supplyPoints)},
    {11, Form::Block, AnyVersion, PlaceNameLayout, 1, 200, 0, AT(placeNames)},
    {12, Form::Block, AnyVersion, PoolEntryLayout, 2, EquipmentCount, EquipmentCount, AT(pool)},
};
#undef AT

// The unpacked bytes of one table; the map is the largest.
std::vector<uint8_t>& TableBuffer() {
    // Allocated on first use and kept for later pieces. It holds one piece at a time, so its
    // content must be used before the next piece is handled.
    static std::vector<uint8_t> buffer(BlockStagingSize);
    return buffer;
}

bool Applies(const Piece& p, const BodyContext& c, int first, int last) {
    // Both ends of the range are included.
    if (p.number < first || p.number > last || !p.band.Has(c.version)) return false;
    // The two pools of versions 57 to 99 have the same number and band, so only the signature
    // decides between 1049 and 1219 entries.
    if (p.pool == 1) return c.qenmSignature;
    if (p.pool == 2) return !c.qenmSignature;
    return true;
}

// Ends with false as soon as a visit returns false, and with true when all applicable pieces were
// visited, even if there were none.
template <typename Visit>
bool Walk(const BodyContext& c, int first, int last, Visit visit) {
    auto run = [&](const Piece* pieces, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (Applies(pieces[i], c, first, last) && !visit(pieces[i])) return false;
        return true;
    };
    if (c.layout == BodyLayout::Huge) {
        if (!run(kHugePieces, std::size(kHugePieces))) return false;
    } else if (!run(kStandardPieces, std::size(kStandardPieces))) {
        return false;
    }
    // The tail follows either layout. A range starting at 13 passes over the whole table before
    // it, since those numbers end at 12.
    return run(kTailPieces, std::size(kTailPieces));
}

// The first count records of a piece, group by group, from its file bytes into the image.
void DecodeRecords(const Piece& p, const CompiledRecord& record, const uint8_t* bytes, size_t count,
                   ScenarioImage& image) {
    auto* base = reinterpret_cast<uint8_t*>(&image);
    const uint32_t memorySize = p.layout().memorySize;
    // The file position of a group advances by perGroup records, the memory position by
    // groupStride records, so the two must be worked out separately.
    const size_t groupBytes = static_cast<size_t>(record.FileSize()) * p.perGroup;
    for (uint32_t g = 0; g < p.groups && count > 0; ++g) {
        // The last group may be partial: 600 units in two groups of 500 fill the first group and
        // 100 records of the second.
        const size_t n = count < p.perGroup ? count : p.perGroup;
        record.Decode(bytes + g * groupBytes, base + p.imageOffset + static_cast<size_t>(g) * p.groupStride * memorySize,
                      n, memorySize);
        count -= n;
    }
}

}  // namespace

// Needs no file: the sizes follow from the layouts and the version alone. The position of an entry
// in this list is the index that DecodeBodyPiece expects for the same context and range.
std::vector<BodyPieceInfo> ListBodyPieces(const BodyContext& context, int first, int last) {
    std::vector<BodyPieceInfo> list;
    Walk(context, first, last, [&](const Piece& p) {
        const CompiledRecord record(p.layout(), context.version);
        list.push_back({p.number, p.form == Form::Block, record.FileSize(), p.groups * p.perGroup});
        return true;
    });
    return list;
}

size_t DecodeBodyPiece(const BodyContext& context, int first, int last, size_t index, const uint8_t* bytes,
                       size_t size, ScenarioImage& image) {
    size_t at = 0, decoded = 0;
    Walk(context, first, last, [&](const Piece& p) {
        // The index counts applicable pieces from 0 and is not the piece number. An index past the
        // end decodes nothing and gives 0.
        if (at++ != index) return true;
        const CompiledRecord record(p.layout(), context.version);
        // Only whole records count: 1050 bytes of 100-byte records give 10. The test avoids a
        // division by zero for a layout with no fields in this version.
        const size_t whole = record.FileSize() ? size / record.FileSize() : 0;
        const size_t total = static_cast<size_t>(p.groups) * p.perGroup;
        decoded = whole < total ? whole : total;
        DecodeRecords(p, record, bytes, decoded, image);
        // Returning false only ends the walk early here; success is told by the number of decoded
        // records.
        return false;
    });
    return decoded;
}

// The source must stand at the first applicable piece, as pieces are read one after another
// without seeking. On failure the pieces already decoded stay in the image, so the caller must not
// take it for unchanged.
bool ReadBodyPieces(ByteSource& file, ScenarioImage& image, const BodyContext& context, int first, int last,
                    FileDamage* damage) {
    return Walk(context, first, last, [&](const Piece& p) {
        const RecordLayoutTable& layout = p.layout();
        const CompiledRecord record(layout, context.version);
        const size_t groupBytes = static_cast<size_t>(record.FileSize()) * p.perGroup;
        const size_t bytes = groupBytes * p.groups;
        std::vector<uint8_t>& buffer = TableBuffer();
        // Must come before the read, which would otherwise run past the end of the buffer. In this
        // case damage is not set.
        if (bytes > buffer.size()) return false;
        if (p.form == Form::Block) {
            // The unpacked length must match exactly, so a block made for another table size is
            // refused before any of it reaches the image.
            if (ReadCompressedBlock(file, buffer.data(), static_cast<uint32_t>(bytes), damage) != bytes) return false;
        } else if (!file.ReadExact(buffer.data(), bytes)) {
            if (damage) *damage = FileDamage::EndsEarly;
            return false;
        }
        // Decoding starts only when the whole piece is in the buffer, so a piece that fails to
        // read leaves its own part of the image alone.
        DecodeRecords(p, record, buffer.data(), static_cast<size_t>(p.groups) * p.perGroup, image);
        return true;
    });
}

// Mirrors ReadBodyPieces with the same tables. Records outside the groups are not written: the
// standard layout stores 500 units per force, whatever the image holds beyond them.
bool WriteBodyPieces(ByteSink& file, const ScenarioImage& image, const BodyContext& context, int first, int last) {
    const auto* base = reinterpret_cast<const uint8_t*>(&image);
    return Walk(context, first, last, [&](const Piece& p) {
        const RecordLayoutTable& layout = p.layout();
        const CompiledRecord record(layout, context.version);
        const size_t groupBytes = static_cast<size_t>(record.FileSize()) * p.perGroup;
        const size_t bytes = groupBytes * p.groups;
        std::vector<uint8_t>& buffer = TableBuffer();
        if (bytes > buffer.size()) return false;
        // Encoding sets each file byte of the piece, zeros included, so nothing of an earlier
        // piece in the shared buffer gets into the file.
        for (uint32_t g = 0; g < p.groups; ++g)
            record.Encode(base + p.imageOffset + static_cast<size_t>(g) * p.groupStride * layout.memorySize,
                          buffer.data() + g * groupBytes, p.perGroup, layout.memorySize);
        if (p.form == Form::Block)
            return WriteCompressedBlock(file, buffer.data(), static_cast<uint32_t>(bytes), nullptr) != 0;
        return file.Write(buffer.data(), bytes);
    });
}

// The header is a record of its own and not among the pieces walked above.
uint32_t ScenarioHeaderFileSize(uint32_t version) { return RecordFileSize(ScenarioHeaderLayout(), version); }

// Entries in one group of piece 12, of which the file holds two. The numbers must be kept equal to
// the rows of that piece: a huge file of version 60 has 1049 with the signature and 1219 without,
// while the standard layout has EquipmentCount in any version.
uint32_t FilePoolEntries(const BodyContext& context) {
    const uint32_t v = context.version;
    if (context.layout == BodyLayout::Standard || v >= 101) return EquipmentCount;
    if (v == 100) return 1918;
    if (v < 57) return 691;
    return context.qenmSignature ? 1049 : 1219;
}
