/*
 * Keeps the texts in one fixed table that the rest of the program reads by id. English goes in
 * first and the texts of ResourceModule are laid over it, so that module must be set before
 * LoadTextTable runs. Run-time texts go in above the localised ids and survive a language load,
 * but not ResetTextTable. TextFormat stands between the table and printf and falls back on the
 * compiled-in English when the conversions differ.
 */
#include "core/TextTable.h"

#include <algorithm>
#include <cstring>
#include <string>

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

// The pointer leads into the table itself, so loading another text into that slot changes what the
// caller sees.
const char* Text(int id) {
    if (id < 0 || id >= TextSlotCount) return "";
    return TextTable[id];
}

namespace {

// The arguments a printf format reads, one letter each (with its length modifier), "!" for a
// format no language may bring (%n, numbered arguments, a conversion left unfinished).
std::string ConversionSignature(const char* format) {
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        // A '*' takes an int of its own from the arguments, so "%*d" gives "i,i,".
        if (*p == '*') {
            out += "i,";
            ++p;
        }
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '$') return "!";
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                out += "i,";
                ++p;
            }
            while (*p >= '0' && *p <= '9') ++p;
        }
        std::string length;
        while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
        // strchr also finds the terminator, so without this test an unfinished conversion would
        // pass as 'i'.
        if (!*p) return "!";
        char kind = 0;
        // %c shares the letter of %d because a char is passed to printf as an int.
        if (std::strchr("di", *p)) kind = 'i';
        else if (std::strchr("ouxXc", *p)) kind = *p == 'c' ? 'i' : 'u';
        else if (std::strchr("eEfFgGaA", *p)) kind = 'f';
        else if (*p == 's') kind = 's';
        else if (*p == 'p') kind = 'p';
        else return "!";
        out += length + kind + ',';
    }
    return out;
}

}  // namespace

const char* TextFormat(int id) {
    const char* english = EnglishDefault(id);
    const char* current = Text(id);
    if (current == english || std::strcmp(current, english) == 0) return current;
    const std::string expected = ConversionSignature(english);
    // An English format that itself gives "!" is matched by no other wording; only an identical
    // text gets through, above.
    return expected != "!" && ConversionSignature(current) == expected ? current : english;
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
    // Clearing first leaves an id without an English text empty instead of holding the previous
    // language's words.
    std::memset(TextTable, 0, sizeof(TextTable[0]) * LocalisedTextCount);
    for (int i = 0; i < EnglishTextCount; ++i) {
        int id = EnglishTexts[i].id;
        if (id >= 0 && id < LocalisedTextCount) CopyUtf8Clipped(TextTable[id], TextSlotBytes, EnglishTexts[i].text);
    }
}

}  // namespace

bool IsLibraryTextId(int id) { return (id >= 0 && id < LibraryTextCount) || (id >= OwnTextFirst && id < OwnTextLimit); }

// The binary search needs EnglishTexts sorted by ascending id; an entry out of order could be
// missed.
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

// This empties the run-time slots as well, so ids given out by FindOrAddTextId before it no longer
// lead to their texts.
void ResetTextTable() {
    std::memset(TextTable, 0, sizeof TextTable);
    PutEnglishIntoLocalisedIds();
}

int32_t FindOrAddTextId(const char* text) {
    constexpr int fallback = TextSlotCount - 1;
    char kept[TextSlotBytes];
    // The text is cut as a stored one would be, so that a long name finds its own slot again. An
    // empty text matches the first empty slot.
    CopyUtf8Clipped(kept, sizeof kept, text ? text : "");
    // The first bytes are compared before the call: most slots differ there, and the equipment's
    // thousands of names are looked up this way at every start.
    for (int i = 0; i < fallback; ++i)
        if (TextTable[i][0] == kept[0] && std::strcmp(TextTable[i], kept) == 0) return i;
    int highest = -1;
    for (int i = fallback - 1; i >= 0; --i)
        if (TextTable[i][0]) {
            highest = i;
            break;
        }
    // With nothing in use above 6399 the new slot is 6400; with 7000 the highest in use it is
    // 7001. Empty slots below the highest are not filled.
    const int slot = highest + 1 < LocalisedTextCount ? LocalisedTextCount : highest + 1;
    if (slot >= fallback - 1) return fallback;
    std::memset(TextTable[slot], 0, TextSlotBytes);
    // The terminator need not be copied: the slot was just zeroed and kept holds 254 bytes at
    // most.
    std::memcpy(TextTable[slot], kept, std::strlen(kept));
    return slot;
}
