// The probe, the header reader and the load with its after-load steps.
#include "files/ScenarioReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataFolders.h"
#include "core/IntegerRange.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "files/AirmobileLiftRecord.h"
#include "files/WeatherZoneEdgesRecord.h"
#include "files/CompressedBlock.h"
#include "files/EquipmentChecksum.h"
#include "files/EquipmentIdConversion.h"
#include "files/MapCleanups.h"
#include "files/PbemPasswords.h"
#include "files/PbemReloads.h"
#include "files/ScenarioBody.h"
#include "files/ScenarioChanges.h"
#include "files/ScenarioDefaults.h"
#include "files/ScenarioFileNames.h"
#include "files/ScenarioImage.h"
#include "files/ScenarioTextEncoding.h"
#include "files/StandardLayout.h"
#include "platform/posix/System.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/NewScenario.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"

namespace {

constexpr size_t kVersionEnd = 288;  // the version word ends here in both header forms

// The order in which the loader compares signatures.
const char* const kLoadableSignatures[] = {
    "QEN huge scenario", "QEN huge scenario T", "QEN huge scenario K", "QEN scenario T", "QEN scenario K",
    "QEN scenario",      "QENM H scenario",     "QENM H scenario T",   "QENM H scenario K", "QENM scenario T",
    "QENM scenario K",   "QENM scenario",       "QENR M scenario",     "QENR M scenario T", "QENR M scenario K",
    "QENR H scenario",   "QENR H scenario T",   "QENR H scenario K",   "QENR scenario T",   "QENR scenario K",
    "QENR scenario",
};

const char* const kProbeBases[] = {"QENR H scenario", "QENR scenario", "QENM H scenario",
                                   "QENM scenario",   "QEN huge scenario", "QEN scenario"};

bool IsStandardLayoutSignature(const char* signature) {
    return SignatureIs(signature, "QENR scenario") || SignatureIs(signature, "QENR scenario T") ||
           SignatureIs(signature, "QENR scenario K");
}

bool SignatureContains(const char* signature, const char* part) {
    return std::string_view(signature, strnlen(signature, SignatureBytes)).find(part) != std::string_view::npos;
}

// Reads a header of the size its version gives; false when it is short.
bool ReadHeader(ByteSource& file, ScenarioHeaderRecord& header, uint32_t& version) {
    std::vector<uint8_t> bytes(sizeof(ScenarioHeaderRecord));
    if (!file.ReadExact(bytes.data(), kVersionEnd)) return false;
    version = static_cast<uint32_t>(bytes[284]) | static_cast<uint32_t>(bytes[285]) << 8 |
              static_cast<uint32_t>(bytes[286]) << 16 | static_cast<uint32_t>(bytes[287]) << 24;
    const uint32_t size = ScenarioHeaderFileSize(version);
    if (!file.ReadExact(bytes.data() + kVersionEnd, size - kVersionEnd)) return false;
    // An old header fills only the first half of each text: start from an empty one.
    if (HasOldScenarioHeader(version)) std::memset(&header, 0, sizeof header);
    DecodeRecord(ScenarioHeaderLayout(), version, bytes.data(), &header);
    return true;
}

// The probe's renaming of signatures older than version 100, applied to its own copy only.
void RenameOldSignature(char signature[SignatureBytes]) {
    static const char* const renames[][2] = {
        {"QEN huge scenario", "QENR H scenario"},     {"QEN huge scenario T", "QENR H scenario T"},
        {"QEN huge scenario K", "QENR H scenario K"}, {"QEN scenario", "QENR scenario"},
        {"QEN scenario T", "QENR scenario T"},         {"QEN scenario K", "QENR scenario K"},
    };
    for (const auto& r : renames)
        if (SignatureIs(signature, r[0])) {
            SetSignature(signature, r[1]);
            return;
        }
}

int32_t ClassifySignature(const char signature[SignatureBytes]) {
    for (const char* base : kProbeBases) {
        const std::string b(base);
        if (SignatureIs(signature, b.c_str())) return 1;
        if (SignatureIs(signature, (b + " T").c_str())) return 2;
        if (SignatureIs(signature, (b + " K").c_str())) return 3;
    }
    return 0;
}

bool HoldsEquipment(const UnitRecord& u) {
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if (s.NUMBER != 0) return true;
    return false;
}

template <typename T>
T Clamped(T value, T lo, T hi) {
    return value < lo ? lo : value > hi ? hi : value;
}

// A title that names the language library, the equipment file and the graphics folders only
// when it is a plain file name of reasonable length.
bool IsPlainTitle(const char* title) {
    const size_t n = strnlen(title, ScenarioTitleBytes);
    return n > 0 && n < 200 && IsSafeFolderName(std::string(title, n));
}

// A signature the program reads, of any age: the file is one of ours, however damaged after it.
bool IsOurSignature(const char* signature) {
    for (const char* ours : kLoadableSignatures)
        if (SignatureIs(signature, ours)) return true;
    return false;
}

// A source that can tell whether anything is left, without losing what it looked at.
class CLookaheadSource : public ByteSource {
public:
    explicit CLookaheadSource(ByteSource& inner) : inner_(inner) {}
    bool AtEnd() {
        if (!held_) held_ = inner_.Read(&byte_, 1) == 1;
        return !held_;
    }
    size_t Read(void* buffer, size_t n) override {
        if (n == 0) return 0;
        size_t got = 0;
        auto* out = static_cast<uint8_t*>(buffer);
        if (held_) {
            out[0] = byte_;
            held_ = false;
            got = 1;
        }
        return got + inner_.Read(out + got, n - got);
    }

private:
    ByteSource& inner_;
    uint8_t byte_ = 0;
    bool held_ = false;
};

// The box's text: the file's name, then the reason on the lines after it; what is wrong with a
// damaged file on the lines after "is damaged.".
std::string ScenarioRefusalText(const char* path, ScenarioRefusal why) {
    int reason = TextId::RefusedDamaged;
    int detail = -1;
    switch (why) {
        case ScenarioRefusal::None:
        case ScenarioRefusal::CannotOpen: return std::string();
        case ScenarioRefusal::NotAScenario: reason = TextId::RefusedNotAScenario; break;
        case ScenarioRefusal::Damaged: reason = TextId::RefusedDamaged; break;
        case ScenarioRefusal::EndsEarly: detail = TextId::DamagedEndsEarly; break;
        case ScenarioRefusal::BlockDoesNotDecode: detail = TextId::DamagedBlockDoesNotDecode; break;
        case ScenarioRefusal::ValueOutOfRange: detail = TextId::DamagedValueOutOfRange; break;
        case ScenarioRefusal::Newer: reason = TextId::ThisVersionOfCastrelleCanNotLoadThis; break;
        case ScenarioRefusal::SavedGameAsScenario: reason = TextId::RefusedSavedGameAsScenario; break;
        case ScenarioRefusal::ScenarioAsSavedGame: reason = TextId::RefusedScenarioAsSavedGame; break;
        case ScenarioRefusal::PbemInEditor: reason = TextId::RefusedPbemInEditor; break;
        case ScenarioRefusal::PlayOnly: reason = TextId::RefusedPlayOnly; break;
    }
    std::string text = Text(reason);
    if (detail >= 0) {
        text += '|';
        text += Text(detail);
    }
    const std::string name = FileNameOfPath(path ? path : "");
    return name.empty() ? text : name + "|" + text;
}

}  // namespace

