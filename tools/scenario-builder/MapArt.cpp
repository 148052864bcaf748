// Map art: a readable picture of a map, painted through the engine's joint rules and written as
// map XML for the builder.
//
// Format. Blank lines and lines starting with '#' are skipped outside the grids.
//
//   size <columns> <rows>
//   terrain | rivers | roads | rails | features
//   <rows lines of exactly columns characters, see MapPicture.h for the characters>
//   end
//   place <x> <y> <name>
//   victory <x> <y> <points 1..99>
//
// Column x is the x-th character of a line and row y the y-th line. Odd columns sit half a hex
// higher than even ones, so a river drawn down a column and across to the next column joins up
// when the two hexes are neighbours on the grid; the joint rules draw the links.
#include <fstream>
#include <sstream>

#include "files/MapXml.h"
#include "files/ScenarioDataHelpers.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/MapGrid.h"
#include "state/MapReset.h"
#include "tools/scenario-builder/MapPicture.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

namespace {

// Maps a terrain grid character to its layer, or -1 for none. Case matters ('m' is mountains, 'M'
// alpine), and each grid has its own alphabet: 'r' is rocky here, but a river, a road or a rail in
// the other grids. '.' falls to the default as well, so callers that must tell an empty hex from a
// typing error test for '.' first.
int TerrainLayerOf(char c) {
    switch (c) {
    case 'c': return LayerCropland;
    case 'b': return LayerBocage;
    case 'w': return LayerLightWoods;
    case 'f': return LayerForest;
    case 'e': return LayerEvergreenForest;
    case 'j': return LayerJungle;
    case 'h': return LayerHills;
    case 'm': return LayerMountains;
    case 'M': return LayerAlpine;
    case 's': return LayerMarsh;
    case 'S': return LayerFloodedMarsh;
    case '~': return LayerShallowWater;
    case 'W': return LayerDeepWater;
    case 'u': return LayerUrban;
    case 'U': return LayerDenseUrban;
    case 'r': return LayerRocky;
    case 'a': return LayerArid;
    case 'd': return LayerSand;
    case 'D': return LayerDunes;
    case 'B': return LayerBadlands;
    default: return -1;
    }
}
int RiverLayerOf(char c) {
    switch (c) {
    case 'r': return LayerRiver;
    case 'R': return LayerSuperRiver;
    case 'c': return LayerCanal;
    case 'C': return LayerSuezCanal;
    case 'v': return LayerWadi;
    default: return -1;
    }
}
int RoadLayerOf(char c) { return c == 'r' ? LayerRoad : c == 'i' ? LayerImprovedRoad : -1; }
int RailLayerOf(char c) { return c == 'r' ? LayerRail : -1; }
// Features that are layers; the flags are set apart.
int FeatureLayerOf(char c) { return c == 'F' ? LayerFortified : c == 'E' ? LayerEscarpment : -1; }
// Returns 0 for a character that sets no flag, including the layer features 'F' and 'E'. A
// features character is therefore known when either this or FeatureLayerOf accepts it.
uint8_t FeatureFlagOf(char c) {
    switch (c) {
    case 'A': return HexAirfield;
    case 'P': return HexAnchorage;
    case 'K': return HexPeak;
    case 'x': return HexNonPlayable;
    default: return 0;
    }
}

// One grid of a picture with the function that reads its characters. It only points at the
// picture's lines, so the MapPicture must outlive it.
struct Grid {
    const char* name;
    const std::vector<std::string>* lines;
    int (*layerOf)(char);
};

}  // namespace

