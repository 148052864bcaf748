// The scenario source: what the map, order-of-battle and events XML files do not carry, in a
// small readable file, applied to the tables through the engine's own functions.
//
// Format. One entry per line; blank lines and lines starting with '#' are skipped. Numbers are
// decimal. Forces are written as they are shown, 1 and 2; days, months, years and turns as shown
// (from 1). Paths are relative to the source file's folder.
//
//   title <text>                         the scenario's title (the .sce is named after it)
//   first-force <1|2>                    the force that moves first
//   map <file.mml>                       map XML: hexes and place names; or a map picture
//                                        (any other extension, see MapArt.cpp), which is painted
//                                        and written as map XML beside the scenario, then read
//   oob <file.oob>                       order-of-battle XML: formations, units, equipment
//   events <file.evt>                    events XML (imported events are armed)
//   calendar <length> <part> <day> <month> <year> <turns>
//                                        length 0 six hours .. 4 a week; part 0..3 the quarter of
//                                        the day turn 1 starts in; turns = the number of turns
//   environment <scale> <climate> <precipitation> <temperature>
//                                        scale 0..6 (2.5 .. 50 km a hex), climate 0..2, base
//                                        precipitation 0 heavy .. 4 none, temperature 0..7
//   force <1|2> name <text>              force name (the side name is its first 16 characters)
//   force <1|2> <value> <number>         value is one of: proficiency, supply, flag,
//                                        supply-radius, track, shock, air-shock,
//                                        electronic-support, communication, night-capability,
//                                        rail-damage, nbc
//   supply <1|2> <x> <y>                 a supply point of the force (at most 99 a force)
//   replacements <1|2> <available> <rate> <first turn> <last turn|none> <item name>
//                                        a replacement pool entry; the item by its exact name
//   ownership deployments                every land hex to the force whose units are nearer
//   begin <briefing|victory-1|victory-2|draw>
//   ...lines of text...                  each line a paragraph, which the screens wrap to their boxes
//   end                                  the scenario's four texts
//
// Map, order of battle and events are read first, whatever their place in the file; the rest
// follows in the order above, ownership last, so that it sees the deployed units.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/turn/Supply.h"
#include "files/EventsXml.h"
#include "files/MapXml.h"
#include "files/OobXml.h"
#include "files/ScenarioRecords.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/MapReset.h"
#include "state/Ownership.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

namespace {

struct SourceLine {
    int number;
    std::vector<std::string> words;
    std::string rest(size_t from) const {  // the words from `from` on, joined by single blanks
        std::string out;
        for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
        return out;
    }
};

struct ScenarioSource {
    std::string folder;
    std::string path;
    std::string title;
    std::string mapPath, oobPath, eventsPath;
    std::string texts[4];
    bool haveText[4] = {};
    std::vector<SourceLine> lines;  // every other entry, applied in order after the XML files
};

std::string Where(const ScenarioSource& s, int line) { return s.path + ":" + std::to_string(line) + ": "; }

bool ParseInt(const std::string& word, int64_t lo, int64_t hi, int32_t& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (errno || *end || v < lo || v > hi) return false;
    out = static_cast<int32_t>(v);
    return true;
}

std::string Resolve(const ScenarioSource& s, const std::string& p) {
    if (p.empty() || p[0] == '/') return p;
    return s.folder + p;
}

bool ReadSource(const std::string& path, ScenarioSource& s, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    s.path = path;
    const size_t slash = path.find_last_of('/');
    s.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    static const char* const textNames[4] = {"briefing", "victory-1", "victory-2", "draw"};
    std::string raw;
    int number = 0;
    int inText = -1;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (inText >= 0) {
            if (raw == "end") {
                inText = -1;
                continue;
            }
            // Stored texts end their lines with a carriage return and a line feed, as the editor's
            // briefing dialogs write them: the picker breaks its lines on the carriage return.
            if (s.haveText[inText] && !s.texts[inText].empty()) s.texts[inText] += "\r\n";
            s.texts[inText] += raw;
            s.haveText[inText] = true;
            continue;
        }
        std::istringstream words(raw);
        SourceLine line{number, {}};
        for (std::string w; words >> w;) line.words.push_back(w);
        if (line.words.empty() || line.words[0][0] == '#') continue;
        const std::string& key = line.words[0];
        if (key == "begin") {
            int which = -1;
            for (int i = 0; i < 4; ++i)
                if (line.words.size() == 2 && line.words[1] == textNames[i]) which = i;
            if (which < 0) {
                error = Where(s, number) + "begin needs one of briefing, victory-1, victory-2, draw";
                return false;
            }
            inText = which;
            s.haveText[which] = true;
            s.texts[which].clear();
        } else if (key == "title" || key == "map" || key == "oob" || key == "events") {
            if (line.words.size() < 2) {
                error = Where(s, number) + key + " needs a value";
                return false;
            }
            const std::string value = line.rest(1);
            if (key == "title") s.title = value;
            else if (key == "map") s.mapPath = Resolve(s, value);
            else if (key == "oob") s.oobPath = Resolve(s, value);
            else s.eventsPath = Resolve(s, value);
        } else {
            s.lines.push_back(line);
        }
    }
    if (inText >= 0) {
        error = path + ": a text block has no end";
        return false;
    }
    if (s.title.empty() || s.mapPath.empty() || s.oobPath.empty() || s.eventsPath.empty()) {
        error = path + ": title, map, oob and events are all needed";
        return false;
    }
    return true;
}

