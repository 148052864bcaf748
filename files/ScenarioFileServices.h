// The files subsystem's answer to what the engine asks of it through the services (the loaded
// scenario's title, the equipment database reload, the autosaves and the save and load
// commands). The windowed program installs it; headless runs keep their scripted provider.
#pragma once
#include "services/Files.h"

class CScenarioFileServices : public CFileServices {
public:
    // The header's title, read within its field.
    std::string ScenarioTitle() override;
    void LoadEquipmentFile(const char* name) override;
    void AutoSave(const char* name) override;
    int32_t SaveGameCommand(int32_t kind) override;
    // The open-scenario dialog and load.
    bool LoadGameCommand() override;
    // The "Open Unit" dialog and read into UnitCopyBuffer.
    bool OpenUnitFileCommand() override;
};

// The one provider; install it with InstallFileServices(&ScenarioFileServicesProvider()).
CScenarioFileServices& ScenarioFileServicesProvider();
