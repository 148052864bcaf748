#include "core/TextTable.h"

#include <cstring>

#include "core/EnglishTexts.h"
#include "core/ProgramResources.h"
#include "core/Utf8.h"

char TextTable[TextSlotCount][TextSlotBytes];
platform::ModuleHandle ResourceModule = nullptr;

namespace {
// The table starts out in English before anything else runs.
struct EnglishAtStart {
    EnglishAtStart() { ResetTextTable(); }
} g_englishAtStart;
}  // namespace

const char* Text(int id) {
    if (id < 0 || id >= TextSlotCount) return "";
    return TextTable[id];
}

platform::ModuleHandle ProgramInstance() {
    static platform::ModuleHandle own = platform::ModuleFromTable(&ProgramResourceTable());
    return own;
}

void LoadTextEntry(int id, int slot) {
    if (slot < 0 || slot >= TextSlotCount) return;
    const char* text = platform::LoadResourceString(ResourceModule, id);
    if (!text) return;  // a library without this id leaves the default in place
    CopyUtf8Clipped(TextTable[slot], TextSlotBytes, text);
}

void LoadTextTable() {
    for (int id = 0; id < LocalisedTextCount; ++id) LoadTextEntry(id, id);
}

void ResetTextTable() {
    std::memset(TextTable, 0, sizeof TextTable);
    for (int i = 0; i < EnglishTextCount; ++i) {
        int id = EnglishTexts[i].id;
        if (id >= 0 && id < LocalisedTextCount) CopyUtf8Clipped(TextTable[id], TextSlotBytes, EnglishTexts[i].text);
    }
}

int32_t FindOrAddTextId(const char* text) {
    constexpr int fallback = TextSlotCount - 1;
    char kept[TextSlotBytes];
    CopyUtf8Clipped(kept, sizeof kept, text ? text : "");
    for (int i = 0; i < fallback; ++i)
        if (std::strcmp(TextTable[i], kept) == 0) return i;
    int highest = -1;
    for (int i = fallback - 1; i >= 0; --i)
        if (TextTable[i][0]) {
            highest = i;
            break;
        }
    const int slot = highest + 1 < LocalisedTextCount ? LocalisedTextCount : highest + 1;
    if (slot >= fallback - 1) return fallback;
    std::memset(TextTable[slot], 0, TextSlotBytes);
    std::memcpy(TextTable[slot], kept, std::strlen(kept));
    return slot;
}
