#include "tools/ToolProcess.h"

#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "files/EquipmentDatabase.h"
#include "services/headless/Headless.h"
#include "state/BuiltInEquipment.h"

void PrepareToolProcess() {
    InstallHeadlessServices();
    // A reader's fatal error is reported as a refused file, never as a thrown exit.
    Headless().exitThrows = false;
    ResetTextTable();
    // As start-up does it: the built-in items, kept as the database every import starts from,
    // then every entry's derived values (without writing the weapons text).
    InstallBuiltInEquipment();
    RememberBuiltInEquipment();
    UberdudeSwitch = 0;
    WriteEquipmentTextFile();
}

std::string MessageBoxesSince(size_t before) {
    std::string said;
    const auto& boxes = Headless().messageBoxes;
    for (size_t i = before; i < boxes.size(); ++i) said += " (" + boxes[i].title + ": " + boxes[i].text + ")";
    return said;
}
