// A map as pictures of characters, one per hex, and its painting into the live map through the
// engine's joint rules. Shared by the map-art reader and the maximum-scenario generator.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MapPicturePlace {
    int32_t x, y;
    std::string name;
};
struct MapPictureValue {
    int32_t x, y, points;
};

struct MapPicture {
    int32_t columns = 0, rows = 0;
    // Each grid holds rows strings of columns characters; an empty grid paints nothing.
    // terrain: '.' clear, 'c' cropland, 'b' bocage, 'w' light woods, 'f' forest, 'e' evergreen
    //   forest, 'j' jungle, 'h' hills, 'm' mountains, 'M' alpine, 's' marsh, 'S' flooded marsh,
    //   '~' shallow water, 'W' deep water, 'u' urban, 'U' dense urban, 'r' rocky, 'a' arid,
    //   'd' sand, 'D' dunes, 'B' badlands
    // rivers: 'r' river, 'R' major river, 'c' canal, 'C' major canal, 'v' wadi
    // roads: 'r' road, 'i' improved road;  rails: 'r' rail
    // features: 'A' airfield, 'P' anchorage, 'K' peak, 'F' fortified, 'E' escarpment,
    //   'x' not playable
    std::vector<std::string> terrain, rivers, roads, rails, features;
    std::vector<MapPicturePlace> places;
    std::vector<MapPictureValue> values;  // victory points of objective hexes
};

// Checks every grid's size and characters; false with a message naming the grid, row and column.
bool CheckMapPicture(const MapPicture& picture, std::string& error);
// Clears the map, sets its extent, paints the layers, lets the joint rules shape rivers, roads,
// rails, coasts and escarpments, and sets place names and objective values.
void PaintMapPicture(const MapPicture& picture);
