// What the text and log services read of the loaded scenario. The scenario's tables sit above
// this library, so the game-state library lends its answers here once at start-up
// (InstallGameContext); until then the answers are those of an empty new scenario.
#pragma once
#include <string>

class CGameContext {
public:
    virtual ~CGameContext() = default;
    // The scenario's start year as stored (the shown year less one).
    virtual int ScenarioStartYear() = 0;
    // The 0-based turn now being played.
    virtual int CurrentTurn() = 0;
    // The long date text of the current turn.
    virtual std::string CurrentTurnDateLong() = 0;
    // The force's name from its force record.
    virtual std::string ForceName(int force) = 0;
};

CGameContext& GameContext();
void InstallGameContext(CGameContext* context);
