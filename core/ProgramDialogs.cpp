/*
 * Holds four built-in dialogs as constant data and fills a DialogTemplate from one of them or from
 * its counterpart in a language library. BriefingDialogTemplate first checks the name against
 * ProgramDialogs, then asks ResourceModule, and only after that the program's own instance. The
 * output is touched only once a dialog was found.
 */
#include "core/ProgramDialogs.h"

#include <cstring>

#include "core/TextTable.h"

namespace {

// The four templates share their layout, in dialog units: the text field over the two buttons.
constexpr uint32_t kEditStyle =
    EditStyleMultiLine | EditStyleBorder | EditStyleVerticalScroll | EditStyleAutoVerticalScroll | EditStyleWantReturn;
// In a dialog 186 units wide the field spans 7 to 179 and the buttons 35 to 85 and 101 to 151, so
// the margins left and right are equal.
const ResourceDialogControl kControls[] = {
    {DialogControlEdit, BriefingEditControl, 7, 7, 172, 60, kEditStyle, ""},
    {DialogControlButton, DialogOkButton, 35, 74, 50, 14, ButtonStyleDefault, "OK"},
    {DialogControlButton, DialogCancelButton, 101, 74, 50, 14, ButtonStyleDefault, "CANCEL"},
};
constexpr int kControlCount = sizeof kControls / sizeof kControls[0];
constexpr uint32_t kDialogStyle = DialogStyleModal | DialogStyleCaption;
constexpr const char* kFace = "DejaVu Sans";

}  // namespace

const ResourceDialog ProgramDialogs[] = {
    {"IDD_TEXTEDIT", "Scenario Description", kFace, 8, 50, 50, 186, 95, kDialogStyle, kControls, kControlCount},
    {"IDD_TEXTEDIT1", "Player 1 Victory", kFace, 8, 50, 50, 186, 95, kDialogStyle, kControls, kControlCount},
    {"IDD_TEXTEDIT2", "Player 2 Victory", kFace, 8, 50, 50, 186, 95, kDialogStyle, kControls, kControlCount},
    {"IDD_TEXTEDIT3", "No Victory", kFace, 8, 50, 50, 186, 95, kDialogStyle, kControls, kControlCount},
};
const int ProgramDialogCount = sizeof ProgramDialogs / sizeof ProgramDialogs[0];

bool BriefingDialogTemplate(const char* name, DialogTemplate& out) {
    bool ours = false;
    // A null name skips the loop, so it is refused like an unknown one before a module is asked.
    for (int i = 0; i < ProgramDialogCount && name; ++i) ours = ours || std::strcmp(ProgramDialogs[i].name, name) == 0;
    if (!ours) return false;
    const ResourceDialog* d = platform::LoadResourceDialog(ResourceModule, name);
    if (!d) d = platform::LoadResourceDialog(ProgramInstance(), name);
    if (!d) return false;
    // Drops the controls of an earlier call; without this the push_back below would add to them.
    out = DialogTemplate{};
    out.name = d->name;
    out.caption = d->caption ? d->caption : "";
    out.fontFace = d->fontFace ? d->fontFace : "";
    out.fontPoints = d->fontPoints;
    out.x = d->x;
    out.y = d->y;
    out.cx = d->cx;
    out.cy = d->cy;
    out.style = d->style;
    for (int32_t i = 0; i < d->controlCount; ++i) {
        const ResourceDialogControl& c = d->controls[i];
        out.controls.push_back({c.kind, c.id, c.x, c.y, c.cx, c.cy, c.style, c.text ? c.text : ""});
    }
    return true;
}
