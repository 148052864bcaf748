// Parsing an order-of-battle-sized document: our parser beside pugixml building its DOM from
// the same text. The goal is at least half of pugixml's throughput.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

#include "xmlParser/xmlParser.h"

namespace {

// About 3 MB: two forces, 400 formations each, 5 units a formation, 8 equipment rows a unit.
const std::string& Document() {
    static const std::string doc = [] {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<OOB>\n";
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
    SetXmlCharacterMode(true);
    for (auto _ : state) {
        XmlParseResult result;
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
        pugi::xml_parse_result r = d.load_buffer(doc.data(), doc.size());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_ParsePugixml)->Unit(benchmark::kMillisecond);

}  // namespace
