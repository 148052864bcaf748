// The records that open every scenario, saved-game and PBEM turn file: the scenario header (title,
// texts, first force, side names), the head record (the first block of every body, with the PBEM
// turn flag) and the PBEM record of saved games, with the globals that hold them while a scenario
// is loaded. The file room reads and writes them whole; the rules read and set their fields.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint32_t ScenarioFileVersion = 110;  // the version this program writes
constexpr int ScenarioTextBytes = 16384;
constexpr int ScenarioTitleBytes = 264;
constexpr int SignatureBytes = 20;
constexpr int SideNameBytes = 17;

// The header's completeness word.
constexpr uint32_t ScenarioComplete = 2;
constexpr uint32_t ScenarioIncomplete = 0;

struct ScenarioHeaderRecord {
    char signature[SignatureBytes];
    char title[ScenarioTitleBytes];  // text after the first " v." not at its start is the version suffix
    uint32_t version;
    uint32_t completeness;
    // 0 the scenario briefing (it also carries the "utf-8" tag), 1 the text when force 0 wins,
    // 2 when force 1 wins, 3 when neither wins.
    char texts[4][ScenarioTextBytes];
    uint32_t firstForce;
    char sideNames[2][SideNameBytes];
    uint8_t padding[2];
};
static_assert(sizeof(ScenarioHeaderRecord) == 65868);
static_assert(offsetof(ScenarioHeaderRecord, version) == 284);
static_assert(offsetof(ScenarioHeaderRecord, texts) == 292);
static_assert(offsetof(ScenarioHeaderRecord, firstForce) == 65828);
static_assert(offsetof(ScenarioHeaderRecord, sideNames) == 65832);

constexpr int HeadRandomFieldBytes = 132;
struct FileHeadRecord {
    uint8_t randomA[HeadRandomFieldBytes];
    uint32_t playOnly;  // nonzero: the file opens only in the game and on the entry screen
    uint8_t randomB[HeadRandomFieldBytes];
    // Cleared for a new scenario and carried unchanged otherwise, as are clearedWords and
    // clearedWordAfterChecksum; nothing reads them.
    uint32_t clearedWord;
    uint8_t randomC[HeadRandomFieldBytes];
    // PbemTurnFlag: 1 while a PBEM hand-over is pending (a PBEM turn file); cleared whenever
    // the scenario ends.
    uint32_t pbemTurnFlag;
    uint32_t clearedWords[4];
    uint32_t equipmentChecksum;  // 0 = none recorded
    uint32_t clearedWordAfterChecksum;
    char keptText[132];  // emptied for a new scenario, carried unchanged otherwise
    uint8_t randomD[HeadRandomFieldBytes];
};
static_assert(sizeof(FileHeadRecord) == 696);
static_assert(offsetof(FileHeadRecord, playOnly) == 132);
static_assert(offsetof(FileHeadRecord, clearedWord) == 268);
static_assert(offsetof(FileHeadRecord, pbemTurnFlag) == 404);
static_assert(offsetof(FileHeadRecord, equipmentChecksum) == 424);
static_assert(offsetof(FileHeadRecord, keptText) == 432);
static_assert(offsetof(FileHeadRecord, randomD) == 564);

constexpr int PbemPasswordBytes = 17;  // 16 characters and the terminator
constexpr int PbemReloadTagBytes = 132;
constexpr int PbemMarkerBytes = 132;
struct PbemGameRecord {
    uint32_t firstWord;  // written 0
    uint32_t gameType;   // the game-type letter 'u'..'y' as a word; 'y' a PBEM game
    // PbemHandoverKind, the PBEM stage: 0 first force's move handed over, 1 second force's,
    // 2 scenario ended by the rules, 3 ended by agreement.
    uint32_t handoverKind;
    // PbemStarted: 1 once a move was handed over; such a file opens as a PBEM turn file and asks
    // its password. Written 1 only into a PBEM turn file.
    uint32_t pbemStarted;
    char marker[PbemMarkerBytes];  // the fixed marker text, the rest of the field as it was
    char passwords[2][PbemPasswordBytes];
    uint8_t padding[2];
    uint32_t passwordSet[2];  // per force: 1 once the player accepted a password
    // PbemReloadTag: the reload digit '0'..'9', then the identities of the players who saved the
    // game on turn 0.
    char reloadTag[PbemReloadTagBytes];
};
static_assert(sizeof(PbemGameRecord) == 324);
static_assert(offsetof(PbemGameRecord, marker) == 16);
static_assert(offsetof(PbemGameRecord, passwords) == 148);
static_assert(offsetof(PbemGameRecord, passwordSet) == 184);
static_assert(offsetof(PbemGameRecord, reloadTag) == 192);

extern ScenarioHeaderRecord ScenarioHeader;
extern FileHeadRecord HeadRecord;
extern PbemGameRecord PbemRecord;
// The text that identifies the local player in the PBEM identity list; kept by the shell.
extern char PbemPlayerIdentity[64];

// Signatures: "QENR H scenario" is written for the huge layout, "QEN scenario" for the
// standard layout.
constexpr const char* HugeSignature = "QENR H scenario";
constexpr const char* StandardSignature = "QEN scenario";
// The signature field cleared and the text put in it (cut to leave its terminator).
void SetSignature(char field[SignatureBytes], const char* signature);

// The title of every PBEM password prompt: the force label, a blank and "Password".
std::string PbemPasswordTitle(int force);
