// Small helpers shared by the file readers, the scenario list and start-up.
#include "files/ScenarioDataHelpers.h"

#include <bitset>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "platform/posix/Files.h"
#include "services/Shell.h"
#include "state/EquipmentTable.h"
#include "state/PlaceNames.h"
#include "xmlParser/CodePage.h"

namespace {

constexpr size_t PlaceNameKeptBytes = 25;

}  // namespace

void SetPlaceName(const char* name, int32_t x, int32_t y) {
    if (!name || !name[0]) return;  // an empty name would make a record that reads as free
    // Compare with the name as a record would keep it, so a long name finds its own record again.
    char kept[PlaceNameKeptBytes + 1];
    CopyUtf8Clipped(kept, sizeof kept, name);
    for (PlaceName& p : PlaceNameTable) {
        if (!p.name[0] || std::strncmp(p.name, kept, sizeof p.name) != 0) continue;
        if (x == -1 && y == -1) std::memset(p.name, 0, sizeof p.name);
        p.x = x;
        p.y = y;
        return;
    }
    if (x == -1 && y == -1) return;  // deleting a place that is not there adds nothing
    for (PlaceName& p : PlaceNameTable) {
        if (p.name[0]) continue;
        std::memset(p.name, 0, sizeof p.name);
        std::memcpy(p.name, kept, std::strlen(kept));
        p.x = x;
        p.y = y;
        return;
    }
}

void AppendFormat(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out += FormatTextV(format, args);
    va_end(args);
}

char* FindOrAddText(const char* text) { return TextTable[FindOrAddTextId(text)]; }

void ConvertEquipmentNamesToUtf8() {
    // Records may share a slot (FindOrAddText hands out one slot per text); converting a slot
    // twice would encode its accented letters twice.
    std::bitset<TextSlotCount> done;
    for (const EquipmentRecord& e : EquipmentTable) {
        if (e.NAME >= static_cast<uint32_t>(TextSlotCount) || done.test(e.NAME)) continue;
        done.set(e.NAME);
        char* slot = TextTable[e.NAME];
        std::string converted = CodePageToUtf8(slot);
        std::memset(slot, 0, TextSlotBytes);
        CopyUtf8Clipped(slot, TextSlotBytes, converted.c_str());
    }
}

FixedText<264> StripExtension(const char* name) {
    FixedText<264> out;
    auto& buffer = out.text;
    FormatClipped(buffer, sizeof buffer, "%s", name ? name : "");
    const size_t n = std::strlen(buffer);
    if (n >= 4 && buffer[n - 4] == '.') buffer[n - 4] = 0;
    return out;
}

void FindYearFolder(const char* base, char* out, size_t outSize) {
    if (!out || outSize == 0) return;
    const std::string b = base ? base : "";
    std::string found = FindYearFolder(b);
    if (found.size() >= outSize) found = b;  // a folder that does not fit is not used
    CopyUtf8Clipped(out, outSize, found.c_str());
}

bool ScenarioDocumentExists(char* out, size_t outSize, const char* name, const char* extension) {
    if (!out || outSize == 0) return false;
    const int n = std::snprintf(out, outSize, "%s/%s.%s", LastFileFolder, name ? name : "", extension ? extension : "");
    if (n < 0 || static_cast<size_t>(n) >= outSize) return false;  // cut short: not that file
    // Documents may arrive as "Kursk.PDF": hand on the name as it stands on disk.
    const std::string onDisk = platform::ResolveNoCase(out);
    if (onDisk.size() >= outSize) return false;
    platform::File f = platform::Open(onDisk, platform::OpenMode::Read);
    if (!f.Valid()) return false;
    FormatClipped(out, outSize, "%s", onDisk.c_str());
    return true;
}

bool FindScenarioDocument(const char* name, char* out, size_t outSize) {
    static const char* const extensions[] = {"htm", "pdf", "rtf", "doc", "txt", "xls", "ppt"};
    const std::string full = name ? name : "";
    for (const char* ext : extensions)
        if (ScenarioDocumentExists(out, outSize, full.c_str(), ext)) return true;
    const std::string stripped = StripVersionSuffix(full.c_str()).c_str();
    for (const char* ext : extensions)
        if (ScenarioDocumentExists(out, outSize, stripped.c_str(), ext)) return true;
    return false;
}

bool OpenScenarioDocument(const char* name) {
    char path[264];
    if (FindScenarioDocument(name, path, sizeof path)) OpenDocument(path);
    return true;
}