ScenarioRefusal DamagedFileRefusal(FileDamage damage) {
    switch (damage) {
        case FileDamage::EndsEarly: return ScenarioRefusal::EndsEarly;
        case FileDamage::BlockDoesNotDecode: return ScenarioRefusal::BlockDoesNotDecode;
        case FileDamage::ValueOutOfRange: return ScenarioRefusal::ValueOutOfRange;
        case FileDamage::Unknown: break;
    }
    return ScenarioRefusal::Damaged;
}

void ShowScenarioRefusal(const char* path, ScenarioRefusal why) {
    const std::string text = ScenarioRefusalText(path, why);
    if (text.empty()) return;
    // The log names the whole path, the reason's lines as one sentence.
    std::string line = std::string("File refused: ") + (path ? path : "") + ": " +
                       ScenarioRefusalText(nullptr, why);
    std::replace(line.begin(), line.end(), '|', ' ');
    LogLine(line.c_str());
    ModalMessageBox(Text(TextId::NotLoadable), text.c_str(), {Text(TextId::Continue)});
}

bool ConvertLoadedImage(ScenarioImage& image, uint32_t version, int32_t kind, bool standard, bool qenm,
                        const ImageExtent& extent) {
    const size_t hexes = std::min<size_t>(extent.hexes, MapGridSize * MapGridSize);
    const size_t units = std::min<size_t>(extent.units, UnitCount);
    const size_t formations = std::min<size_t>(extent.formations, 2 * FormationsPerForce);
    SavedValuesImage& v = image.values;
    const bool savePart = kind == 1 || kind == 3;

    // A file from another person is refused when it names a force that does not exist.
    if (image.header.firstForce > 1) return false;
    if (savePart && (v.currentForce < 0 || v.currentForce > 1)) return false;

    if (!standard) {
        // The columns the extent reaches into, whole.
        if (version < 61 && hexes > 0)
            FixUpOldMapHexes(image.map, static_cast<int32_t>((hexes - 1) / MapGridSize), MapGridSize - 1);
        ConvertOldEquipmentIds(image, version, qenm, static_cast<int>(units), extent.pools);
    }
    if (version < 107) {
        // 500 events: an event or theater number of 499 or more named none.
        for (size_t i = 0; i < std::min<size_t>(500, extent.events); ++i) {
            EventRecord& e = image.events[i];
            if ((e.EFFECT == 60 || e.EFFECT == 61) && e.VALUE >= 499) e.VALUE = 999;
            if (e.CONTINGENCY >= 500) e.CONTINGENCY = 999;
        }
    }

    // The calendar: years were once stored less 1900; old turn-length codes started at 0 for
    // what is now code 1. The year gains 1900 once.
    CalendarRecord& c = image.calendar;
    if (version < 57) {
        // A code or a year past what 32 bits hold once raised stays at the largest (a damaged file).
        c.turnLengthCode = Saturate(int64_t{c.turnLengthCode} + 1);
        c.startYear = Saturate(int64_t{c.startYear} + 1900);
        static const uint32_t flags[65] = {3,  4,  6,  10, 16, 20, 21,  22,  24,  28, 31,  32,  33,  36,  37,  41, 42,
                                           47, 49, 50, 51, 52, 53, 55,  56,  57,  58, 59,  63,  66,  70,  71,  73, 74,
                                           77, 79, 81, 84, 85, 91, 94,  95,  96,  23, 99,  101, 100, 102, 104, 103, 106,
                                           107, 109, 38, 39, 105, 54, 96, 5, 19, 92, 113, 112, 111, 41};
        for (size_t f = 0; f < std::min<size_t>(extent.forces, 2); ++f)
            image.forces[f].flagIndex = flags[std::min<uint32_t>(image.forces[f].flagIndex, 64)];
    } else if (c.startYear < 100) {
        c.startYear += 1900;
    }

    if (version < 104) image.head.playOnly = 0;
    if (version < 67) {
        for (int32_t* cap : {v.railCapacity, v.airCapacity, v.seaCapacity})
            for (int f = 0; f < 2; ++f) cap[f * 3 + 2] = cap[f * 3 + 1];
    }
    if (version >= 57 && version <= 67) v.movePercent[0] = v.movePercent[1] = 100;
    v.mapEditorWord = 0;

    if (savePart) {
        uint32_t* flags = v.optionFlags;
        if ((version >= 69 && version <= 99) || version >= 110) {
            StandardRules = static_cast<int32_t>(flags[12]);
        } else {
            const int kept = version >= 108 ? 11 : version >= 103 ? 7 : 6;
            for (int i = kept; i < 11; ++i) flags[i] = 0;
            flags[11] = 1;
        }
        const uint32_t letter = image.pbem.gameType;
        if (letter >= 'u' && letter <= 'y') GameTypeLetter = static_cast<char>(letter);
    }

    // Counts and indexes read from the file are held to their tables before anything uses them.
    v.newsCount = Clamped(v.newsCount, 0, NewsItemMax);
    v.playbackCount = std::min(v.playbackCount, PlaybackEventLimit);
    v.liftCount = Clamped(v.liftCount, 0, AirmobileLiftMax);
    for (int32_t& track : v.trackInUse) track = Clamped(track, 0, ObjectiveTrackCount);
    v.computerPlayerSetting = Clamped(v.computerPlayerSetting, 0, 3);
    if (v.currentUnit > NoUnit) v.currentUnit = NoUnit;
    if (v.selectedFormation > NoFormation) v.selectedFormation = 0;
    v.mapMaxX = Clamped(v.mapMaxX, MapMinLastIndex, MapGridSize - 1);
    v.mapMaxY = Clamped(v.mapMaxY, MapMinLastIndex, MapGridSize - 1);
    for (size_t f = 0; f < formations; ++f)
        for (uint32_t& member : image.formations[f].units)
            if (member > NoUnit) member = NoUnit;
    for (size_t i = 0; i < hexes; ++i) {
        int16_t& top = image.hexIndex[i];
        if (top < 0 || top > static_cast<int16_t>(NoUnit)) top = static_cast<int16_t>(NoUnit);
    }
    for (size_t u = 0; u < units; ++u)
        if (image.units[u].PARENT > NoUnit) image.units[u].PARENT = NoUnit;
    return true;
}

