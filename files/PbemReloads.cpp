// The reload tracker file and its update.
#include "files/PbemReloads.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "files/ByteStreams.h"
#include "files/CompressedBlock.h"
#include "files/PbemPasswords.h"
#include "files/RecordLayout.h"
#include "files/ScenarioRecords.h"
#include "platform/posix/Folders.h"
#include "state/Calendar.h"

namespace {

// Counts how often the same turn of a PBEM game is loaded again and puts the result into the
// reload digit of PbemRecord. Track does the work for loads, saves and autosaves: it reads the
// whole table, finds or makes the record for the scenario, applies the counting rule and writes
// the table back. The stamps carry state from one call to the next: a load clears them and a save
// fills them, so the next load can tell what came before it. A save must be tracked after its file
// is written, because the times are taken from the disk.
bool g_trackingPaused = false;

#define T(field) static_cast<uint32_t>(offsetof(ReloadTrackerRecord, field))
// The six fields cover all 420 bytes of the record without gaps, so each record also takes 420
// bytes in the unpacked block. Declaring title and tag as text makes decoding end them inside
// their fields, which the strcmp calls in Track rely on.
const FieldLayout kTrackerFields[] = {
    TextField("title", T(title), 264),
    IntField("turn", T(turn), 4),
    IntField("count", T(count), 4),
    IntField("stamp A", T(stampA), 4, 2),
    IntField("stamp B", T(stampB), 4, 2),
    TextField("tag", T(tag), 132),
};
#undef T
const RecordLayoutTable kTrackerLayout = VD_RECORD_LAYOUT("ReloadTrackerRecord", ReloadTrackerRecord, kTrackerFields);
constexpr uint32_t kTrackerBytes = ReloadTrackerRecords * sizeof(ReloadTrackerRecord);

struct FileTimes {
    uint32_t creation[2] = {0, 0};
    uint32_t lastWrite[2] = {0, 0};
};

// Times as 100-nanosecond ticks since 1601, the unit the tracker's stamps were made in.
void ToStamp(const timespec& t, uint32_t stamp[2]) {
    // 11644473600 is the number of seconds from 1601 to 1970, so the Unix time 0 becomes
    // 116444736000000000 ticks.
    const uint64_t ticks = (static_cast<uint64_t>(t.tv_sec) + 11644473600ull) * 10000000ull +
                           static_cast<uint64_t>(t.tv_nsec) / 100;
    stamp[0] = static_cast<uint32_t>(ticks);
    stamp[1] = static_cast<uint32_t>(ticks >> 32);
}

FileTimes TimesOf(const char* path) {
    FileTimes times;
    struct stat st {};
    // With an empty path, as when a player leaves a turn, or a file that cannot be examined, both
    // times stay 0.
    if (path && *path && ::stat(path, &st) == 0) {
        ToStamp(st.st_ctim, times.creation);
        ToStamp(st.st_mtim, times.lastWrite);
    }
    return times;
}

uint64_t Stamp64(const uint32_t s[2]) { return static_cast<uint64_t>(s[1]) << 32 | s[0]; }

void ReadTracker(ReloadTrackerRecord (&records)[ReloadTrackerRecords]) {
    // Clearing first means that a missing, short or unreadable tracker file gives twenty free
    // records.
    std::memset(records, 0, sizeof records);
    platform::File f = platform::Open(ReloadTrackerPath(), platform::OpenMode::Read);
    if (!f.Valid()) return;
    FileSource source(f);
    std::vector<uint8_t> bytes(kTrackerBytes);
    if (ReadCompressedBlock(source, bytes.data(), kTrackerBytes) != kTrackerBytes) return;
    CompiledRecord(kTrackerLayout, 0).Decode(bytes.data(), reinterpret_cast<uint8_t*>(records), ReloadTrackerRecords,
                                           sizeof(ReloadTrackerRecord));
}

void WriteTracker(const ReloadTrackerRecord (&records)[ReloadTrackerRecords]) {
    std::vector<uint8_t> bytes(kTrackerBytes);
    CompiledRecord(kTrackerLayout, 0).Encode(reinterpret_cast<const uint8_t*>(records), bytes.data(),
                                           ReloadTrackerRecords, sizeof(ReloadTrackerRecord));
    AtomicFileWriter out(ReloadTrackerPath());
    // The new file is committed only after the complete block was written. A failure is not
    // reported to the caller.
    if (out.Opened() && WriteCompressedBlock(out, bytes.data(), kTrackerBytes, nullptr)) out.Commit();
}

void Track(const char* path, bool afterLoad, bool addReload, bool freshMark, bool countLoads) {
    if (g_trackingPaused) return;
    if (!PbemRulesApply() || PbemRecord.passwordSet[0] != 1) return;
    const FileTimes times = TimesOf(path);
    ReloadTrackerRecord records[ReloadTrackerRecords];
    ReadTracker(records);

    char* tag = PbemRecord.reloadTag;
    tag[sizeof PbemRecord.reloadTag - 1] = 0;
    // Copying two bytes brings the terminator along, so the tag becomes exactly "0".
    if (tag[0] == 0) std::memcpy(tag, "0", 2);
    char title[ScenarioTitleBytes];
    std::memcpy(title, ScenarioHeader.title, sizeof title);
    title[sizeof title - 1] = 0;

    const int64_t turn = Calendar.currentTurn;
    enum { Newer, SameTurn } outcome = Newer;
    ReloadTrackerRecord* record = nullptr;
    for (ReloadTrackerRecord& r : records) {
        // The first character of the tag is the changing reload digit, so only the text after it
        // identifies the game.
        if (std::strcmp(r.title, title) != 0 || r.tag[0] == 0 || std::strcmp(r.tag + 1, tag + 1) != 0) continue;
        record = &r;
        const int64_t recorded = r.turn;
        // With 12 recorded, turns 7 to 11 return here, before the digit is set from the count.
        // Turn 6 or 13 counts as Newer, and the record moves to that turn with its count kept.
        if (turn >= recorded - 5 && turn <= recorded - 1) return;  // an older turn: the tracker is left alone
        outcome = turn == recorded ? SameTurn : Newer;
        break;
    }
    if (!record) {
        for (ReloadTrackerRecord& r : records)
            if (r.title[0] == 0) {
                record = &r;
                break;
            }
        if (!record) {
            // With no free record the smallest stamp B is replaced: first records last touched by
            // a load (0), then those with the 65535 mark, then the oldest saved file. Equal stamps
            // keep the earlier record.
            record = &records[0];
            for (ReloadTrackerRecord& r : records)
                if (Stamp64(r.stampB) < Stamp64(record->stampB)) record = &r;
        }
        std::memset(record, 0, sizeof *record);
        std::memcpy(record->title, title, sizeof record->title);
        std::memcpy(record->tag, tag, sizeof record->tag);
        outcome = Newer;
    }

    record->turn = static_cast<int32_t>(turn);
    if (freshMark) record->count = 0;
    // In a started exchange a load of the recorded turn counts only if stamp A is 0: load, load
    // adds one, while save, load adds none. Before that, it counts unless the file's write time
    // equals stamp B.
    if (countLoads && outcome == SameTurn && afterLoad && !freshMark && turn != 0) {
        if (PbemRecord.pbemStarted == 1) {
            if (record->stampA[0] == 0 && record->stampA[1] == 0) ++record->count;
        } else if (Stamp64(record->stampB) != Stamp64(times.lastWrite)) {
            ++record->count;
        }
    }
    if (addReload) ++record->count;
    // The digit must stay one character, so a count of 12 travels as '9' while the record keeps
    // 12.
    tag[0] = static_cast<char>('0' + std::clamp(record->count, 0, 9));

    if (afterLoad) {
        if (record->tag[0] == 0) std::memcpy(record->tag, tag, sizeof record->tag);
        record->stampA[0] = record->stampA[1] = record->stampB[0] = record->stampB[1] = 0;
    } else if (freshMark) {
        // Any value other than 0 keeps the next load of a started exchange from counting.
        record->stampA[0] = record->stampA[1] = record->stampB[0] = record->stampB[1] = 65535;
    } else {
        std::memcpy(record->stampA, times.creation, sizeof record->stampA);
        std::memcpy(record->stampB, times.lastWrite, sizeof record->stampB);
    }
    WriteTracker(records);
}

}  // namespace

std::string ReloadTrackerPath() { return platform::TempFolder() + "/temp.blbq"; }

void TrackPbemReloads(const char* path, bool afterLoad, bool addReload, bool freshMark) {
    Track(path, afterLoad, addReload, freshMark, true);
}

// Passing afterLoad clears the stamps, so in a started exchange a later load of this turn still
// counts.
void TrackPbemAutoSave(const char* path) { Track(path, true, false, false, false); }

CReloadTrackingPause::CReloadTrackingPause() : kept_(g_trackingPaused) { g_trackingPaused = true; }
// Restoring the earlier value lets pauses nest: tracking resumes only when the outermost one ends.
CReloadTrackingPause::~CReloadTrackingPause() { g_trackingPaused = kept_; }
