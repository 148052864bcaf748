// Small helpers shared by the file readers, the scenario list and start-up.
#include "files/ScenarioDataHelpers.h"

#include <bitset>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "platform/posix/Files.h"
#include "services/Shell.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/PlaceNames.h"
#include "xmlParser/CodePage.h"

#define VD_T(id) TextTable[id]
const char* const EventTriggerNames[EventTriggerKindCount] = {
    VD_T(510),  VD_T(511),  VD_T(512),  VD_T(513),  VD_T(514), VD_T(515), VD_T(516),  VD_T(517),
    VD_T(2051), VD_T(2052), VD_T(2033), VD_T(2034), VD_T(518), VD_T(519), VD_T(1767), VD_T(1768)};

const char* const EventEffectNames[EventEffectKindCount] = {
    VD_T(520),  VD_T(521),  VD_T(522),  VD_T(523),  VD_T(524),  VD_T(525),  VD_T(526),  VD_T(527),  VD_T(528),
    VD_T(529),  VD_T(530),  VD_T(531),  VD_T(532),  VD_T(2053), VD_T(2054), VD_T(2035), VD_T(2036), VD_T(533),
    VD_T(534),  VD_T(535),  VD_T(536),  VD_T(537),  VD_T(538),  VD_T(539),  VD_T(540),  VD_T(541),  VD_T(542),
    VD_T(543),  VD_T(544),  VD_T(545),  VD_T(546),  VD_T(547),  VD_T(548),  VD_T(549),  VD_T(550),  VD_T(551),
    VD_T(1056), VD_T(554),  VD_T(557),  VD_T(555),  VD_T(558),  VD_T(556),  VD_T(559),  VD_T(560),  VD_T(561),
    VD_T(424),  VD_T(425),  VD_T(428),  VD_T(429),  VD_T(1784), VD_T(1785), VD_T(1786), VD_T(1787), VD_T(1788),
    VD_T(1789), VD_T(1790), VD_T(1791), VD_T(1792), VD_T(1793), VD_T(1794), VD_T(1795), VD_T(1796), VD_T(1797),
    VD_T(1798), VD_T(1822), VD_T(1863), VD_T(1864), VD_T(1865), VD_T(552),  VD_T(553)};
#undef VD_T

const char* EventTriggerName(int32_t kind) {
    return kind >= 0 && kind < EventTriggerKindCount ? EventTriggerNames[kind] : "";
}

const char* EventEffectName(int32_t kind) {
    return kind >= 0 && kind < EventEffectKindCount ? EventEffectNames[kind] : "";
}

namespace {

int32_t IndexOfName(const char* const* names, int count, const char* name) {
    if (!name) return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return i;
    return -1;
}

constexpr size_t PlaceNameKeptBytes = 25;

}  // namespace

int32_t EventTriggerIndex(const char* name) { return IndexOfName(EventTriggerNames, EventTriggerKindCount, name); }
int32_t EventEffectIndex(const char* name) { return IndexOfName(EventEffectNames, EventEffectKindCount, name); }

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
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        const size_t old = out.size();
        out.resize(old + static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[old], static_cast<size_t>(n) + 1, format, again);
        out.resize(old + static_cast<size_t>(n));
    }
    va_end(again);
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
    std::snprintf(buffer, sizeof buffer, "%s", name ? name : "");
    const size_t n = std::strlen(buffer);
    if (n >= 4 && buffer[n - 4] == '.') buffer[n - 4] = 0;
    return out;
}

bool IsDefaultStartDate() {
    return Calendar.startYear == 1939 && Calendar.startMonth == 1 && Calendar.startDay == 1;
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
    std::snprintf(out, outSize, "%s", onDisk.c_str());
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