// Checks all that PaintMapPicture takes for granted, and stops at the first fault with error set.
// It only reads the picture and leaves the map alone. Rows and columns in the messages count from
// 0, as in the art format.
bool CheckMapPicture(const MapPicture& p, std::string& error) {
    // The limits come from the constants but the message spells out its numbers, so a change to
    // one needs the other changed too.
    if (p.columns < MapMinLastIndex + 1 || p.columns > MapGridSize || p.rows < MapMinLastIndex + 1 || p.rows > MapGridSize) {
        error = "the map must be 20 to 300 hexes each way";
        return false;
    }
    // Features have no single layer function because a character there may be a layer or a flag;
    // the null sends the test below to both lookups.
    const Grid grids[] = {{"terrain", &p.terrain, TerrainLayerOf}, {"rivers", &p.rivers, RiverLayerOf},
                          {"roads", &p.roads, RoadLayerOf},       {"rails", &p.rails, RailLayerOf},
                          {"features", &p.features, nullptr}};
    for (const Grid& g : grids) {
        // An empty grid counts as left out. That terrain must be present is asked by
        // PaintMapArtIntoMap, not here.
        if (g.lines->empty()) continue;
        // The row count is settled before the loop below indexes the lines by y.
        if (static_cast<int32_t>(g.lines->size()) != p.rows) {
            error = std::string(g.name) + ": " + std::to_string(g.lines->size()) + " rows, the map has " + std::to_string(p.rows);
            return false;
        }
        for (int32_t y = 0; y < p.rows; ++y) {
            const std::string& line = (*g.lines)[y];
            if (static_cast<int32_t>(line.size()) != p.columns) {
                error = std::string(g.name) + " row " + std::to_string(y) + ": " + std::to_string(line.size()) +
                        " characters, the map has " + std::to_string(p.columns) + " columns";
                return false;
            }
            for (int32_t x = 0; x < p.columns; ++x) {
                const char c = line[x];
                const bool known = c == '.' || (g.layerOf ? g.layerOf(c) >= 0 : (FeatureLayerOf(c) >= 0 || FeatureFlagOf(c)));
                if (!known) {
                    error = std::string(g.name) + " row " + std::to_string(y) + " column " + std::to_string(x) + ": unknown '" +
                            std::string(1, c) + "'";
                    return false;
                }
            }
        }
    }
    for (const MapPicturePlace& place : p.places)
        if (place.x < 0 || place.x >= p.columns || place.y < 0 || place.y >= p.rows || place.name.empty()) {
            error = "place '" + place.name + "' is not on the map";
            return false;
        }
    for (const MapPictureValue& v : p.values)
        if (v.x < 0 || v.x >= p.columns || v.y < 0 || v.y >= p.rows || v.points < 1 || v.points > 99) {
            error = "victory value at " + std::to_string(v.x) + "," + std::to_string(v.y) + " is not 1..99 on the map";
            return false;
        }
    return true;
}

// Expects a picture that CheckMapPicture has passed: grids, places and values are indexed here
// without any bounds test. Replaces the map in the tables.
void PaintMapPicture(const MapPicture& p) {
    ClearMap();
    // The extent is the last index, not the count: 40 columns give 39.
    SetMapExtent(p.columns - 1, p.rows - 1);
    const Grid grids[] = {{"terrain", &p.terrain, TerrainLayerOf}, {"rivers", &p.rivers, RiverLayerOf},
                          {"roads", &p.roads, RoadLayerOf},       {"rails", &p.rails, RailLayerOf},
                          {"features", &p.features, FeatureLayerOf}};
    // Every layer is painted whole first, as the map painter does, and shaped afterwards, so
    // that each joint sees all its neighbours.
    bool used[TerrainLayerCount] = {};
    for (const Grid& g : grids) {
        if (g.lines->empty()) continue;
        for (int32_t y = 0; y < p.rows; ++y)
            for (int32_t x = 0; x < p.columns; ++x) {
                const char c = (*g.lines)[y][x];
                const int layer = g.layerOf(c);
                // Each layer has its own slot in the hex, so a road or a river is added to the
                // terrain already painted there and does not replace it.
                if (layer >= 0) {
                    Hex(x, y).TerrainLayers[layer] = LayerWholeHex;
                    used[layer] = true;
                }
                // A features character is either a layer or a flag: 'A' gets -1 from
                // FeatureLayerOf and only sets its bit, while 'F' paints its layer and ORs in 0.
                if (g.lines == &p.features) Hex(x, y).HexFlags |= FeatureFlagOf(c);
            }
    }
    for (int layer = 1; layer < TerrainLayerCount; ++layer) {
        // Layers that no character painted are passed over, which saves a walk over the whole grid
        // for each.
        if (!used[layer]) continue;
        for (int32_t x = 0; x < p.columns; ++x)
            for (int32_t y = 0; y < p.rows; ++y)
                if (Hex(x, y).TerrainLayers[layer]) UpdateHexJoints(x, y, layer);
    }
    for (const MapPicturePlace& place : p.places) SetPlaceName(place.name.c_str(), place.x, place.y);
    // The cast loses nothing, as the check has held points to 1..99.
    for (const MapPictureValue& v : p.values) Hex(v.x, v.y).VictoryPoints = static_cast<uint8_t>(v.points);
}