void CheckUnitChains(ScenarioImage& image, int32_t kind, const ImageExtent& extent) {
    const size_t units = std::min<size_t>(extent.units, UnitCount);
    for (size_t i = 0; i < units; ++i) {
        UnitRecord& u = image.units[i];
        if (!HoldsEquipment(u)) continue;
        const uint32_t next = u.NextInStack;
        if (next == NoUnit || (next < NoUnit && HoldsEquipment(image.units[next]))) continue;
        char label[TextSlotBytes + 16];
        std::snprintf(label, sizeof label, TextFormat(TextId::NextUnitLinkFormat), static_cast<int>(next));
        ModalMessageBox(u.NAME, Text(TextId::NextUnitIsNotValidWillFix), {label});
        u.NextInStack = NoUnit;
    }
    if (kind != 2) return;
    const SavedValuesImage& v = image.values;
    auto onMap = [&](int32_t x, int32_t y) { return x >= 0 && x <= v.mapMaxX && y >= 0 && y <= v.mapMaxY; };
    for (size_t i = 0; i < units; ++i) {
        UnitRecord& u = image.units[i];
        if (onMap(u.X, u.Y) && HoldsEquipment(u) && onMap(u.GOINGTOX, u.GOINGTOY)) u.GOINGTOX = NoHex;
    }
}

