// The scenario's answers to core's GameContext.
#include "state/ScenarioContext.h"

#include <cstdio>

#include "core/GameContext.h"
#include "state/Calendar.h"
#include "state/Formations.h"

namespace {

class CScenarioContext : public CGameContext {
public:
    int ScenarioStartYear() override { return Calendar.startYear; }
    int CurrentTurn() override { return Calendar.currentTurn; }
    // Copied out: the date helper's own buffer is overwritten by every date text.
    const char* CurrentTurnDateLong() override {
        std::snprintf(date_, sizeof date_, "%s", FormatTurnDate(Calendar, Calendar.currentTurn, true));
        return date_;
    }
    const char* ForceName(int force) override {
        std::snprintf(name_[force & 1], sizeof name_[0], "%s", force == 0 || force == 1 ? ::ForceName(force) : "");
        return name_[force & 1];
    }

private:
    char date_[160] = {};
    char name_[2][ForceNameBytes + 1] = {};
};

CScenarioContext g_context;

}  // namespace

void InstallScenarioContext() { InstallGameContext(&g_context); }
