// The dialog templates of the program's own resource set: the four briefing text dialogs of the
// editors. A language library may carry them translated.
#pragma once
#include <string>
#include <vector>

#include "platform/posix/Resources.h"

extern const ResourceDialog ProgramDialogs[];
extern const int ProgramDialogCount;

// The identifiers of the briefing dialogs' controls.
constexpr int BriefingEditControl = 1004;
constexpr int DialogOkButton = 1;
constexpr int DialogCancelButton = 2;

// A dialog template as its user keeps it: a copy that outlives the module it came from.
struct DialogTemplate {
    struct Control {
        uint32_t kind = 0;
        int32_t id = 0;
        int32_t x = 0, y = 0, cx = 0, cy = 0;
        uint32_t style = 0;
        std::string text;
    };
    std::string name, caption, fontFace;
    int32_t fontPoints = 0;
    int32_t x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;
    std::vector<Control> controls;
};

// The briefing dialog of that name ("IDD_TEXTEDIT" .. "IDD_TEXTEDIT3") from the language library
// in use when it carries it, else from the program's own set, copied; false for another name.
bool BriefingDialogTemplate(const char* name, DialogTemplate& out);
