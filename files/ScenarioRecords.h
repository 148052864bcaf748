// How the records that open every scenario, saved-game and PBEM turn file are read and written:
// the versions, the old header form, the PBEM marker, and the descriptions the files are read and
// written by. The records themselves and the globals that hold them are game state
// (state/ScenarioHeader.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "files/RecordLayout.h"
#include "state/ScenarioHeader.h"

constexpr uint32_t OldestScenarioVersion = 46;
constexpr int OldScenarioTextBytes = 8192;

constexpr const char* PbemMarkerText =
    "The quick brown fox attempts to prevent folks from screwing around with the file structure.";

// Versions whose header is the old 33,100-byte form with texts of 8,192 bytes.
constexpr VersionBand OldHeaderVersions = EitherVersions(BelowVersion(47), Versions(57, 62));
inline bool HasOldScenarioHeader(uint32_t version) { return OldHeaderVersions.Has(version); }

// The descriptions. The header's description covers both of its forms by version.
const RecordLayoutTable& ScenarioHeaderLayout();
const RecordLayoutTable& HeadRecordLayout();
const RecordLayoutTable& PbemRecordLayout();
// The PBEM record of versions below 107: its first 192 bytes.
constexpr uint32_t PbemRecordIdentityVersion = 107;

// Whether the signature field (up to and including its first NUL) equals the text.
bool SignatureIs(const char field[SignatureBytes], const char* signature);
