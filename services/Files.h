// What the engine asks of the scenario and game files subsystem: the loaded scenario's title
// and the reloads that follow a change of language or scenario.
#pragma once

class CFileServices {
public:
    virtual ~CFileServices() = default;
    // Title field of the loaded scenario's header (empty when none is loaded).
    virtual const char* ScenarioTitle() = 0;
    // Loads "<name>.eqp", else "Equipment.eqp", through the data-file search.
    virtual void LoadEquipmentFile(const char* name) = 0;
};

CFileServices& FileServices();
void InstallFileServices(CFileServices* provider);

inline const char* ScenarioTitle() { return FileServices().ScenarioTitle(); }
inline void LoadEquipmentFile(const char* name) { FileServices().LoadEquipmentFile(name); }
