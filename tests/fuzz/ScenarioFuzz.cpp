// Fuzz target for the scenario reader, one piece of a file at a time. The first three bytes pick
// the file's version (46..110), its layout and kind, and the piece: the header or a piece of the
// byte map of that version; the rest is that piece as the file holds it once unpacked (a short
// piece fills its first records). The piece is read as the reader reads it and goes through the
// load's conversions and checks over the records it filled; afterwards every link the tables
// hand on stays within its table and every text ends inside its field. The packing of the blocks
// is the codec's target; the whole file's tables would cost a load's megabytes per input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "FuzzStart.h"
#include "files/ByteStreams.h"
#include "files/ScenarioBody.h"
#include "files/ScenarioImage.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioTextEncoding.h"
#include "files/StandardLayout.h"
#include "files/ScenarioDefaults.h"

namespace {

struct Images {
    std::unique_ptr<ScenarioImage> pristine = NewScenarioImage();
    std::unique_ptr<ScenarioImage> work = NewScenarioImage();
    Images() {
        ResetScenarioDefaults();
        CaptureLiveState(*pristine);
        *work = *pristine;
    }
};

Images& TheImages() {
    static Images images;
    return images;
}

const std::vector<BodyPieceInfo>& Pieces(const BodyContext& c, bool savePart) {
    static std::map<std::tuple<uint32_t, int, bool, bool>, std::vector<BodyPieceInfo>> cache;
    auto key = std::make_tuple(c.version, static_cast<int>(c.layout), c.qenmSignature, savePart);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    std::vector<BodyPieceInfo> list = ListBodyPieces(c, FirstScenarioPiece, LastSavePiece);
    if (!savePart) {
        std::vector<BodyPieceInfo> kept;
        for (const BodyPieceInfo& p : list)
            if (p.number <= LastScenarioPiece) kept.push_back(p);
        list = kept;
    }
    return cache.emplace(key, list).first->second;
}

// The records of the image a piece's first n records land on (the standard layout spreads each
// table over the huge one's forces and columns).
size_t Reach(size_t n, size_t perGroup, size_t stride) {
    if (n == 0) return 0;
    return (n - 1) / perGroup * stride + (n - 1) % perGroup + 1;
}

template <typename T>
void Restore(T* work, const T* pristine, size_t count) {
    std::memcpy(work, pristine, count * sizeof(T));
}

[[noreturn]] void Fail(const char* what, long at) {
    std::fprintf(stderr, "%s (record %ld)\n", what, at);
    std::abort();
}

bool Ends(const char* field, size_t bytes) { return std::memchr(field, 0, bytes) != nullptr; }

bool HoldsEquipment(const UnitRecord& u) {
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if (s.NUMBER != 0) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    if (size < 3) return 0;
    Images& images = TheImages();
    ScenarioImage& image = *images.work;
    const ScenarioImage& pristine = *images.pristine;

    const uint32_t version = OldestScenarioVersion + data[0] % (ScenarioFileVersion - OldestScenarioVersion + 1);
    const int32_t kind = data[1] & 3;
    const bool standard = (data[1] & 4) && version >= StandardFirstVersion;
    const bool qenm = !standard && (data[1] & 8);
    const bool savePart = kind == 1 || kind == 3;
    const BodyContext context{version, standard ? BodyLayout::Standard : BodyLayout::Huge, qenm};
    const std::vector<BodyPieceInfo>& pieces = Pieces(context, savePart);
    const size_t choice = data[2] % (pieces.size() + 1);
    const uint8_t* bytes = data + 3;
    const size_t length = size - 3;

    // Which records of the image the piece filled.
    ImageExtent extent{0, 0, 0, 0, 0, 0, false, false};
    int number = 0;
    if (choice == 0) {
        // The header as the reader takes it, in the form of its version; a short one ends in zeros.
        std::vector<uint8_t> header(ScenarioHeaderFileSize(version), 0);
        std::memcpy(header.data(), bytes, std::min(length, header.size()));
        for (int i = 0; i < 4; ++i) header[284 + i] = static_cast<uint8_t>(version >> (8 * i));
        MemorySource source(header.data(), header.size());
        if (ReadScenarioSignature(source, image.header) != version) std::memcpy(&image.header, &pristine.header, sizeof image.header);
        extent.header = true;
        extent.forces = 2;  // the side names come from the force names
    } else {
        const BodyPieceInfo& piece = pieces[choice - 1];
        number = piece.number;
        const size_t n = DecodeBodyPiece(context, FirstScenarioPiece, LastSavePiece, choice - 1, bytes, length, image);
        switch (number) {
        case 2: case 6: extent.hexes = standard ? Reach(n, 100, MapGridSize) : n; break;
        case 3: extent.units = standard ? Reach(n, 500, UnitsPerForce) : n; break;
        case 4: extent.formations = standard ? Reach(n, 100, FormationsPerForce) : n; break;
        case 5: extent.forces = n; break;
        case 9: extent.events = n; break;
        case 11: extent.places = n; break;
        case 12: extent.pools = true; break;
        default: break;
        }
    }
    // The standard layout's numbering is turned into the huge one's over its whole reach: the
    // units, formations and hexes of its size and every event (checked where the piece filled them).
    bool eventSigns[EventCount];
    for (size_t i = 0; i < extent.events; ++i) eventSigns[i] = image.events[i].VALUE < 0;
    if (standard) FromStandardNumbering(image);
    for (size_t i = 0; i < extent.events; ++i)
        if (!eventSigns[i] && image.events[i].VALUE < 0) Fail("an event's number turned negative", static_cast<long>(i));

    if (ConvertLoadedImage(image, version, kind, standard, qenm, extent)) {
        ScenarioTextToUtf8(image, extent);
        CheckUnitChains(image, kind, extent);
        for (size_t i = 0; i < extent.units; ++i) {
            const UnitRecord& u = image.units[i];
            if (u.PARENT > NoUnit) Fail("a parent beyond the units", static_cast<long>(i));
            if (HoldsEquipment(u) && u.NextInStack != NoUnit &&
                (u.NextInStack > NoUnit || !HoldsEquipment(image.units[u.NextInStack])))
                Fail("a stack link to no unit with equipment", static_cast<long>(i));
            if (!Ends(u.NAME, sizeof u.NAME)) Fail("a unit name without its end", static_cast<long>(i));
        }
        for (size_t f = 0; f < extent.formations; ++f) {
            for (uint32_t m : image.formations[f].units)
                if (m > NoUnit) Fail("a formation member beyond the units", static_cast<long>(f));
            if (!Ends(image.formations[f].name, sizeof image.formations[f].name))
                Fail("a formation name without its end", static_cast<long>(f));
        }
        for (size_t i = 0; i < extent.hexes; ++i)
            if (image.hexIndex[i] < 0 || image.hexIndex[i] > static_cast<int16_t>(NoUnit))
                Fail("a top unit beyond the units", static_cast<long>(i));
        for (size_t i = 0; i < extent.places; ++i)
            if (!Ends(image.placeNames[i].name, sizeof image.placeNames[i].name)) Fail("a place name without its end", static_cast<long>(i));
        for (size_t i = 0; i < extent.events; ++i)
            if (!Ends(image.events[i].NEWS, sizeof image.events[i].NEWS)) Fail("an event's news without its end", static_cast<long>(i));
        const SavedValuesImage& v = image.values;
        if (v.newsCount < 0 || v.newsCount > NewsItemMax || v.playbackCount > PlaybackEventLimit || v.liftCount < 0 ||
            v.liftCount > AirmobileLiftMax || v.computerPlayerSetting < 0 || v.computerPlayerSetting > 3 ||
            v.currentUnit > NoUnit || v.selectedFormation > NoFormation || v.mapMaxX < MapMinLastIndex ||
            v.mapMaxX > MapGridSize - 1 || v.mapMaxY < MapMinLastIndex || v.mapMaxY > MapGridSize - 1)
            Fail("a value beyond its table", -1);
        for (int32_t track : v.trackInUse)
            if (track < 0 || track > ObjectiveTrackCount) Fail("a track beyond the tracks", -1);
    }

    // Every record the piece, its conversions and its checks reached is put back; the map's
    // hex-side repair reaches one column further.
    Restore(&image.header, &pristine.header, 1);
    Restore(&image.head, &pristine.head, 1);
    Restore(image.forces, pristine.forces, 2);
    Restore(&image.calendar, &pristine.calendar, 1);
    Restore(&image.environment, &pristine.environment, 1);
    Restore(&image.values, &pristine.values, 1);
    Restore(&image.pbem, &pristine.pbem, 1);
    const size_t reach = standard ? 100 * MapGridSize : 0;
    const size_t hexes = std::min<size_t>(std::max(extent.hexes, reach) + MapGridSize + 1, MapGridSize * MapGridSize);
    Restore(image.map, pristine.map, hexes);
    Restore(image.hexIndex, pristine.hexIndex, hexes);
    Restore(image.units, pristine.units, std::min<size_t>(std::max<size_t>(extent.units, standard ? 2500 : 0), UnitCount));
    Restore(image.formations, pristine.formations,
            std::min<size_t>(std::max<size_t>(extent.formations, standard ? 500 : 0), 2 * FormationsPerForce));
    Restore(image.events, pristine.events, std::min<size_t>(standard ? EventCount : extent.events, EventCount));
    Restore(image.placeNames, pristine.placeNames, std::min<size_t>(extent.places, PlaceNameCount));
    switch (number) {
    case 10: std::memcpy(image.supplyPoints, pristine.supplyPoints, sizeof image.supplyPoints); break;
    case 12:
        Restore(image.pool, pristine.pool, 2 * EquipmentCount);
        Restore(image.oldPool, pristine.oldPool, 2 * EquipmentCount);
        break;
    case 26: std::memcpy(image.news, pristine.news, sizeof image.news); break;
    case 41: std::memcpy(image.theaterOptions, pristine.theaterOptions, sizeof image.theaterOptions); break;
    case 56: Restore(image.playback, pristine.playback, PlaybackEventRoom); break;
    default: break;
    }
    return 0;
}
