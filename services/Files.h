// What the engine asks of the scenario and game files subsystem: the loaded scenario's title,
// the reloads that follow a change of language or scenario, the saves the turn sequence and
// the PBEM hand-over make, and the unit file the force editor inserts.
#pragma once
#include <cstdint>
#include <string>

class CFileServices {
public:
    virtual ~CFileServices() = default;
    // Title field of the loaded scenario's header (empty when none is loaded).
    virtual std::string ScenarioTitle() = 0;
    // Loads "<name>.eqp", else "Equipment.eqp", through the data-file search.
    virtual void LoadEquipmentFile(const char* name) = 0;
    // Writes "Saves/<name>.sal" as a saved game without a dialog.
    virtual void AutoSave(const char* name) = 0;
    // Shows the save dialog and writes the game (kind 3: the PBEM hand-over file); nonzero when
    // a file was written. Callers retry a failure.
    virtual int32_t SaveGameCommand(int32_t kind) = 0;
    // The "load file" command (scenario, saved game or order of battle, by the dialog); true
    // when something was loaded.
    virtual bool LoadGameCommand() = 0;
    // The "Open Unit" dialog and read: true when a unit file was read into UnitCopyBuffer.
    virtual bool OpenUnitFileCommand() = 0;
};

CFileServices& FileServices();
void InstallFileServices(CFileServices* provider);

inline std::string ScenarioTitle() { return FileServices().ScenarioTitle(); }
inline void LoadEquipmentFile(const char* name) { FileServices().LoadEquipmentFile(name); }
inline void AutoSave(const char* name) { FileServices().AutoSave(name); }
inline int32_t SaveGameCommand(int32_t kind) { return FileServices().SaveGameCommand(kind); }
inline bool LoadGameCommand() { return FileServices().LoadGameCommand(); }
