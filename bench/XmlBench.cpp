// Parsing an order-of-battle-sized document: our parser beside pugixml building its DOM from
// the same text. The goal is at least half of pugixml's throughput. A second pair reads the
// parsed tree the way the side-file readers do: every element by name, with its ID and NAME.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstring>
#include <string>

#include "xmlParser/xmlParser.h"

namespace {

// About 3 MB: two forces, 400 formations each, 5 units a formation, 8 equipment rows a unit.
const std::string& Document() {
    // The lambda runs once, on the first call, and every benchmark gets a reference to the same
    // string. They all call Document() ahead of their timed loop, so building the text is never
    // measured.
    static const std::string doc = [] {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<OOB>\n";
        // Runs on across formations and forces, from 0 to 3999, so the unit IDs 1 to 2000 occur
        // once in each force. Unit 2000, for instance, opens the second force with ID 1, X 200 and
        // Y 6.
        int unit = 0;
        for (int force = 0; force < 2; ++force) {
            s += "\t<FORCE ID=\"" + std::to_string(force + 1) + "\" NAME=\"Force " + std::to_string(force + 1) + "\">\n";
            for (int f = 0; f < 400; ++f) {
                s += "\t\t<FORMATION ID=\"" + std::to_string(f + 1) + "\" NAME=\"" + std::to_string(f + 1) +
                     "th Formation\" PROFICIENCY=\"70\" SUPPLY=\"80\" ORDERS=\"Attack\" EMPHASIS=\"Limit Losses\">\n";
                for (int u = 0; u < 5; ++u, ++unit) {
                    s += "\t\t\t<UNIT ID=\"" + std::to_string(unit % 2000 + 1) + "\" NAME=\"" + std::to_string(u + 1) +
                         "/" + std::to_string(f + 1) + " Rifle Bn\" ICON=\"Infantry\" SIZE=\"Battalion\" X=\"" +
                         std::to_string(unit % 300) + "\" Y=\"" + std::to_string(unit / 300) +
                         "\" PROFICIENCY=\"60\" READINESS=\"90\" SUPPLY=\"100\" EMPHASIS=\"Minimize Losses\">\n";
                    // Row IDs run from 100 to 149 in steps of 7. Each NAME holds an entity
                    // reference, so the parse includes text that cannot simply be taken over byte
                    // for byte.
                    for (int e = 0; e < 8; ++e)
                        s += "\t\t\t\t<EQUIPMENT ID=\"" + std::to_string(100 + e * 7) + "\" NAME=\"Rifle Squad &amp; " +
                             std::to_string(e) + "\" NUMBER=\"27\" MAX=\"30\"/>\n";
                    s += "\t\t\t</UNIT>\n";
                }
                s += "\t\t</FORMATION>\n";
            }
            s += "\t</FORCE>\n";
        }
        s += "</OOB>\n";
        return s;
    }();
    return doc;
}

void BM_ParseOurs(benchmark::State& state) {
    const std::string& doc = Document();
    // Both benchmarks of our parser make this call before parsing, so neither relies on the other
    // having run first, as under a benchmark filter.
    SetXmlCharacterMode(true);
    for (auto _ : state) {
        XmlParseResult result;
        // The parser gets no length, only the NUL-terminated text. Result and root live inside the
        // loop body, so destroying them is timed along with the parse.
        XmlNode root = ParseXmlString(doc.c_str(), "OOB", &result);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_ParseOurs)->Unit(benchmark::kMillisecond);

void BM_ParsePugixml(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        pugi::xml_document d;
        // load_buffer parses a private copy and leaves the shared text intact; that copy and the
        // destruction of d are part of the measured time.
        pugi::xml_parse_result r = d.load_buffer(doc.data(), doc.size());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_ParsePugixml)->Unit(benchmark::kMillisecond);

// Elements visited and a sum over what was read, so that nothing is optimised away.
struct Walked {
    int64_t elements = 0;
    int64_t sum = 0;
};

void ReadOurs(const XmlNode& element, Walked& w) {
    ++w.elements;
    w.sum += XmlAttributeInt(element, "ID", 0);
    // strlen makes the walk touch every byte of the name, not just find the attribute.
    w.sum += static_cast<int64_t>(std::strlen(XmlAttributeText(element, "NAME", "")));
}

void BM_WalkOurs(benchmark::State& state) {
    SetXmlCharacterMode(true);
    XmlParseResult result;
    // Parsed once outside the loop, so only the walk is timed.
    const XmlNode oob = ParseXmlString(Document().c_str(), "OOB", &result);
    Walked w;
    for (auto _ : state) {
        int forces = 0;
        // The position among the children lives in the int passed by address, and an empty node
        // ends the loop. Each level declares its counter anew for each parent; a counter carried
        // over would start the next parent's search too far along.
        for (XmlNode force; !(force = XmlChildByName(oob, "FORCE", &forces)).IsEmpty();) {
            ReadOurs(force, w);
            int formations = 0;
            for (XmlNode formation; !(formation = XmlChildByName(force, "FORMATION", &formations)).IsEmpty();) {
                ReadOurs(formation, w);
                int units = 0;
                for (XmlNode unit; !(unit = XmlChildByName(formation, "UNIT", &units)).IsEmpty();) {
                    ReadOurs(unit, w);
                    int rows = 0;
                    for (XmlNode row; !(row = XmlChildByName(unit, "EQUIPMENT", &rows)).IsEmpty();) ReadOurs(row, w);
                }
            }
        }
        benchmark::DoNotOptimize(w);
    }
    // w keeps adding up over all iterations, hence the division. One pass visits 2 + 800 + 4000 +
    // 32000 = 36802 elements; the OOB root is not counted.
    state.counters["elements"] = static_cast<double>(w.elements) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WalkOurs)->Unit(benchmark::kMillisecond);

void ReadPugixml(const pugi::xml_node& element, Walked& w) {
    ++w.elements;
    // A missing attribute reads as 0 here and as an empty string below, the same fallbacks that
    // ReadOurs passes explicitly.
    w.sum += element.attribute("ID").as_int();
    w.sum += static_cast<int64_t>(std::strlen(element.attribute("NAME").as_string()));
}

void BM_WalkPugixml(benchmark::State& state) {
    const std::string& doc = Document();
    pugi::xml_document d;
    // d owns the nodes that the handles below refer to, so it must outlive the walk.
    d.load_buffer(doc.data(), doc.size());
    const pugi::xml_node oob = d.child("OOB");
    Walked w;
    for (auto _ : state) {
        for (pugi::xml_node force : oob.children("FORCE")) {
            ReadPugixml(force, w);
            for (pugi::xml_node formation : force.children("FORMATION")) {
                ReadPugixml(formation, w);
                for (pugi::xml_node unit : formation.children("UNIT")) {
                    ReadPugixml(unit, w);
                    for (pugi::xml_node row : unit.children("EQUIPMENT")) ReadPugixml(row, w);
                }
            }
        }
        benchmark::DoNotOptimize(w);
    }
    // Should equal the count of BM_WalkOurs; if the two differ, the walks did not cover the same
    // elements and their times are not comparable.
    state.counters["elements"] = static_cast<double>(w.elements) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WalkPugixml)->Unit(benchmark::kMillisecond);

}  // namespace
