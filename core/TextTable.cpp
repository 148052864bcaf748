#include "core/TextTable.h"

#include <algorithm>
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

namespace {

void PutEnglishIntoLocalisedIds() {
    std::memset(TextTable, 0, sizeof(TextTable[0]) * LocalisedTextCount);
    for (int i = 0; i < EnglishTextCount; ++i) {
        int id = EnglishTexts[i].id;
        if (id >= 0 && id < LocalisedTextCount) CopyUtf8Clipped(TextTable[id], TextSlotBytes, EnglishTexts[i].text);
    }
}

}  // namespace

bool IsLibraryTextId(int id) { return (id >= 0 && id < LibraryTextCount) || (id >= OwnTextFirst && id < OwnTextLimit); }

const char* EnglishDefault(int id) {
    const EnglishText* end = EnglishTexts + EnglishTextCount;
    const EnglishText* it =
        std::lower_bound(EnglishTexts, end, id, [](const EnglishText& t, int key) { return t.id < key; });
    return it != end && it->id == id ? it->text : "";
}

void LoadTextTable() {
    PutEnglishIntoLocalisedIds();
    for (int id = 0; id < LibraryTextCount; ++id) LoadTextEntry(id, id);
    for (int id = OwnTextFirst; id < OwnTextLimit; ++id) LoadTextEntry(id, id);
}

void ResetTextTable() {
    std::memset(TextTable, 0, sizeof TextTable);
    PutEnglishIntoLocalisedIds();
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
