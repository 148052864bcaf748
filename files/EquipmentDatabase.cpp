// The equipment database file, the derived combat values and the weapons text.
#include "files/EquipmentDatabase.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "core/DataFolders.h"
#include "core/IntegerRange.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "files/ScenarioDataHelpers.h"
#include "files/XmlImportReport.h"
#include "platform/posix/Files.h"
#include "state/EquipmentDerivation.h"
#include "xmlParser/xmlParser.h"

const char* const EquipmentNoteLegend[EquipmentNoteCount] = {
    "armored",
    "active defender",
    "reconnaissance",
    "static (no movement unless transported)",
    "engineer",
    "horse movement",
    "fixed (no movement)",
    "transport",
    "slow movement",
    "motorized movement",
    "helicopter movement",
    "high altitude anti air capability",
    "long range",
    "light naval",
    "medium naval",
    "heavy naval",
    "carrier naval",
    "low altitude aircraft",
    "high altitude aircraft",
    "amphibious",
    "naval aircraft",
    "riverine movement",
    "high/low altitude anti air capability",
    "all weather",
    "anti shipping",
    "fast horse movement",
    "major fording support",
    "rail movement",
    "anti shipping only",
    "slow motorized movement",
    "fast motorized movement",
    "composite armor",
    "laminate armor",
    "nbc protection",
    "nuclear capability",
    "kinetic anti-armor",
    "precision guided weapons",
    "in flight refueling",
    "lightweight",
    "airborne movement allowed",
    "optics1 (enhanced targeting)",
    "optics2 (enhanced targeting)",
    "optics3 (enhanced targeting)",
    "optics4 (enhanced targeting)",
    "support (supply)",
    "command",
    "smoke",
    "reactive armor",
    "police (traffic control)",
    "light transport helicopter",
    "medium transport helicopter",
    "heavy transport helicopter",
    "agile",
    "roadbound",
    "capable of extended range fire",
    "standoff weapons",
    "shock cavalry",
    "rail repair",
    "infantry",
    "poor geometry",
    "fair geometry",
    "dual purpose missilestorpedo",
    "",
};

