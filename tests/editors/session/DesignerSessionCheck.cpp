// The headless half of the designer's window session: the scenario the window saved is checked
// against the same edits made on the original without a window.
//
//   vardane3-designer-check ORIGINAL SAVED EDIT...
//   EDIT: select:U  rename-unit:NAME  rename-formation:NAME  cut:U  paste:U
//
// The original is opened as the scenario editor opens it (the open command's dialog answered with
// its path, then the start of play, the dice from 1 as the program's with "norandom"), the force
// editor entered, the edits made through the same rules the force editor's clicks call, the
// editor left, and the scenario saved through "Save Scenario As" under the saved file's name into
// a folder of its own. The two files must agree byte for byte; when they do not, both are read
// back and the tables, unit records and dump lines that differ are printed. Then the saved file,
// read back, is held against the scenario as it was open before the edits: only the renamed unit,
// the members of the cut formation (pasted back where they stood, as copies off the map) and the
// renamed formation's name may differ, and no table but units, stacks, formations and the globals.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "engine/turn/TurnSequence.h"
#include "files/FileCommands.h"
#include "files/ScenarioDefaults.h"
#include "files/ScenarioDump.h"
#include "files/ScenarioReader.h"
#include "platform/posix/Files.h"
#include "services/headless/Headless.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/ForceEditorCommands.h"
#include "state/Formations.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "state/ScenarioValues.h"
#include "state/UnitFacing.h"
#include "state/UnitTable.h"
#include "tools/runner/RunnerCore.h"

namespace {

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "designer-check: %s\n", what.c_str());
    ++g_failures;
}