// Whatever a reader showed (a parse error, a replaced value, an invalid event) is an authoring
// fault of the shipped data: the build stops on it.
bool NoMessagesSince(size_t before, const std::string& file, std::string& error) {
    const auto& boxes = Headless().messageBoxes;
    if (boxes.size() == before) return true;
    error = file + ": ";
    for (size_t i = before; i < boxes.size(); ++i) error += boxes[i].title + " - " + boxes[i].text + "; ";
    return false;
}

int32_t EquipmentByName(const std::string& name) {
    for (int32_t id = 0; id < EquipmentCount; ++id) {
        const EquipmentRecord& e = EquipmentTable[id];
        if (!(e.Flags1 & EqCategory) && name == Text(static_cast<int>(e.NAME))) return id;
    }
    return -1;
}

// A slot whose name matched no item keeps the empty id of a fresh record, a category row; such a
// unit would look equipped and carry nothing.
bool EveryUnitSlotNamesAnItem(const std::string& file, std::string& error) {
    for (uint32_t u = 0; u < UnitCount; ++u) {
        const UnitRecord& r = UnitTable[u];
        for (int k = 0; k < UnitSlotCount; ++k) {
            const EquipmentSlot& s = r.EQUIPMENT[k];
            if (s.NUMBER == 0 && s.MAX == 0) continue;
            if (s.ItemId >= static_cast<uint32_t>(EquipmentCount) || (EquipmentTable[s.ItemId].Flags1 & EqCategory)) {
                error = file + ": unit " + std::to_string(u % 2000 + 1) + " of force " + std::to_string(u / 2000 + 1) +
                        " (" + r.NAME + "), equipment " + std::to_string(k + 1) + ": no such item in the database";
                return false;
            }
        }
    }
    return true;
}

// Every unit on the map must be allowed where it stands, as the deployment editor would have
// placed it: on land it can enter, an airfield for aircraft, water for ships, at most 9 a hex.
bool EveryUnitMayStandWhereItIs(const std::string& file, std::string& error) {
    for (uint32_t u = 0; u < UnitCount; ++u) {
        const UnitRecord& r = UnitTable[u];
        if (!UnitHasEquipment(u, true)) continue;
        if (!CanUnitDeployAt(r.X, r.Y, u, false)) {
            error = file + ": unit " + std::to_string(u % 2000 + 1) + " of force " + std::to_string(u / 2000 + 1) + " (" +
                    r.NAME + ") may not stand at " + std::to_string(r.X) + "," + std::to_string(r.Y);
            return false;
        }
    }
    return true;
}

