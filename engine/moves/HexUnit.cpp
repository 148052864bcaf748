// The top unit of a unit's stack, and the end of the program on a broken one.
#include "engine/moves/HexUnit.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Files.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/StackTop.h"

uint32_t ResolveHexUnit(uint32_t unit) {
    if (const std::optional<uint32_t> top = StackTopOfUnit(unit)) return *top;
    // Told once: while the box is up its loop draws the screen again, and a broken stack met
    // meanwhile is the fault already being told; it stands for itself until the program ends.
    static bool telling = false;
    if (telling) return unit;
    struct Telling {
        Telling() { telling = true; }
        ~Telling() { telling = false; }
    } scope;
    ModalMessageBox(Text(TextId::ParentUnitError), Text(TextId::ParentUnitIsInvalid), {Text(TextId::Continue)});
    AutoSave("pu_debug");
    ReleaseGraphics();
    ExitProgram(1);
}