template <size_t N>
std::string Name(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A scenario opened as the editor's "Open Scenario" opens it.
bool OpenScenario(const std::string& path) {
    Headless().fileDialogAnswers = {path};
    if (LoadGameFileCommand(0) != 1) {
        Fail("could not open " + path);
        return false;
    }
    BeginGamePlay();
    return true;
}

struct Edit {
    std::string kind, value;
};

uint32_t Number(const std::string& text) { return static_cast<uint32_t>(std::stoul(text)); }

// What the edits were made on, noted as they are made: the unit renamed and its new name, a unit
// of the formation renamed and the formation's new name, the members of the formation cut.
struct Edited {
    uint32_t renamedUnit = NoUnit;
    std::string unitName;
    uint32_t unitOfFormation = NoUnit;
    std::string formationName;
    std::vector<uint32_t> cutMembers;
};

// The edits, with the force editor entered before them and left after them.
bool MakeEdits(const std::vector<Edit>& edits, Edited& done) {
    EnterForceEditorMode();
    for (const Edit& e : edits) {
        if (e.kind == "select") {
            SelectEditorUnit(Number(e.value));
        } else if (e.kind == "rename-unit") {
            Headless().textAnswers = {e.value};
            done.renamedUnit = CurrentUnit;
            done.unitName = e.value;
            RenameUnit();
        } else if (e.kind == "rename-formation") {
            Headless().textAnswers = {e.value};
            done.unitOfFormation = CurrentUnit;
            done.formationName = e.value;
            RenameFormation();
        } else if (e.kind == "cut") {
            const uint32_t first = Number(e.value);
            const uint32_t formation = FormationOfUnit(first);
            const uint32_t lo = first / UnitsPerForce * UnitsPerForce;
            for (uint32_t u = lo; u < lo + UnitsPerForce; ++u)
                if (FormationOfUnit(u) == formation) done.cutMembers.push_back(u);
            CutFormationOfUnit(first);
        } else if (e.kind == "paste") {
            PasteFormationAtUnit(Number(e.value));
        } else {
            Fail("unknown edit " + e.kind);
            return false;
        }
    }
    LeaveForceEditor();
    return true;
}

// The tables' digests and the scenario dump of the file read back.
struct Reading {
    std::vector<std::string> digest;
    std::vector<std::string> dump;
    std::vector<UnitRecord> units;
    std::vector<FormationRecord> formations;
    uint32_t currentUnit = 0;
    int32_t currentForce = 0;
};

Reading Read(const std::string& path) {
    Reading r;
    std::string error;
    if (!LoadRunnerScenario(path, error)) {
        Fail(error);
        return r;
    }
    r.digest = TableDigest();
    r.units.assign(UnitTable, UnitTable + UnitCount);
    r.formations.assign(std::begin(FormationTable), std::end(FormationTable));
    r.currentUnit = CurrentUnit;
    r.currentForce = CurrentForce;
    const std::string text = ScenarioDumpText();
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        r.dump.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return r;
}

void ReportDifferences(const Reading& expected, const Reading& saved) {
    for (size_t i = 0; i < expected.digest.size() && i < saved.digest.size(); ++i)
        if (expected.digest[i] != saved.digest[i]) Fail("table differs: " + expected.digest[i] + " / " + saved.digest[i]);
    int shown = 0;
    // The unit records that differ, by the byte where they start to differ.
    for (size_t u = 0; u < expected.units.size() && u < saved.units.size(); ++u) {
        const auto* a = reinterpret_cast<const unsigned char*>(&expected.units[u]);
        const auto* b = reinterpret_cast<const unsigned char*>(&saved.units[u]);
        for (size_t i = 0; i < sizeof(UnitRecord); ++i) {
            if (a[i] == b[i]) continue;
            Fail("unit " + std::to_string(u) + " (" + Name(expected.units[u].NAME) + ") differs from byte " +
                 std::to_string(i) + ": " + std::to_string(a[i]) + " / " + std::to_string(b[i]));
            ++shown;
            break;
        }
        if (shown == 12) break;
    }
    if (expected.currentUnit != saved.currentUnit || expected.currentForce != saved.currentForce)
        Fail("current unit and force " + std::to_string(expected.currentUnit) + ", " + std::to_string(expected.currentForce) +
             " / " + std::to_string(saved.currentUnit) + ", " + std::to_string(saved.currentForce));
    shown = 0;
    for (size_t i = 0; i < expected.dump.size() || i < saved.dump.size(); ++i) {
        const std::string a = i < expected.dump.size() ? expected.dump[i] : "(none)";
        const std::string b = i < saved.dump.size() ? saved.dump[i] : "(none)";
        if (a == b) continue;
        Fail("dump line " + std::to_string(i + 1) + ": expected [" + a + "] saved [" + b + "]");
        if (++shown == 12) break;
    }
}

// The fields of a unit record that differ, by name; the facing bits of CHARACTERISTICS are left
// out (the start of play faces every unit anew with the dice).
std::vector<std::string> ChangedFields(const UnitRecord& a, const UnitRecord& b) {
    std::vector<std::string> out;
    auto field = [&](const char* name, bool same) {
        if (!same) out.push_back(name);
    };
    field("NAME", std::memcmp(a.NAME, b.NAME, sizeof a.NAME) == 0);
    field("EQUIPMENT", std::memcmp(a.EQUIPMENT, b.EQUIPMENT, sizeof a.EQUIPMENT) == 0);
    field("CHARACTERISTICS", (a.CHARACTERISTICS & ~FacingBits) == (b.CHARACTERISTICS & ~FacingBits));
    field("IconWord", a.IconWord == b.IconWord);
    field("SIZE", a.SIZE == b.SIZE);
    field("MovementLeft", a.MovementLeft == b.MovementLeft);
    field("PROFICIENCY", a.PROFICIENCY == b.PROFICIENCY);
    field("READINESS", a.READINESS == b.READINESS);
    field("SUPPLY", a.SUPPLY == b.SUPPLY);
    field("NextInCycle", a.NextInCycle == b.NextInCycle);
    field("NextInStack", a.NextInStack == b.NextInStack);
    field("X", a.X == b.X);
    field("Y", a.Y == b.Y);
    field("STATUS", a.STATUS == b.STATUS);
    field("ENTRY", a.ENTRY == b.ENTRY);
    field("GOINGTOX", a.GOINGTOX == b.GOINGTOX);
    field("GOINGTOY", a.GOINGTOY == b.GOINGTOY);
    field("EMPHASIS", a.EMPHASIS == b.EMPHASIS);
    field("MovementFull", a.MovementFull == b.MovementFull);
    field("PARENT", a.PARENT == b.PARENT);
    field("AirmobileLiftUsed", a.AirmobileLiftUsed == b.AirmobileLiftUsed);
    field("TransportPercent", a.TransportPercent == b.TransportPercent);
    field("REPLACEMENTPRIORITY", a.REPLACEMENTPRIORITY == b.REPLACEMENTPRIORITY);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: vardane3-designer-check ORIGINAL SAVED EDIT...\n");
        return 2;
    }
    const std::string original = argv[1], saved = argv[2];
    std::vector<Edit> edits;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t colon = arg.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "designer-check: an edit is KIND:VALUE, not %s\n", arg.c_str());
            return 2;
        }
        edits.push_back({arg.substr(0, colon), arg.substr(colon + 1)});
    }
    PrepareRunnerProcess();

    // The original as the window's run opened and saved it.
    // The window's program runs with "norandom": its dice start at 1. The title's edit button
    // starts a new scenario first, whose head tables take their dice; the start of play after the
    // open faces the units with the dice that follow.
    SeedRandom(1);
    StartNewScenarioEditing();
    ResetScenarioDefaults();
    if (!OpenScenario(original)) return 1;
    // What the editor shows once the scenario is open, before any edit.
    Reading before;
    before.digest = TableDigest();
    before.units.assign(UnitTable, UnitTable + UnitCount);
    before.formations.assign(std::begin(FormationTable), std::end(FormationTable));
    Edited done;
    if (!MakeEdits(edits, done)) return 1;
    char pattern[] = "/tmp/vd-designer-check-XXXXXX";
    if (!mkdtemp(pattern)) {
        Fail("no temporary folder");
        return 1;
    }
    const std::string folder = pattern;
    const std::string replayed = folder + "/" + BaseName(saved);
    Headless().fileDialogAnswers = {replayed};
    if (SaveGameFileCommand(0) != 1) {
        Fail("the replayed scenario could not be saved as " + replayed);
        return 1;
    }

    std::string savedBytes, replayedBytes;
    platform::ReadWholeFile(saved, savedBytes);
    platform::ReadWholeFile(replayed, replayedBytes);
    if (savedBytes.empty()) Fail("nothing read from " + saved);
    if (savedBytes != replayedBytes) {
        Fail("the saved file (" + std::to_string(savedBytes.size()) + " bytes) is not the one the same edits save (" +
             std::to_string(replayedBytes.size()) + " bytes)");
        const Reading want = Read(replayed);
        ReportDifferences(want, Read(saved));
    } else {
        std::printf("designer-check: %s agrees byte for byte with the edits made headless (%zu bytes)\n",
                    BaseName(saved).c_str(), savedBytes.size());
    }
    std::filesystem::remove_all(folder);

    // The saved file read back against the scenario as it was open before the edits. A member of
    // the cut formation came back under the same number (the formation was pasted where it stood)
    // as a copy: its name marked "+", off the map, not deployed. The renamed unit carries its new
    // name, marked too when its formation was cut.
    const Reading after = Read(saved);
    if (after.units.empty()) return 1;
    auto cut = [&](uint32_t u) {
        return std::find(done.cutMembers.begin(), done.cutMembers.end(), u) != done.cutMembers.end();
    };
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u) {
        const UnitRecord& was = before.units[u];
        const UnitRecord& is = after.units[u];
        const std::vector<std::string> changed = ChangedFields(was, is);
        std::string line;
        for (const std::string& f : changed) line += " " + f;
        const std::string unit = "unit " + std::to_string(u) + " (" + Name(was.NAME) + ")";
        if (!cut(u)) {
            if (u == done.renamedUnit) {
                if (changed != std::vector<std::string>{"NAME"} || Name(is.NAME) != done.unitName)
                    Fail(unit + " should change only its name, to " + done.unitName + "; changed:" + line);
            } else if (!changed.empty()) {
                Fail(unit + " was not edited, yet changed:" + line);
            }
            continue;
        }
        for (const std::string& f : changed)
            if (f != "NAME" && f != "X" && f != "STATUS" && f != "NextInStack") Fail(unit + " changed its " + f);
        const std::string name = (u == done.renamedUnit ? done.unitName : Name(was.NAME)) + "+";
        if (Name(is.NAME) != name) Fail(unit + " is named " + Name(is.NAME) + ", not " + name);
        if (is.X != 999 || is.STATUS != StatusNotDeployed) Fail(unit + " is still deployed");
        if (g_failures == 0) std::printf("designer-check: %s: as a pasted copy,%s\n", unit.c_str(), line.c_str());
    }
    // Only the renamed formation changed, and only its name.
    const uint32_t renamed = done.unitOfFormation < NoUnit ? FormationOfUnit(done.unitOfFormation) : NoFormation;
    for (size_t i = 0; i < before.formations.size(); ++i) {
        FormationRecord expected = before.formations[i];
        const int force = static_cast<int>(i / FormationsPerForce);
        if (renamed < NoFormation && i == force * FormationsPerForce + renamed &&
            force == static_cast<int>(done.unitOfFormation / UnitsPerForce)) {
            std::memset(expected.name, 0, sizeof expected.name);
            std::memcpy(expected.name, done.formationName.data(), std::min(done.formationName.size(), sizeof expected.name));
            if (Name(after.formations[i].name) == done.formationName)
                std::printf("designer-check: formation %zu of force %d is named %s\n", i % FormationsPerForce, force,
                            done.formationName.c_str());
        }
        if (Name(expected.name) != Name(after.formations[i].name) ||
            std::memcmp(expected.units, after.formations[i].units, sizeof expected.units) != 0 ||
            std::memcmp(&expected.proficiency, &after.formations[i].proficiency,
                        sizeof(FormationRecord) - offsetof(FormationRecord, proficiency)) != 0)
            Fail("formation record " + std::to_string(i) + " (" + Name(before.formations[i].name) + ") is not as expected");
    }
    // The other tables: the stacks lose the pasted copies, the globals hold the current unit.
    for (size_t i = 0; i < before.digest.size() && i < after.digest.size(); ++i) {
        const std::string& line = before.digest[i];
        const std::string table = line.substr(0, line.find(' '));
        if (line != after.digest[i] && table != "units" && table != "stacks" && table != "formations" && table != "globals")
            Fail("the table " + table + " changed");
    }
    if (g_failures) return 1;
    std::puts("designer-check: the saved scenario holds the edits and nothing else");
    return 0;
}
