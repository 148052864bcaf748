/*
 * Gives tests temporary files to work with and a way to see which live game tables have changed. A
 * test calls SideTables::Take before the step it examines; DifferFromLive then compares that copy
 * with the global tables and names the parts that no longer match. The copy stays as it was taken,
 * so it can be compared again after further steps.
 */
#include "tests/files/SideXmlTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "services/headless/Headless.h"

// The running test's name keeps tests of different names apart; outside a test gtest returns null
// and x is used.
std::string SideTempPath(const char* name) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return testing::TempDir() + "xmlfiles_" + (info ? info->name() : "x") + "_" + name;
}

// Binary mode keeps CR LF as stored. A file that cannot be opened gives an empty string, just like
// an empty file.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

namespace {
template <typename T, size_t N>
std::vector<T> Copy(const T (&table)[N]) {
    return std::vector<T>(table, table + N);
}
// The size is checked first, so memcmp cannot read past a vector that was never filled. Bytes
// after a name's closing zero count as well.
template <typename T, size_t N>
bool Same(const std::vector<T>& v, const T (&table)[N]) {
    return v.size() == N && std::memcmp(v.data(), table, sizeof table) == 0;
}
}  // namespace

SideTables SideTables::Take() {
    SideTables t;
    t.units = Copy(UnitTable);
    t.formations = Copy(FormationTable);
    t.forces = Copy(ForceRecords);
    t.pool = Copy(ReplacementPool);
    t.hexIndex = Copy(UnitHexIndex);
    t.map = Copy(MapGrid);
    t.places = Copy(PlaceNameTable);
    t.events = Copy(EventTable);
    t.maxX = MapMaxX;
    t.maxY = MapMaxY;
    return t;
}

std::vector<std::string> SideTables::DifferFromLive() const {
    std::vector<std::string> differ;
    if (!Same(units, UnitTable)) differ.push_back("units");
    if (!Same(formations, FormationTable)) differ.push_back("formations");
    if (!Same(forces, ForceRecords)) differ.push_back("forces");
    if (!Same(pool, ReplacementPool)) differ.push_back("pool");
    if (!Same(hexIndex, UnitHexIndex)) differ.push_back("hex index");
    if (!Same(map, MapGrid)) differ.push_back("map");
    if (!Same(places, PlaceNameTable)) differ.push_back("places");
    if (!Same(events, EventTable)) differ.push_back("events");
    if (maxX != MapMaxX || maxY != MapMaxY) differ.push_back("bounds");
    return differ;
}

std::vector<std::string> BoxTitles() {
    std::vector<std::string> titles;
    for (const HeadlessMessageBox& b : Headless().messageBoxes) titles.push_back(b.title);
    return titles;
}