namespace {

// The raw built-in table, before any value was derived from it.
std::unique_ptr<EquipmentRecord[]> g_builtIn;

// Note n of the 64 flag bits: 0..31 in the first word, 32..63 in the second.
bool Note(const EquipmentRecord& e, int n) {
    return n < 32 ? ((e.Flags1 >> n) & 1u) != 0 : ((e.Flags2 >> (n - 32)) & 1u) != 0;
}

// The table every import starts from: the built-in values with their derived values, as
// start-up leaves them.
void DerivedBuiltIn(EquipmentRecord* out) {
    for (int i = 0; i < EquipmentCount; ++i) {
        out[i] = g_builtIn[i];
        RecomputeEquipmentDerived(out[i], i);
    }
}

// A number as the file writes it: blanks, a sign and decimal digits, read the way strtol reads
// and held to 32 bits; an empty text gives 0.
int32_t ParseInt(const char* text) {
    if (!text) return 0;
    long long v = std::strtoll(text, nullptr, 10);
    return Saturate(v);
}

uint32_t ParseUnsigned(const char* text) {
    if (!text) return 0;
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n') ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return 0;
    unsigned long long v = std::strtoull(text, nullptr, 10);
    return static_cast<uint32_t>(v > UINT32_MAX ? UINT32_MAX : v);
}

// The element's text: none when the element is missing, "" when it has no text.
std::optional<std::string> ChildText(const XmlNode& item, const char* name) {
    XmlNode child = XmlChildByName(item, name);
    if (child.IsEmpty()) return std::nullopt;
    const char* text = XmlFirstText(child);
    return std::string(text ? text : "");
}

// The entry number of an element named "ITEM_<n>" (letter case ignored, no leading zeros),
// -1 for any other name or a number outside the table.
int ItemNumber(const char* name) {
    if (!name) return -1;
    static const char prefix[] = "ITEM_";
    for (int i = 0; i < 5; ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != prefix[i]) return -1;
    const char* digits = name + 5;
    if (!std::isdigit(static_cast<unsigned char>(digits[0]))) return -1;
    if (digits[0] == '0' && digits[1]) return -1;
    long n = 0;
    for (const char* p = digits; *p; ++p) {
        if (!std::isdigit(static_cast<unsigned char>(*p))) return -1;
        n = n * 10 + (*p - '0');
        if (n >= EquipmentCount) return -1;
    }
    return static_cast<int>(n);
}

struct StagedNames {
    std::optional<std::string> name;
    std::optional<std::string> country;
};

void ReadItem(const XmlNode& item, EquipmentRecord& e, StagedNames& names) {
    // A text that differs from the entry's present one takes a text slot, at commit time.
    auto stageText = [&](const char* element, uint32_t current, std::optional<std::string>& staged) {
        std::optional<std::string> text = ChildText(item, element);
        // An empty element keeps the text: it would otherwise point at an empty slot that a later
        // text could fill.
        if (!text || text->empty()) return;
        if (*text != Text(static_cast<int>(current))) staged = std::move(text);
    };
    stageText("NAME", e.NAME, names.name);
    stageText("COUNTRY", e.COUNTRY, names.country);

    struct Field {
        const char* element;
        int32_t EquipmentRecord::* member;
    };
    static const Field fields[] = {
        {"EQUIP1", &EquipmentRecord::EQUIP1},  {"EQUIP2", &EquipmentRecord::EQUIP2},
        {"AT", &EquipmentRecord::AT},          {"AP", &EquipmentRecord::AP},
        {"AA", &EquipmentRecord::AA},          {"DF", &EquipmentRecord::DF},
        {"ARTY_RNG", &EquipmentRecord::ARTY_RNG}, {"EARLY_RNG", &EquipmentRecord::EARLY_RNG},
        {"SHELL_W", &EquipmentRecord::SHELL_W}, {"SAM_RNG", &EquipmentRecord::SAM_RNG},
        {"NUKE", &EquipmentRecord::NUKE},      {"VOL", &EquipmentRecord::VOL},
        {"WEIGHT", &EquipmentRecord::WEIGHT},  {"ARMOR", &EquipmentRecord::ARMOR},
    };
    for (const Field& f : fields) {
        std::optional<std::string> text = ChildText(item, f.element);
        if (text) e.*f.member = ParseInt(text->c_str());
    }

    auto flagWord = [&](int first) {
        uint32_t word = 0;
        for (int k = 0; k < 4; ++k) {
            char element[8];
            std::snprintf(element, sizeof element, "FLAG%d", first + k);
            std::optional<std::string> text = ChildText(item, element);
            word += (text ? ParseUnsigned(text->c_str()) : 0u) << (8 * k);
        }
        return word;
    };
    e.Flags1 = flagWord(0);
    e.Flags2 = flagWord(4);
}

// Reads a parsed document into the staging table; false with the reason when its shape is not
// that of an equipment database.
bool ReadDatabase(const XmlNode& root, EquipmentRecord* staging, std::vector<StagedNames>& names,
                  std::string& reason) {
    XmlNode units = XmlChildByName(root, "UNITS");
    if (units.IsEmpty()) {
        reason = "No UNITS element.";
        return false;
    }
    XmlNode database = XmlChildByName(units, "UNITS_DATABASE");
    if (database.IsEmpty()) {
        reason = "No UNITS_DATABASE element.";
        return false;
    }
    const char* scaledText = XmlAttributeText(database, "SCALED", nullptr);
    const bool scaled = !(scaledText && std::strcmp(scaledText, "0") == 0);

    // One walk over the children finds each entry's first element.
    std::vector<int> itemAt(EquipmentCount, -1);
    const int count = XmlChildCount(database);
    for (int c = 0; c < count; ++c) {
        XmlNode child = XmlChildAt(database, c);
        int n = ItemNumber(XmlNodeName(child));
        if (n >= 0 && itemAt[n] < 0) itemAt[n] = c;
    }

    for (int i = 0; i < EquipmentCount; ++i) {
        if (itemAt[i] < 0) continue;  // keeps the built-in entry
        // A scaled file's values are raw: start the entry from the raw built-in values so that
        // what the file leaves out is derived once, with the rest.
        if (scaled) staging[i] = g_builtIn[i];
        ReadItem(XmlChildAt(database, itemAt[i]), staging[i], names[i]);
        if (scaled) RecomputeEquipmentDerived(staging[i], i);
    }
    return true;
}

}  // namespace

