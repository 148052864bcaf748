// Fuzz target for the equipment database import. Any input must either import (every entry
// within the table, names in text slots) or be refused with a message and leave the equipment
// table and the text table exactly as they were; the program never ends on a bad file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/TextTable.h"
#include "files/EquipmentDatabase.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"

namespace {

int g_highestSlot = -1;
EquipmentRecord g_before[EquipmentCount];

void Install() {
    InstallHeadlessServices();
    ResetTextTable();
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    // A small built-in table of our own: a category row, an armoured item, a towed gun.
    std::snprintf(TextTable[5000], TextSlotBytes, "%s", "Tanks");
    std::snprintf(TextTable[5001], TextSlotBytes, "%s", "Test Tank");
    std::snprintf(TextTable[5002], TextSlotBytes, "%s", "Field Gun");
    EquipmentTable[0] = EquipmentRecord{5000, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EquipmentTable[1] = EquipmentRecord{5001, 0, 3, 0, 0x402, 0, 40, 20, 1, 7, 0, 0, 0, 0, 24, 30, 0, 85};
    EquipmentTable[2] = EquipmentRecord{5002, 0, 4, 0, 0x2010, 0, 5, 7, 0, 2, 47, 0, 0, 0, 0, 10, 15, 0};
    for (int i = 3; i < EquipmentCount; ++i) EquipmentTable[i].NAME = 5001;
    RememberBuiltInEquipment();
    RestoreBuiltInEquipment();
    for (int i = TextSlotCount - 2; i >= 0; --i)
        if (TextTable[i][0]) {
            g_highestSlot = i;
            break;
        }
}

// The harness's own sweeps over the 10,000 text slots and the 2,018 records carry no coverage
// hooks: they are not the code under test, and with the hooks they cost more than the import.
#define VD_HARNESS __attribute__((no_sanitize("coverage")))

VD_HARNESS void ClearAddedTexts() {
    for (int i = g_highestSlot + 1; i < TextSlotCount - 1; ++i) TextTable[i][0] = 0;
}

VD_HARNESS bool AnyTextAdded() {
    for (int i = g_highestSlot + 1; i < TextSlotCount - 1; ++i)
        if (TextTable[i][0]) return true;
    return false;
}

VD_HARNESS bool EveryEntryNamesATextSlot() {
    for (const EquipmentRecord& e : EquipmentTable)
        if (e.NAME >= static_cast<uint32_t>(TextSlotCount) || e.COUNTRY >= static_cast<uint32_t>(TextSlotCount))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool installed = false;
    if (!installed) {
        Install();
        installed = true;
    }
    // Texts added by the previous input go, so every input meets the same text table.
    ClearAddedTexts();
    RestoreBuiltInEquipment();
    std::memcpy(g_before, EquipmentTable, sizeof g_before);
    Headless().systemBoxes.clear();

    const std::string text(reinterpret_cast<const char*>(data), size);
    const int32_t imported = ImportEquipmentXmlText(text.c_str(), "fuzz.eqp");
    if (imported == 0) {
        if (std::memcmp(g_before, EquipmentTable, sizeof g_before) != 0) {
            std::fprintf(stderr, "a refused file changed the equipment table\n");
            std::abort();
        }
        if (Headless().systemBoxes.size() != 1) {
            std::fprintf(stderr, "a refused file was not reported once\n");
            std::abort();
        }
        if (AnyTextAdded()) {
            std::fprintf(stderr, "a refused file added a text\n");
            std::abort();
        }
        return 0;
    }
    if (!EveryEntryNamesATextSlot()) {
        std::fprintf(stderr, "an imported entry names no text slot\n");
        std::abort();
    }
    // Importing the same file again gives the same table: nothing is derived twice.
    std::memcpy(g_before, EquipmentTable, sizeof g_before);
    if (ImportEquipmentXmlText(text.c_str(), "fuzz.eqp") != 1 || std::memcmp(g_before, EquipmentTable, sizeof g_before) != 0) {
        std::fprintf(stderr, "a second import of the same file differed\n");
        std::abort();
    }
    return 0;
}