bool ApplyForceValue(const SourceLine& line, const ScenarioSource& s, std::string& error) {
    int32_t force = 0;
    if (line.words.size() < 4 || !ParseInt(line.words[1], 1, 2, force)) {
        error = Where(s, line.number) + "force needs 1 or 2, a value name and a value";
        return false;
    }
    const int f = force - 1;
    const std::string& what = line.words[2];
    if (what == "name") {
        const std::string name = line.rest(3);
        ForceRecord& r = ForceRecords[f];
        std::memset(r.name, 0, sizeof r.name);
        CopyUtf8Clipped(r.name, sizeof r.name, name.c_str());
        return true;
    }
    struct Value {
        const char* name;
        int32_t lo, hi;
        int32_t* target;
    };
    const Value values[] = {
        {"proficiency", 0, 100, &ForceRecords[f].proficiency},
        {"supply", 0, 100, &ForceRecords[f].supplyLevel},
        {"flag", 0, 1000, reinterpret_cast<int32_t*>(&ForceRecords[f].flagIndex)},
        {"supply-radius", 0, 25, &SupplyRadius[f]},
        {"track", 0, 2, &ObjectiveTrackInUse[f]},
        {"shock", 0, 1000, &ForceShock[f]},
        {"air-shock", 0, 1000, &ForceAirShock[f]},
        {"electronic-support", 0, 100, &ForceElectronicSupport[f]},
        {"communication", 0, 100, &ForceCommunicationLevel[f]},
        {"night-capability", 0, 100, &NightCapabilityPercent[f]},
        {"rail-damage", 0, 100, &RailDamageChance[f]},
        {"nbc", 0, 100, &ForceNbcLevel[f]},
    };
    for (const Value& v : values) {
        if (what != v.name) continue;
        int32_t n = 0;
        if (line.words.size() != 4 || !ParseInt(line.words[3], v.lo, v.hi, n)) {
            error = Where(s, line.number) + "force " + what + " needs a number " + std::to_string(v.lo) + ".." +
                    std::to_string(v.hi);
            return false;
        }
        *v.target = n;
        return true;
    }
    error = Where(s, line.number) + "unknown force value '" + what + "'";
    return false;
}

bool ApplyLine(const SourceLine& line, const ScenarioSource& s, bool& ownership, std::string& error) {
    const std::string& key = line.words[0];
    const auto bad = [&](const std::string& what) {
        error = Where(s, line.number) + what;
        return false;
    };
    if (key == "force") return ApplyForceValue(line, s, error);
    if (key == "first-force") {
        int32_t f = 0;
        if (line.words.size() != 2 || !ParseInt(line.words[1], 1, 2, f)) return bad("first-force needs 1 or 2");
        ScenarioHeader.firstForce = static_cast<uint32_t>(f - 1);
        return true;
    }
    if (key == "calendar") {
        int32_t v[6];
        const int64_t lo[6] = {0, 0, 1, 1, 1850, 1};
        const int64_t hi[6] = {4, 3, 31, 12, 2100, 999};
        if (line.words.size() != 7) return bad("calendar needs length, part, day, month, year and turns");
        for (int i = 0; i < 6; ++i)
            if (!ParseInt(line.words[i + 1], lo[i], hi[i], v[i])) return bad("calendar value " + line.words[i + 1] + " is out of range");
        Calendar.turnLengthCode = v[0];
        Calendar.startPart = v[1];
        Calendar.startDay = v[2] - 1;
        Calendar.startMonth = v[3] - 1;
        Calendar.startYear = v[4] - 1;
        Calendar.currentTurn = 0;
        Calendar.lastTurn = v[5] - 1;
        return true;
    }
    if (key == "environment") {
        int32_t v[4];
        const int64_t hi[4] = {6, 2, 4, 7};
        if (line.words.size() != 5) return bad("environment needs scale, climate, precipitation and temperature");
        for (int i = 0; i < 4; ++i)
            if (!ParseInt(line.words[i + 1], 0, hi[i], v[i])) return bad("environment value " + line.words[i + 1] + " is out of range");
        Environment.MapScale = static_cast<uint32_t>(v[0]);
        Environment.climateArea = static_cast<uint32_t>(v[1]);
        Environment.precipitation = static_cast<uint32_t>(v[2]);
        Environment.temperature = static_cast<uint32_t>(v[3]);
        // The zones follow the map's height and scale, which the map file has set.
        SetUpWeatherZones();
        return true;
    }
    if (key == "supply") {
        int32_t f = 0, x = 0, y = 0;
        if (line.words.size() != 4 || !ParseInt(line.words[1], 1, 2, f) || !ParseInt(line.words[2], 0, 299, x) ||
            !ParseInt(line.words[3], 0, 299, y))
            return bad("supply needs a force and a hex");
        if (!IsHexPlayable(x, y)) return bad("supply point " + line.words[2] + "," + line.words[3] + " is not on the map");
        // The deployment editor's click toggles: a point given twice would be taken away again,
        // and a 100th would be dropped without a word.
        if (ForceSupplyListHolds(f - 1, x, y)) return bad("supply point given twice");
        if (FirstFreeSupplyPoint(f - 1) >= SupplyPointsPerForce) return bad("force already has 99 supply points");
        ToggleSupplyPoint(f - 1, x, y);
        return true;
    }
    if (key == "replacements") {
        int32_t f = 0, available = 0, rate = 0, first = 0, last = 999;
        if (line.words.size() < 7 || !ParseInt(line.words[1], 1, 2, f) || !ParseInt(line.words[2], 0, 9999, available) ||
            !ParseInt(line.words[3], 0, 9999, rate) || !ParseInt(line.words[4], 1, 999, first) ||
            (line.words[5] != "none" && !ParseInt(line.words[5], 1, 999, last)))
            return bad("replacements needs a force, available, rate, first turn, last turn (or none) and an item");
        const std::string name = line.rest(6);
        const int32_t id = EquipmentByName(name);
        if (id < 0) return bad("no item named '" + name + "' in the equipment database");
        ReplacementPoolEntry& e = ReplacementPool[(f - 1) * EquipmentCount + id];
        e.available = static_cast<uint32_t>(available);
        e.rate = static_cast<uint32_t>(rate);
        e.firstTurn = static_cast<uint32_t>(first - 1);
        e.lastTurn = line.words[5] == "none" ? 999u : static_cast<uint32_t>(last - 1);
        return true;
    }
    if (key == "ownership") {
        if (line.words.size() != 2 || line.words[1] != "deployments") return bad("ownership takes 'deployments'");
        ownership = true;
        return true;
    }
    return bad("unknown entry '" + key + "'");
}

}  // namespace