void RememberBuiltInEquipment() {
    if (!g_builtIn) g_builtIn = std::make_unique<EquipmentRecord[]>(EquipmentCount);
    std::memcpy(g_builtIn.get(), EquipmentTable, sizeof EquipmentTable);
}

bool HaveBuiltInEquipment() { return g_builtIn != nullptr; }

void RestoreBuiltInEquipment() {
    if (!g_builtIn) return;
    DerivedBuiltIn(EquipmentTable);
}

namespace {

int32_t ImportEquipmentTree(const XmlNode& root, const char* path, CXmlImportReport& report) {
    if (!g_builtIn) RememberBuiltInEquipment();
    auto staging = std::make_unique<EquipmentRecord[]>(EquipmentCount);
    DerivedBuiltIn(staging.get());
    std::vector<StagedNames> names(EquipmentCount);
    std::string reason;
    if (!ReadDatabase(root, staging.get(), names, reason)) {
        report.ShowReason(path, reason.c_str());
        return 0;
    }
    // The whole file was read: now the names take their slots and the table is replaced.
    for (int i = 0; i < EquipmentCount; ++i) {
        if (names[i].name) staging[i].NAME = static_cast<uint32_t>(FindOrAddTextId(names[i].name->c_str()));
        if (names[i].country) staging[i].COUNTRY = static_cast<uint32_t>(FindOrAddTextId(names[i].country->c_str()));
    }
    std::memcpy(EquipmentTable, staging.get(), sizeof EquipmentTable);
    return 1;
}

// A tree that parsed cleanly is imported; a warning is refused as well: a file with a stray end
// tag is not what its author meant.
int32_t ImportParsedEquipment(const XmlNode& root, const XmlParseResult& result, const char* path,
                              CXmlImportReport& report) {
    if (root.IsEmpty() || result.error != XmlErrorNone) {
        report.ShowParseError(path, "MERO_EXE", result);
        return 0;
    }
    return ImportEquipmentTree(root, path, report);
}

}  // namespace

int32_t ImportEquipmentXmlText(const char* text, const char* path) {
    CXmlImportReport report;
    XmlParseResult result;
    const char* body = text ? text : "";
    if (std::strncmp(body, "\xEF\xBB\xBF", 3) == 0) body += 3;  // a byte-order mark, as files carry one
    const XmlNode root = ParseXmlString(body, "MERO_EXE", &result);
    return ImportParsedEquipment(root, result, path, report);
}

int32_t ImportEquipmentXml(const char* path) {
    CXmlImportReport report;
    XmlParseResult result;
    const XmlNode root = OpenXmlFile(path, "MERO_EXE", &result);
    return ImportParsedEquipment(root, result, path, report);
}

void LoadEquipmentDatabase(const char* name) {
    std::string found;
    platform::File f = OpenDataFile(std::string(name ? name : "") + ".eqp", &found);
    if (!f.Valid()) f = OpenDataFile("Equipment.eqp", &found);
    if (!f.Valid()) return;
    f.Close();
    ImportEquipmentXml(found.c_str());
}

