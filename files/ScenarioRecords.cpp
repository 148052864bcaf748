// The descriptions of the header, head and PBEM records.
#include "files/ScenarioRecords.h"

#include <cstring>

namespace {

// Describes three file records, the scenario header, the file head and the PBEM record, as tables
// of named fields, each with its offset in the in-memory struct and its size. A field whose size
// or presence depends on the file's version also carries a version band, so one struct can serve
// old and new files. The tables stay private to this unit and are handed out by reference through
// the three accessors, while the signature test stands apart from them and works on raw header
// bytes.
constexpr VersionBand NewHeader = EitherVersions(Versions(47, 56), FromVersion(63));

#define H(field) static_cast<uint32_t>(offsetof(ScenarioHeaderRecord, field))
// The four texts are listed twice at the same offsets, and the version band decides which entry
// applies. Version 50 lies in 47 to 56 and takes the full-size entries, as does 63 or later;
// version 60 lies in neither range and does not. The two bands must not overlap, or a text would
// be described twice for one version.
const FieldLayout kHeaderFields[] = {
    TextField("signature", H(signature), SignatureBytes),
    TextField("title", H(title), ScenarioTitleBytes),
    IntField("version", H(version), 4),
    IntField("completeness", H(completeness), 4),
    // Old headers keep each text in 8,192 bytes: read into the first half of the field.
    TextField("briefing", H(texts[0]), OldScenarioTextBytes, OldHeaderVersions, ScenarioTextBytes),
    TextField("force 0 victory", H(texts[1]), OldScenarioTextBytes, OldHeaderVersions, ScenarioTextBytes),
    TextField("force 1 victory", H(texts[2]), OldScenarioTextBytes, OldHeaderVersions, ScenarioTextBytes),
    TextField("draw", H(texts[3]), OldScenarioTextBytes, OldHeaderVersions, ScenarioTextBytes),
    TextField("briefing", H(texts[0]), ScenarioTextBytes, NewHeader),
    TextField("force 0 victory", H(texts[1]), ScenarioTextBytes, NewHeader),
    TextField("force 1 victory", H(texts[2]), ScenarioTextBytes, NewHeader),
    TextField("draw", H(texts[3]), ScenarioTextBytes, NewHeader),
    IntField("first force", H(firstForce), 4),
    TextField("side name 0", H(sideNames[0]), SideNameBytes),
    TextField("side name 1", H(sideNames[1]), SideNameBytes),
    BytesField("padding", H(padding), 2),
};
#undef H

#define R(field) static_cast<uint32_t>(offsetof(FileHeadRecord, field))
const FieldLayout kHeadFields[] = {
    BytesField("random A", R(randomA), HeadRandomFieldBytes),
    IntField("play only", R(playOnly), 4),
    BytesField("random B", R(randomB), HeadRandomFieldBytes),
    IntField("cleared word", R(clearedWord), 4),
    BytesField("random C", R(randomC), HeadRandomFieldBytes),
    IntField("PBEM turn flag", R(pbemTurnFlag), 4),
    IntField("cleared words", R(clearedWords), 4, 4),
    IntField("equipment checksum", R(equipmentChecksum), 4),
    IntField("cleared word after checksum", R(clearedWordAfterChecksum), 4),
    // Never set by the program: kept as bytes, whatever they hold.
    BytesField("kept text", R(keptText), 132),
    BytesField("random D", R(randomD), HeadRandomFieldBytes),
};
#undef R

#define P(field) static_cast<uint32_t>(offsetof(PbemGameRecord, field))
// The reload tag is the only field here tied to a version; a record from before
// PbemRecordIdentityVersion has none.
const FieldLayout kPbemFields[] = {
    IntField("first word", P(firstWord), 4),
    IntField("game type", P(gameType), 4),
    IntField("handover kind", P(handoverKind), 4),
    IntField("PBEM started", P(pbemStarted), 4),
    BytesField("marker", P(marker), PbemMarkerBytes),
    TextField("password 0", P(passwords[0]), PbemPasswordBytes),
    TextField("password 1", P(passwords[1]), PbemPasswordBytes),
    BytesField("padding", P(padding), 2),
    IntField("password set", P(passwordSet), 4, 2),
    TextField("reload tag", P(reloadTag), PbemReloadTagBytes, FromVersion(PbemRecordIdentityVersion)),
};
#undef P

const RecordLayoutTable kHeaderLayout = VD_RECORD_LAYOUT("ScenarioHeader", ScenarioHeaderRecord, kHeaderFields);
const RecordLayoutTable kHeadLayout = VD_RECORD_LAYOUT("HeadRecord", FileHeadRecord, kHeadFields);
const RecordLayoutTable kPbemLayout = VD_RECORD_LAYOUT("PbemRecord", PbemGameRecord, kPbemFields);

}  // namespace

const RecordLayoutTable& ScenarioHeaderLayout() { return kHeaderLayout; }
const RecordLayoutTable& HeadRecordLayout() { return kHeadLayout; }
const RecordLayoutTable& PbemRecordLayout() { return kPbemLayout; }

// Tells whether the field holds exactly this text, case included. The field need not be
// terminated, but signature must be.
bool SignatureIs(const char field[SignatureBytes], const char* signature) {
    const size_t n = std::strlen(signature);
    // Comparing n + 1 bytes takes in the terminating zero, so a three-letter signature compares
    // four bytes and does not match a longer one that begins with it. The length test comes first
    // to keep that comparison inside the field; bytes after the zero are ignored.
    return n < static_cast<size_t>(SignatureBytes) && std::memcmp(field, signature, n + 1) == 0;
}
