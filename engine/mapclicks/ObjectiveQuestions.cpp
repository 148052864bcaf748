// The deployment editor's questions about an objective.
#include "engine/mapclicks/ObjectiveQuestions.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/ScenarioValues.h"

int ObjectiveContextMenu(uint32_t formation) {
    int32_t answer =
        TrackObjectiveContextMenu(TrackHasRoom(CurrentForce, formation), HasTrackGap(CurrentForce, formation) != 0);
    return answer >= 1 && answer <= 4 ? answer : 0;
}

bool PromptObjectiveValue(int32_t x, int32_t y) {
    if (!HasObjectiveAt(x, y)) {
        ModalMessageBox(Text(TextId::NoObjective), Text(TextId::ThereIsNoObjectiveAtThatLocation), {Text(TextId::Continue)});
        return false;
    }
    // A provider that does not clamp the answer is held to 0..99 by the store.
    SetObjectiveValue(x, y, NumberEntryBox(Hex(x, y).VictoryPoints, Text(TextId::ObjectiveValue),
                                           Text(TextId::PleaseEnterANewObjectiveValue099), 0, 99));
    return true;
}
