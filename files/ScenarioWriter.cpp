// The writers of the huge and the standard layout, and the safe save of a whole file.
#include "files/ScenarioWriter.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/AirmobileLiftRecord.h"
#include "files/WeatherZoneEdgesRecord.h"
#include "files/EquipmentChecksum.h"
#include "files/ScenarioBody.h"
#include "files/ScenarioChanges.h"
#include "files/ScenarioCompleteness.h"
#include "files/ScenarioImage.h"
#include "files/ScenarioTextEncoding.h"
#include "files/StandardLayout.h"
#include "platform/posix/System.h"
#include "services/Widgets.h"
#include "state/Calendar.h"

namespace {

// Copies the live game into a staging image and writes that image out as a header and body pieces.
// Both writers refresh a few live words before the copy, since the copy is what reaches the file,
// and make their later adjustments to the image alone. The save calls run a writer through
// SaveFileSafely and note the save only once it has succeeded. This flag carries the state of the
// CSavedGameKeepsExchange guard to WriteGameFile, which looks at it for saved games only.
bool g_savedGameKeepsExchange = false;

// The busy cursor for the length of a write.
struct BusyCursor {
    BusyCursor() { SetBusyCursor(true); }
    ~BusyCursor() { SetBusyCursor(false); }
};

// The buffer is sized for the same version that the encoder is given. The two must agree, or the
// encoded record and the bytes written would differ in length.
bool WriteHeader(ByteSink& file, const ScenarioHeaderRecord& header) {
    std::vector<uint8_t> bytes(ScenarioHeaderFileSize(ScenarioFileVersion));
    EncodeRecord(ScenarioHeaderLayout(), ScenarioFileVersion, &header, bytes.data());
    return file.Write(bytes.data(), bytes.size());
}

void PreparePbemRecord(ScenarioFileKind kind) {
    PbemGameRecord& r = PbemRecord;
    r.firstWord = 0;
    std::memcpy(r.marker, PbemMarkerText, std::strlen(PbemMarkerText) + 1);
    // A letter outside 'u' to 'y' leaves the game type already in the record.
    if (GameTypeLetter >= 'u' && GameTypeLetter <= 'y') r.gameType = static_cast<uint32_t>(GameTypeLetter);
    // The identity joins the list only in turn 0, and the lookup keeps a second save in that turn
    // from adding it twice.
    if (Calendar.currentTurn == 0 && !PbemIdentityListed(PbemPlayerIdentity)) AppendPbemIdentity(PbemPlayerIdentity);
    (void)kind;
}

}  // namespace

void ShowWriteError(int errorCode) {
    std::string text = Text(TextId::CouldNotWriteToFile);
    if (errorCode != 0) {
        text += '|';
        text += platform::ErrorText(errorCode);
    }
    ModalMessageBox(Text(TextId::WriteError), text.c_str(), {Text(TextId::Continue)});
}

void ShowWriteError(const std::string& path, int errorCode) {
    std::string text = std::string(Text(TextId::CouldNotWriteToFile)) + "|" + FileNameOfPath(path);
    if (errorCode != 0) {
        text += '|';
        text += platform::ErrorText(errorCode);
    }
    ModalMessageBox(Text(TextId::WriteError), text.c_str(), {Text(TextId::Continue)});
}

bool PbemIdentityListed(const char* identity) {
    // The length is bounded by the field, so a list that fills it without a NUL can still be
    // searched.
    const size_t n = strnlen(PbemRecord.reloadTag, sizeof PbemRecord.reloadTag);
    const std::string_view list(PbemRecord.reloadTag, n);
    return list.find(identity) != std::string_view::npos;
}

void AppendPbemIdentity(const char* identity) {
    char* list = PbemRecord.reloadTag;
    const size_t capacity = sizeof PbemRecord.reloadTag;
    list[capacity - 1] = 0;
    if (list[0] == 0) std::memcpy(list, "0", 2);
    const size_t used = std::strlen(list);
    const size_t add = std::strlen(identity);
    // The 1 is for the NUL: 10 bytes used and 5 to add need a capacity of 16; with 15 the list
    // stays as it is.
    if (used + add + 1 > capacity) return;
    std::memcpy(list + used, identity, add + 1);
}

