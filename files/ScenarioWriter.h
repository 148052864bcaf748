// Writing scenarios, saved games and PBEM turn files (the huge layout, every kind) and
// scenarios in the standard layout. The writers take a stream; the save calls write a file
// safely (a temporary file renamed over the target only when all of it was written) and report
// a failure themselves.
#pragma once
#include <cstdint>
#include <string>

#include "files/ByteStreams.h"

// Kinds of file: 0 scenario, 1 saved game, 2 scenario chosen in the scenario list, 3 PBEM turn file.
using ScenarioFileKind = int32_t;

// Pieces 0..46 (kind 0) or 0..64 (kinds 1 and 3). Nonzero when every write succeeded. Changes in
// memory only the completeness word, the head record's equipment checksum (kinds 0 and 3), the
// PBEM record's first word, marker and identity list (kinds 1 and 3), and the thirteenth game
// option flag (kinds 1 and 3); the texts are converted in a copy, and the PBEM record's turn-file
// flag is written as the kind says while memory keeps its own.
int32_t WriteGameFile(ByteSink& file, ScenarioFileKind kind);
// While one of these lives, a saved game (kind 1) is written as the PBEM turn it holds, with its
// exchange started: reopened, it asks its passwords and shows the turn again, as the turn file it
// was loaded from does. For the game the playback viewer holds aside, which is the opponent's turn
// as received: reopened as a plain saved game it would go on with the opponent's turn.
class CSavedGameKeepsExchange {
public:
    CSavedGameKeepsExchange();
    ~CSavedGameKeepsExchange();
    CSavedGameKeepsExchange(const CSavedGameKeepsExchange&) = delete;
    CSavedGameKeepsExchange& operator=(const CSavedGameKeepsExchange&) = delete;

private:
    bool kept_;
};
// The standard layout (100 x 100 hexes, 1,000 units, 2 x 100 formations, 200 place names) from a
// renumbered copy; the live tables are not changed. Links to units that the layout leaves out
// are written as "none", and a notice says so.
int32_t WriteStandardScenario(ByteSink& file);

// The "WRITE ERROR" box every writer of a whole file shows when the file was not written, saying
// why when the system gave a reason (errorCode nonzero), without the file's name: for a save
// through a dialog, whose file the player has just chosen.
void ShowWriteError(int errorCode = 0);
// The same box naming the file (without its folders) and, when the system gave one, why: for a
// save made without a dialog, whose file the player did not choose.
void ShowWriteError(const std::string& path, int errorCode);
// Writes a whole file through a temporary file renamed over the target (write is given the
// temporary file's sink and tells whether all of it was written): 1 when the target holds the
// whole file; otherwise the target stays as it was, the "WRITE ERROR" box says why, and 0.
template <typename Writer>
int32_t SaveFileSafely(const std::string& path, Writer write) {
    AtomicFileWriter out(path);
    if (!out.Opened() || !write(out) || !out.Commit()) {
        ShowWriteError(out.ErrorCode());
        return 0;
    }
    return 1;
}

// Writes the file through a temporary file. On any failure the target is left as it was and
// the "WRITE ERROR" box is shown; returns 1 only when the target holds the whole file.
int32_t SaveGameFile(const std::string& path, ScenarioFileKind kind);
int32_t SaveStandardScenarioFile(const std::string& path);

// Whether the text occurs in the PBEM identity list; and the identity appended to it (an empty
// list first becomes "0"). Nothing is appended that would not fit the list whole.
bool PbemIdentityListed(const char* identity);
void AppendPbemIdentity(const char* identity);