bool BuildScenarioFromSource(const std::string& sourcePath, const std::string& mapXmlOut, std::string& error) {
    ScenarioSource s;
    if (!ReadSource(sourcePath, s, error)) return false;

    const std::string ext = ".mml";
    const bool isXml = s.mapPath.size() > ext.size() && s.mapPath.compare(s.mapPath.size() - ext.size(), ext.size(), ext) == 0;
    if (!isXml) {
        // The picture goes through the map XML like any authored map: painted, written, and read
        // back into a cleared map.
        if (mapXmlOut.empty()) {
            error = sourcePath + ": a map picture needs a place for its map XML";
            return false;
        }
        if (!PaintMapArt(s.mapPath, mapXmlOut, error)) return false;
        ClearMap();
        s.mapPath = mapXmlOut;
    }
    // The import only ever grows the map; from the smallest extent it grows to the file's.
    SetMapExtent(MapMinLastIndex, MapMinLastIndex);
    size_t before = Headless().messageBoxes.size();
    if (!ImportMapXml(s.mapPath.c_str()) || !NoMessagesSince(before, s.mapPath, error)) {
        if (error.empty()) error = s.mapPath + ": the map XML was not read";
        return false;
    }
    before = Headless().messageBoxes.size();
    if (!ReadOobXml(s.oobPath.c_str()) || !NoMessagesSince(before, s.oobPath, error)) {
        if (error.empty()) error = s.oobPath + ": the order-of-battle XML was not read";
        return false;
    }
    if (!EveryUnitSlotNamesAnItem(s.oobPath, error)) return false;
    before = Headless().messageBoxes.size();
    if (!ImportEventsXml(s.eventsPath.c_str()) || !NoMessagesSince(before, s.eventsPath, error)) {
        if (error.empty()) error = s.eventsPath + ": the events XML was not read";
        return false;
    }

    bool ownership = false;
    for (const SourceLine& line : s.lines)
        if (!ApplyLine(line, s, ownership, error)) return false;
    if (ownership) AssignOwnershipFromDeployments();
    if (!EveryUnitMayStandWhereItIs(s.oobPath, error)) return false;

    ScenarioHeaderRecord& h = ScenarioHeader;
    std::memset(h.title, 0, sizeof h.title);
    CopyUtf8Clipped(h.title, sizeof h.title, s.title.c_str());
    for (int i = 0; i < 4; ++i) {
        if (s.texts[i].size() >= sizeof h.texts[i]) {
            error = sourcePath + ": a text is longer than " + std::to_string(sizeof h.texts[i] - 1) + " bytes";
            return false;
        }
        std::memset(h.texts[i], 0, sizeof h.texts[i]);
        CopyUtf8Clipped(h.texts[i], sizeof h.texts[i], s.texts[i].c_str());
    }
    // The header keeps 16-character copies of the force names.
    for (int f = 0; f < 2; ++f) {
        std::memset(h.sideNames[f], 0, sizeof h.sideNames[f]);
        CopyUtf8Clipped(h.sideNames[f], sizeof h.sideNames[f], ForceName(f).c_str());
    }
    return true;
}
