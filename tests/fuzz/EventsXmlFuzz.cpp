// Fuzz target for the events XML import. Any input must import or be refused cleanly. An
// imported table, written and read back, reaches a fixed point after one round: the second
// round gives the same text (the first may differ where the file left preset events unused).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzStart.h"
#include "files/EventsXml.h"
#include "files/SideXmlFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!ImportEventsXmlTree(ParseSideXmlText(text, "EVENTS", "fuzz.evt"))) return 0;
    const std::string first = WriteXmlNodeText(BuildEventsXml());
    if (!ImportEventsXmlTree(ParseSideXmlText(first, "EVENTS", "again.evt"))) std::abort();
    const std::string second = WriteXmlNodeText(BuildEventsXml());
    if (!ImportEventsXmlTree(ParseSideXmlText(second, "EVENTS", "third.evt")) ||
        WriteXmlNodeText(BuildEventsXml()) != second) {
        std::fprintf(stderr, "the events did not read back:\n%s\n", second.c_str());
        std::abort();
    }
    return 0;
}