uint32_t ReadScenarioSignature(ByteSource& file, ScenarioHeaderRecord& header) {
    uint32_t version = 0;
    if (!ReadHeader(file, header, version)) return 0;
    return IsOurSignature(header.signature) ? version : 0;
}

int32_t ProbeScenarioFile(const char* path, ScenarioRefusal* why) {
    ScenarioRefusal refusal = ScenarioRefusal::None;
    const int32_t result = [&]() -> int32_t {
        if (!path || !*path) return 0;
        platform::File f = platform::Open(path, platform::OpenMode::Read);
        if (!f.Valid()) {
            refusal = ScenarioRefusal::CannotOpen;
            // The system's words, after the file's name.
            const std::string text = std::string(path) + ": " + platform::ErrorText(platform::LastErrorCode());
            SystemMessageBox(Text(TextId::ErrorCaption), text.c_str());
            return 0;
        }
        // The header as far as the file holds it: the signature tells a damaged file of ours from
        // any other file.
        std::vector<uint8_t> bytes(sizeof(ScenarioHeaderRecord));
        FileSource source(f);
        const size_t got = source.Read(bytes.data(), bytes.size());
        char signature[SignatureBytes] = {};
        std::memcpy(signature, bytes.data(), std::min(got, sizeof signature));
        const bool ours = IsOurSignature(signature);
        MemorySource start(bytes.data(), got);
        auto header = std::make_unique<ScenarioHeaderRecord>();
        uint32_t version = 0;
        if (!ReadHeader(start, *header, version)) {
            // The header is read from what the file holds: it fails only when the file is shorter.
            refusal = ours ? ScenarioRefusal::EndsEarly : ScenarioRefusal::NotAScenario;
            return 0;
        }
        if (version > ScenarioFileVersion) {
            refusal = ours ? ScenarioRefusal::Newer : ScenarioRefusal::NotAScenario;
            return 0;
        }
        if (version < OldestScenarioVersion) {
            refusal = ours ? ScenarioRefusal::Damaged : ScenarioRefusal::NotAScenario;
            return 0;
        }
        if (version < 100) RenameOldSignature(header->signature);
        // The head record follows the header of the version's size.
        if (!f.Seek(static_cast<int64_t>(ScenarioHeaderFileSize(version)), SEEK_SET)) {
            refusal = ScenarioRefusal::EndsEarly;
            return 0;
        }
        FileHeadRecord head{};
        std::vector<uint8_t> headBytes(sizeof head);
        FileDamage damage = FileDamage::Unknown;
        bool accepted = ReadCompressedBlock(source, headBytes.data(), sizeof head, &damage) == sizeof head;
        if (accepted) DecodeRecord(HeadRecordLayout(), version, headBytes.data(), &head);
        else refusal = DamagedFileRefusal(damage);
        if ((AppMode == ModeScenarioEditor || AppMode == ModeDeploymentEditor) && head.pbemTurnFlag) {
            accepted = false;
            refusal = ScenarioRefusal::PbemInEditor;
        }
        if (accepted && head.playOnly) {
            accepted = AppMode == ModeGame || AppMode == ModeEntryScreen;
            if (!accepted) refusal = ScenarioRefusal::PlayOnly;
        }
        if (!accepted) return 0;
        const int32_t kind = ClassifySignature(header->signature);
        if (kind == 0) refusal = ScenarioRefusal::NotAScenario;
        return kind;
    }();
    if (why) *why = refusal;
    return result;
}