// The earlier value is kept so that guards can nest: an inner one puts back true, and only the
// outermost puts back false.
CSavedGameKeepsExchange::CSavedGameKeepsExchange() : kept_(g_savedGameKeepsExchange) { g_savedGameKeepsExchange = true; }
CSavedGameKeepsExchange::~CSavedGameKeepsExchange() { g_savedGameKeepsExchange = kept_; }

int32_t WriteGameFile(ByteSink& file, ScenarioFileKind kind) {
    BusyCursor busy;
    PrepareScenarioForSave();
    // Must come before the capture, or the file would carry the old checksum. A saved game keeps
    // the one already in the head record.
    if (kind != 1) HeadRecord.equipmentChecksum = EquipmentChecksum();
    const bool savePart = kind == 1 || kind == 3;
    if (savePart) {
        PreparePbemRecord(kind);
        GameOptionFlags[OptionStandardRules] = static_cast<uint32_t>(StandardRules);
    }

    // Everything is written from a copy: the texts are converted there, never in memory.
    std::unique_ptr<ScenarioImage> image = NewScenarioImage();
    CaptureLiveState(*image);
    // The lift bookings go with the save-game part, and who made them and where the units in the
    // air took off go with them.
    if (savePart) KeepAirmobileLiftState(image->head);
    // So do the turn's weather-zone edges; a scenario carries none.
    if (savePart)
        KeepWeatherZoneEdges(image->head);
    else
        DropWeatherZoneEdges(image->head);
    image->header.version = ScenarioFileVersion;
    // The whole || expression is the condition: kind 3 gives 1, kind 1 gives 1 only under a guard,
    // and kinds 0 and 2 give 0.
    image->pbem.pbemStarted = kind == 3 || (kind == 1 && g_savedGameKeepsExchange) ? 1 : 0;
    ScenarioTextToAnsi(*image);

    const BodyContext context{ScenarioFileVersion, BodyLayout::Huge, false};
    if (!WriteHeader(file, image->header)) return 0;
    if (!WriteBodyPieces(file, *image, context, FirstScenarioPiece, LastScenarioPiece)) return 0;
    if (savePart && !WriteBodyPieces(file, *image, context, FirstSavePiece, LastSavePiece)) return 0;
    return 1;
}

int32_t WriteStandardScenario(ByteSink& file) {
    BusyCursor busy;
    PrepareScenarioForSave();
    HeadRecord.equipmentChecksum = EquipmentChecksum();
    std::unique_ptr<ScenarioImage> image = NewScenarioImage();
    CaptureLiveState(*image);
    // The layout is only ever written under its own signature, for editing (never play-only,
    // never a PBEM turn file).
    image->header.version = ScenarioFileVersion;
    SetSignature(image->header.signature, StandardSignature);
    image->head.playOnly = 0;
    DropWeatherZoneEdges(image->head);
    image->pbem.pbemStarted = 0;
    const int cut = ToStandardNumbering(*image);

    const BodyContext context{ScenarioFileVersion, BodyLayout::Standard, false};
    const bool ok = WriteHeader(file, image->header) &&
                    WriteBodyPieces(file, *image, context, FirstScenarioPiece, LastScenarioPiece);
    // The notice about lost links waits for a complete write; a failed one gets its own box from
    // SaveFileSafely.
    if (ok && cut > 0)
        ModalMessageBox(Text(TextId::Notice), Text(TextId::LinksToUnitsBeyondTheStandardLayoutWere),
                        {Text(TextId::Continue)});
    return ok ? 1 : 0;
}

int32_t SaveGameFile(const std::string& path, ScenarioFileKind kind) {
    const int32_t saved = SaveFileSafely(path, [kind](ByteSink& file) { return WriteGameFile(file, kind) != 0; });
    // Reached with 1 only after the temporary file has replaced the target, so a failed save is
    // not noted as a save.
    if (saved) NoteScenarioSaved();
    return saved;
}

int32_t SaveStandardScenarioFile(const std::string& path) {
    const int32_t saved = SaveFileSafely(path, [](ByteSink& file) { return WriteStandardScenario(file) != 0; });
    if (saved) NoteScenarioSaved();
    return saved;
}
