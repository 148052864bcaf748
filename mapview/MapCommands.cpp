// The map view's commands.
#include "mapview/MapCommands.h"

#include <string>

#include "core/GameContext.h"
#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/editing/UndoCommands.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Toolkit.h"
#include "mapview/MapRedraw.h"
#include "mapview/Microview.h"
#include "services/Widgets.h"
#include "state/MapReset.h"

namespace mapview {

namespace {

// The map drawn again after an edit of the whole map, between the two help lines.
void RedrawEditedMap(int beforeText, void (*edit)(), int afterText) {
    ShowHelpLine(Text(beforeText), FontSmall, 0, HelpLineUpper);
    // The snapshot has to be taken before the edit runs, or undo would have only the already
    // changed map to go back to.
    SaveUndoSnapshot();
    // A null edit skips this step, so the command still takes a snapshot, redraws and shows both
    // help lines.
    if (edit) edit();
    RedrawMapView(RedrawAll);
    DrawMicroview();
    if (gfx::screen::BackBufferValid) gfx::PresentAll();
    ShowHelpLine(Text(afterText), FontSmall, 0, HelpLineUpper);
}

}  // namespace

void RandomizeMap() { RedrawEditedMap(TextId::RandomizingMapPleaseWait, nullptr, TextId::MapHasBeenRandomized); }

void ClearMapCommand() { RedrawEditedMap(TextId::ClearingMapPleaseWait, ::ClearMap, TextId::MapHasBeenCleared); }

void ChooseMicroviewIconForce() {
    // The names are held in local strings because the message box gets only their c_str pointers,
    // which must stay valid until it returns.
    const std::string first = GameContext().ForceName(0), second = GameContext().ForceName(1);
    const int choice = ModalMessageBox(Text(TextId::MicroviewIcons), Text(TextId::ShowWhichForceUsingRedIcons),
                                       {first.c_str(), second.c_str()});
    // With Shift held the box answers 2 + the button.
    const bool secondForce = choice == 2 || choice == 4;
    // The chosen force gets 4 and the other 0: an answer of 2 or 4 gives {0, 4}. Any other answer
    // counts as the first force and gives {4, 0}.
    MicroviewIconColour[0] = secondForce ? 0 : 4;
    MicroviewIconColour[1] = secondForce ? 4 : 0;
    if (AppMode == ModeGame || AppMode == ModeDeploymentEditor) RedrawMicroviewAndPresent();
}

}  // namespace mapview