int32_t LoadScenarioFile(const char* path, int32_t kind) {
    platform::File f = platform::Open(path ? path : "", platform::OpenMode::Read);
    if (!f.Valid()) return 0;
    FileSource source(f);
    return LoadScenarioFromSource(source, kind, path);
}

namespace {

// Reads the file's parts into the image and converts them, with a saved game's weather-zone edges:
// false with the refusal when the file is refused, false with None when its signature or version
// is not accepted (version tells which). Nothing of the live tables is changed.
bool ReadScenarioImage(ByteSource& source, int32_t kind, ScenarioImage& image, uint32_t& version,
                       ScenarioRefusal& why, WeatherZoneEdgeState& edges, WeatherZoneEdgesRead& edgesRead) {
    // Whether the file ends where a part ends tells a scenario from a saved game.
    CLookaheadSource file(source);
    why = ScenarioRefusal::None;
    edgesRead = WeatherZoneEdgesRead::Absent;
    version = ReadScenarioSignature(file, image.header);
    if (version < OldestScenarioVersion) return false;

    const bool standard = IsStandardLayoutSignature(image.header.signature);
    const bool qenm = SignatureContains(image.header.signature, "QENM");
    const bool savePart = kind == 1 || kind == 3;
    ScenarioRefusal refusal = ScenarioRefusal::Damaged;
    // What the reading found wrong, told with a refusal as damaged.
    FileDamage damage = FileDamage::Unknown;
    bool ok;
    if (standard) {
        SetSignature(image.header.signature, HugeSignature);
        ok = LoadLegacyScenarioBody(file, image, version, &damage);
    } else {
        const BodyContext context{version, BodyLayout::Huge, qenm};
        ok = ReadBodyPieces(file, image, context, FirstScenarioPiece, LastScenarioPiece, &damage);
    }
    if (ok && savePart) {
        // Nothing after the scenario part: a scenario, not a saved game.
        if (file.AtEnd()) refusal = ScenarioRefusal::ScenarioAsSavedGame;
        const BodyContext context{version, standard ? BodyLayout::Standard : BodyLayout::Huge, qenm};
        ok = ReadBodyPieces(file, image, context, FirstSavePiece, LastSavePiece, &damage);
    } else if (ok) {
        // A scenario ends after its scenario part: a further byte makes it another kind of file.
        ok = file.AtEnd();
        if (!ok) {
            // A whole save-game part after it: a saved game opened as a scenario. What a look at
            // the bytes after it found is no damage of the scenario part.
            const BodyContext context{version, standard ? BodyLayout::Standard : BodyLayout::Huge, qenm};
            if (ReadBodyPieces(file, image, context, FirstSavePiece, LastSavePiece) && file.AtEnd())
                refusal = ScenarioRefusal::SavedGameAsScenario;
        }
        image.values.currentUnit = 0;
    }
    if (ok) {
        ok = ConvertLoadedImage(image, version, kind, standard, qenm);
        if (!ok) damage = FileDamage::ValueOutOfRange;
    }
    if (!ok && refusal == ScenarioRefusal::Damaged) refusal = DamagedFileRefusal(damage);
    // The turn's weather-zone edges a saved game kept; a scenario starts its own at turn 0.
    if (ok && savePart)
        edgesRead = ReadWeatherZoneEdges(image.head, image.environment, image.values.mapMaxY,
                                         image.calendar.currentTurn, edges);
    if (edgesRead == WeatherZoneEdgesRead::Damaged) {
        ok = false;
        refusal = ScenarioRefusal::Damaged;
    }
    why = ok ? ScenarioRefusal::None : refusal;
    return ok;
}

// A file read into an image over the live tables, and what the read found.
struct ImageRead {
    std::unique_ptr<ScenarioImage> image;
    bool ok = false;
    uint32_t version = 0;
    ScenarioRefusal refusal = ScenarioRefusal::None;
    WeatherZoneEdgeState edges;
    WeatherZoneEdgesRead edgesRead = WeatherZoneEdgesRead::Absent;
};

ImageRead ReadOverTheLiveState(ByteSource& source, int32_t kind) {
    ImageRead read;
    read.image = NewScenarioImage();
    CaptureLiveState(*read.image);
    read.ok = ReadScenarioImage(source, kind, *read.image, read.version, read.refusal, read.edges, read.edgesRead);
    return read;
}

int32_t ReadScenarioIntoLiveState(ByteSource& source, int32_t kind, const char* path) {
    ResetScenarioDefaults();
    SetBusyCursor(true);
    ImageRead read = ReadOverTheLiveState(source, kind);
    std::unique_ptr<ScenarioImage>& image = read.image;
    const bool ok = read.ok;
    const uint32_t version = read.version;
    const ScenarioRefusal refusal = read.refusal;
    const WeatherZoneEdgeState& edges = read.edges;
    const WeatherZoneEdgesRead edgesRead = read.edgesRead;
    if (!ok && version < OldestScenarioVersion) {
        if (version == 0) {
            InitScenarioHeader();
            FormatClipped(ScenarioFileTitle, sizeof ScenarioFileTitle, "%s", "NEW.SCE");
            SetTitleFromFileName();
        }
        SetBusyCursor(false);
        return 0;
    }
    UndoSnapshotValid = 0;
    if (!ok) {
        ShowScenarioRefusal(path, refusal);
        ResetScenarioDefaults();
        SetBusyCursor(false);
        return 0;
    }
    const bool savePart = kind == 1 || kind == 3;

    ScenarioHeaderRecord& h = image->header;
    h.version = ScenarioFileVersion;
    for (int f = 0; f < 2; ++f) {
        std::memset(h.sideNames[f], 0, sizeof h.sideNames[f]);
        image->forces[f].name[ForceNameBytes - 1] = 0;
        CopyUtf8Clipped(h.sideNames[f], sizeof h.sideNames[f], image->forces[f].name);
    }
    ScenarioTextToUtf8(*image);
    CheckUnitChains(*image, kind);
    CommitLiveState(*image);
    image.reset();
    // Who made each lift booking and where each unit in the air took off, where the file kept
    // them; otherwise a unit in the air falls back on the last marked hex.
    RestoreAirmobileLiftState(HeadRecord);
    // A saved game from before the edges were kept (or with the weather switched on since) has
    // them decided now, from the game's dice, once: every question of the turn then reads them.
    if (edgesRead == WeatherZoneEdgesRead::Read)
        WeatherZoneEdges = edges;
    else if (savePart && WeatherInForce())
        DecideWeatherZoneEdges();

    RepairRestoredNewsItems();
    ClearBrokenRailOnRailHexes();
    CenterViewOnHex(MapMaxX / 2, MapMaxY / 2);
    UndoSnapshotValid = 0;

    if ((AppMode == ModeGame || AppMode == ModeEntryScreen) && kind == 2)
        CurrentForce = 1 - static_cast<int32_t>(ScenarioHeader.firstForce);
    if (PbemRecord.pbemStarted) kind = 3;

    if (!AskPbemPassword(kind)) {
        // A refused file is unloaded before the program closes, so nothing can save it
        // without its password.
        ResetScenarioDefaults();
        SetBusyCursor(false);
        PostToMainWindow(MainWindowRequest::Close);
        return 0;
    }

    const char* title = ScenarioHeader.title;
    const bool plain = IsPlainTitle(title);
    SetGraphicsFolders(plain ? std::string(title) : std::string());
    UpdateWindowTitle();
    SwitchLanguage(plain ? std::string(title) : std::string("language"));
    LoadEquipmentFile(plain ? title : "Equipment");
    ReloadScenarioGraphics();

    const uint32_t current = EquipmentChecksum();
    if (HeadRecord.equipmentChecksum == 0) HeadRecord.equipmentChecksum = current;
    if (HeadRecord.equipmentChecksum != current) {
        ModalMessageBox(Text(TextId::EquipmentCheck), Text(TextId::YouArePlayingWithTheWrongEqpFile),
                        {Text(TextId::Continue)});
        if ((kind == 1 || kind == 3) && PbemRecord.gameType == 'y') {
            SetBusyCursor(false);
            PostToMainWindow(MainWindowRequest::Close);
            return 0;
        }
    }

    if (AppMode >= ModeGame && AppMode <= ModeEntryScreen) {
        ReloadGraphics(GraphicsReload::MapSheets, AppMode == ModeScenarioEditor);
    } else {
        PurgeFormationUnitLists();
    }
    if (kind == 3) WarnPbemReloads();
    TrackPbemReloads(path ? path : "", true, false, kind == 2);
    SetBusyCursor(false);
    return 1;
}

}  // namespace

ScenarioRefusal CheckScenarioFileReads(const char* path, int32_t kind) {
    platform::File f = platform::Open(path ? path : "", platform::OpenMode::Read);
    if (!f.Valid()) return ScenarioRefusal::CannotOpen;
    FileSource source(f);
    return ReadOverTheLiveState(source, kind).refusal;
}

int32_t LoadScenarioFromSource(ByteSource& source, int32_t kind, const char* path) {
    const int32_t loaded = ReadScenarioIntoLiveState(source, kind, path);
    // Read whole or refused (and the tables reset), nothing in memory is left unsaved.
    NoteScenarioSaved();
    return loaded;
}
