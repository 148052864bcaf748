#include "core/GameContext.h"

namespace {

// An empty new scenario: the calendar's default start year and turn 0, no date, unnamed forces.
class CEmptyScenario : public CGameContext {
public:
    int ScenarioStartYear() override { return 1939; }
    int CurrentTurn() override { return 0; }
    std::string CurrentTurnDateLong() override { return ""; }
    std::string ForceName(int) override { return ""; }
};

CEmptyScenario g_empty;
CGameContext* g_context = &g_empty;

}  // namespace

CGameContext& GameContext() { return *g_context; }
void InstallGameContext(CGameContext* context) { g_context = context ? context : &g_empty; }
