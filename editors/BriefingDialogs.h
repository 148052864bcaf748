// The four briefing text dialogs of the editors (the scenario description and the three victory
// texts): a titled box laid out from its dialog template (the language library's when it carries
// one), a multi-line text field over OK and CANCEL. Opening gives an empty text its default, kept
// even on CANCEL; OK stores the field's text.
#pragma once
#include <cstdint>
#include <string>

#include "services/ScreenTypes.h"

// Where the dialog's parts lie, in client pixels, from its template's dialog units (the UI font's
// units: a quarter of 7 pixels across, an eighth of 14 down) under a 20-pixel title band.
struct BriefingDialogLayout {
    ScreenRect box, edit, ok, cancel;
    const char* okLabel = "OK";
    const char* cancelLabel = "CANCEL";
};
BriefingDialogLayout LayOutBriefingDialog(int32_t which);

// Runs dialog `which` (0 description, 1 force 1 victory, 2 force 2 victory, 3 no victory) until OK
// (1), CANCEL or Escape (2), or a command, the window's end or the program's (2); a size change lays
// it out anew at the window's new size, with the text as typed, and it goes on waiting. Tab moves
// between the field and the buttons; Enter types a new line in the field and presses a focused
// button.
int32_t RunBriefingTextDialog(int32_t which);
// The dialog running (0..3, -1 none), where its parts lie and the text its field holds, for the
// end-to-end state file.
extern int32_t OpenBriefingDialog;
extern BriefingDialogLayout OpenBriefingDialogLayout;
std::string OpenBriefingDialogText();
