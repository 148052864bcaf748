// The body of a scenario, saved-game or PBEM turn file: the fixed order of compressed blocks and
// raw fields after the header, with the version bands in which each piece exists and the part
// of the staging image it fills. Nothing in a file names its pieces: this order and these sizes
// are the format. One walk reads a body and one writes it, for the huge and the standard layout.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/ByteStreams.h"
#include "files/CompressedBlock.h"
#include "files/ScenarioImage.h"

enum class BodyLayout : uint8_t {
    Huge,      // 300 x 300 hexes, 4,000 units, 2 x 400 formations, 800 place names
    Standard,  // 100 x 100 hexes, 1,000 units, 2 x 100 formations, 200 place names
};

struct BodyContext {
    uint32_t version = 110;
    BodyLayout layout = BodyLayout::Huge;
    bool qenmSignature = false;  // a signature containing "QENM": its own equipment numbering
};

// Piece numbers of the byte map: 1..46 the scenario part, 47..64 the save-game part.
constexpr int FirstScenarioPiece = 1;
constexpr int LastScenarioPiece = 46;
constexpr int FirstSavePiece = 47;
constexpr int LastSavePiece = 64;

// Reads pieces first..last that exist in the context's version into the image; false at the
// first block or raw field that is short or of the wrong size, with what was wrong in damage (may
// be null).
bool ReadBodyPieces(ByteSource& file, ScenarioImage& image, const BodyContext& context, int first, int last,
                    FileDamage* damage = nullptr);
// Writes them from the image; false at the first failed write.
bool WriteBodyPieces(ByteSink& file, const ScenarioImage& image, const BodyContext& context, int first, int last);

// One piece as a file of the context holds it: its number in the byte map, whether it is a
// compressed block, and its records, each of recordBytes in the file.
struct BodyPieceInfo {
    int number;
    bool block;
    uint32_t recordBytes;
    uint32_t records;
};
// The pieces first..last that exist in the context, in file order.
std::vector<BodyPieceInfo> ListBodyPieces(const BodyContext& context, int first, int last);
// Decodes into the image, as the reader does, the records of the index-th piece of that list
// whose file bytes the first size bytes hold whole; gives how many.
size_t DecodeBodyPiece(const BodyContext& context, int first, int last, size_t index, const uint8_t* bytes,
                       size_t size, ScenarioImage& image);

// Bytes of the header in a file of the version (the old form below 47 and in 57 to 62).
uint32_t ScenarioHeaderFileSize(uint32_t version);
// Replacement-pool entries per force that a file of the context holds.
uint32_t FilePoolEntries(const BodyContext& context);