std::string EquipmentTextLine(int32_t entry) {
    std::string line;
    if (entry < 0 || entry >= EquipmentCount) return line;
    const EquipmentRecord& e = EquipmentTable[entry];
    const char* name = Text(static_cast<int>(e.NAME));
    if (Note(e, 0)) {
        AppendFormat(line, "\r\n%s\r\n", name);
        return line;
    }
    std::string atType;
    if (e.AT == 0) {
        atType = "None";
    } else {
        atType = Note(e, 36) ? "kinetic" : "HEAT";
        static const char* const optics[] = {", targeting+", ", targeting++", ", targeting+++", ", targeting++++"};
        for (int k = 0; k < 4; ++k)
            if (Note(e, 41 + k)) {
                atType += optics[k];
                break;
            }
    }
    std::string armour;
    if (!Note(e, 1)) {
        armour = "None";
    } else {
        int64_t kinetic = e.ARMOR, heat = e.ARMOR;
        if (Note(e, 32)) {
            kinetic = int64_t{e.ARMOR} * 11 / 10;
            heat = int64_t{e.ARMOR} * 15 / 10;
        } else if (Note(e, 33)) {
            kinetic = int64_t{e.ARMOR} * 12 / 10;
            heat = int64_t{e.ARMOR} * 20 / 10;
        }
        if (Note(e, 48)) heat += 30;
        if (kinetic == heat) AppendFormat(armour, "%lld", static_cast<long long>(kinetic));
        else AppendFormat(armour, "%lld, %lld %s", static_cast<long long>(kinetic), static_cast<long long>(heat), "vs. HEAT");
    }
    std::string notes;
    bool first = true;
    for (int n = 1; n <= 60; ++n) {
        if (!Note(e, n)) continue;
        AppendFormat(notes, first ? "%d" : ",%d", n);
        first = false;
    }
    if (e.ARTY_RNG != 0) AppendFormat(notes, ", range=%d, shell weight=%dkg", e.ARTY_RNG, e.SHELL_W);
    if (e.SAM_RNG != 0) AppendFormat(notes, ", aa range=%d", e.SAM_RNG);
    if (Note(e, 1)) {
        if (e.VOL == 999) {
            notes += "~100";
        } else if (e.VOL > 0) {
            const long long rcsb = static_cast<long long>(std::sqrt(e.VOL / 24.0) * 100.0);
            if (rcsb != 0) AppendFormat(notes, "~%lld", rcsb);
        }
    } else {
        notes += "~n/a";
    }
    AppendFormat(line, "%s~%s~%d~%s~%d~%d~%d~%s~%s\r\n", name, Text(static_cast<int>(e.COUNTRY)), e.AT, atType.c_str(),
                 e.AP, e.AA, e.DF, armour.c_str(), notes.c_str());
    return line;
}

std::string EquipmentTextFileContents() {
    std::string out = "Castrelle Equipment\r\n\r\n";
    out += "Equipment~Info~Anti Armor~Anti Armor Type~Anti Personnel~Anti Air~Defense~Armor~Notes~RCSB\r\n";
    for (int i = 0; i < EquipmentCount; ++i) out += EquipmentTextLine(i);
    out += "\r\nNotes\r\n";
    for (int n = 1; n <= EquipmentNoteCount; ++n) AppendFormat(out, "%d:%s\r\n", n, EquipmentNoteLegend[n - 1]);
    out += "RCSB: Relative Cross Section Bias, a measure of size.";
    return out;
}

void WriteEquipmentTextFile() {
    if (!HaveBuiltInEquipment()) RememberBuiltInEquipment();
    for (int i = 0; i < EquipmentCount; ++i) RecomputeEquipmentDerived(i);
    if (!UberdudeSwitch) return;
    const std::string text = EquipmentTextFileContents();
    platform::WriteFileAtomically(DataFolderPath(EquipmentTextFileName), text.data(), text.size());
}