// Reads the whole file into a MapPicture, checks it, and only then paints, so a file that is
// refused leaves the map as it was. Since sizes are compared at the end, the size line may come
// after the grids.
bool PaintMapArtIntoMap(const std::string& artPath, std::string& error) {
    std::ifstream in(artPath, std::ios::binary);
    if (!in) {
        error = artPath + ": cannot be read";
        return false;
    }
    MapPicture p;
    std::vector<std::string>* grid = nullptr;
    std::string line;
    int number = 0;
    // Returns false so that a caller can report and leave in one statement; it reads number by
    // reference and so names the line being read.
    const auto fail = [&](const std::string& what) {
        error = artPath + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // The file is opened in binary, so the carriage return of a CRLF line is still there and
        // would count as one column too many.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Inside a grid each line up to "end" is a row, blank lines and '#' lines included; those
        // then fail the check on width or characters.
        if (grid) {
            if (line == "end") grid = nullptr;
            else grid->push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        if (key == "size") {
            if (!(words >> p.columns >> p.rows)) return fail("size needs columns and rows");
        } else if (key == "terrain" || key == "rivers" || key == "roads" || key == "rails" || key == "features") {
            grid = key == "terrain" ? &p.terrain : key == "rivers" ? &p.rivers : key == "roads" ? &p.roads : key == "rails" ? &p.rails : &p.features;
            if (!grid->empty()) return fail(key + " given twice");
        } else if (key == "place") {
            MapPicturePlace place;
            if (!(words >> place.x >> place.y)) return fail("place needs x, y and a name");
            // The name is the rest of the line, inner spaces included: "place 12 7 Old Mill" gives
            // "Old Mill". With nothing after y it stays empty, and CheckMapPicture refuses it.
            std::getline(words >> std::ws, place.name);
            p.places.push_back(place);
        } else if (key == "victory") {
            MapPictureValue v;
            if (!(words >> v.x >> v.y >> v.points)) return fail("victory needs x, y and points");
            p.values.push_back(v);
        } else {
            return fail("unknown entry '" + key + "'");
        }
    }
    // A grid without its "end" has taken in the remaining lines as rows, so the number reported is
    // the file's last line.
    if (grid) return fail("a grid has no end");
    if (p.terrain.empty()) return fail("no terrain grid");
    std::string why;
    if (!CheckMapPicture(p, why)) {
        error = artPath + ": " + why;
        return false;
    }
    PaintMapPicture(p);
    return true;
}

// Goes through the map tables: the art is painted there and exported from there, so the painted
// map remains in them afterwards, even when the XML could not be written.
bool PaintMapArt(const std::string& artPath, const std::string& mmlPath, std::string& error) {
    if (!PaintMapArtIntoMap(artPath, error)) return false;
    if (!ExportMapXml(mmlPath.c_str())) {
        error = mmlPath + ": not written";
        return false;
    }
    return true;
}
