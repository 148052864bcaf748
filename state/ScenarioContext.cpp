// The scenario's answers to core's GameContext.
#include "state/ScenarioContext.h"

#include "core/GameContext.h"
#include "state/Calendar.h"
#include "state/Formations.h"

namespace {

// Answers core's questions from Calendar and the force names at the moment of each call, so a
// newly loaded scenario needs no second install. InstallScenarioContext passes the address of one
// static object.
class CScenarioContext : public CGameContext {
public:
    int ScenarioStartYear() override { return Calendar.startYear; }
    int CurrentTurn() override { return Calendar.currentTurn; }
    std::string CurrentTurnDateLong() override { return FormatTurnDate(Calendar, Calendar.currentTurn, true).c_str(); }
    // The leading :: picks the free function; without it the method would call itself.
    std::string ForceName(int force) override { return force == 0 || force == 1 ? ::ForceName(force).c_str() : ""; }
};

CScenarioContext g_context;

}  // namespace

void InstallScenarioContext() { InstallGameContext(&g_context); }
