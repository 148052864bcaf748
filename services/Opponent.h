// What the engine asks of the computer opponent: its moves, its air missions, its turn-start
// pass over its units, its veto on a move step, and its log. The queries the opponent shares with
// the rest of the game (who the computer plays, force strength totals) are engine functions.
#pragma once
#include <cstdint>

class COpponentServices {
public:
    virtual ~COpponentServices() = default;
    // Appends a line to the computer opponent's log when that log is on.
    virtual void POLogLine(const char* text) = 0;
    // Plays the phasing force's moves when the computer plays it; true while the caller must
    // call again. firstMove clear: the follow-up move after assaults left time in the turn.
    virtual bool RunComputerPlayer(bool firstMove) = 0;
    // Assigns the phasing force's air missions (also for a human force with the Air Staff
    // Assistant on, or under the standard rules).
    virtual void PlanAirMissions() = 0;
    // The turn-start pass over the computer-played phasing force's units.
    virtual void PrepareSideUnits() = 0;
    // Asked before a computer-moved land unit enters (x, y); nonzero refuses the step.
    virtual int32_t ShouldAdvanceInto(int32_t unit, int32_t x, int32_t y) = 0;
    // True while the computer is making its moves (the notices meant for a watching player are
    // then left out).
    virtual bool IsComputerPlayerRunning() = 0;
};

COpponentServices& OpponentServices();
void InstallOpponentServices(COpponentServices* provider);

inline void POLogLine(const char* text) { OpponentServices().POLogLine(text); }
inline bool RunComputerPlayer(bool firstMove) { return OpponentServices().RunComputerPlayer(firstMove); }
inline void PlanAirMissions() { OpponentServices().PlanAirMissions(); }
inline void PrepareSideUnits() { OpponentServices().PrepareSideUnits(); }
inline int32_t ShouldAdvanceInto(int32_t unit, int32_t x, int32_t y) {
    return OpponentServices().ShouldAdvanceInto(unit, x, y);
}
inline bool IsComputerPlayerRunning() { return OpponentServices().IsComputerPlayerRunning(); }
