// The provider of the opponent seam.
#include "opponent/OpponentProvider.h"

#include "opponent/AirMissionAllocation.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/PlayerSelection.h"
#include "opponent/TurnDriver.h"
#include "services/Opponent.h"

namespace {

// Adapts the opponent seam to the functions that do the work and holds no state of its own.
class CComputerOpponent : public COpponentServices {
public:
    void POLogLine(const char* text) override { opponent::POLogLine(text); }
    bool RunComputerPlayer(bool firstMove) override { return opponent::RunComputerPlayer(firstMove); }
    void PlanAirMissions() override { AllocateAirMissions(); }
    void PrepareSideUnits() override { opponent::PrepareSideUnits(); }
    int32_t ShouldAdvanceInto(int32_t unit, int32_t x, int32_t y) override {
        // The sign is tested before the cast, which would turn -1 into a huge index.
        return unit >= 0 && ShouldAdvanceIntoHex(static_cast<uint32_t>(unit), x, y) ? 1 : 0;
    }
    bool IsComputerPlayerRunning() override { return ComputerPlayerRunning != 0; }
};

}  // namespace

void InstallComputerOpponent() {
    // Static, because the seam is handed its address and the object must outlive this call.
    static CComputerOpponent provider;
    InstallOpponentServices(&provider);
}
