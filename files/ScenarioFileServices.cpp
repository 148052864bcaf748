// The files subsystem's provider of the file services.
#include "files/ScenarioFileServices.h"

#include <cstring>

#include "files/EquipmentDatabase.h"
#include "files/FileCommands.h"
#include "files/ScenarioRecords.h"

// Passes the engine's requests on to the files subsystem's free functions, turning nonzero results
// into true for the two bool commands; the title comes straight from the live header.
std::string CScenarioFileServices::ScenarioTitle() {
    return std::string(ScenarioHeader.title, strnlen(ScenarioHeader.title, sizeof ScenarioHeader.title));
}

void CScenarioFileServices::LoadEquipmentFile(const char* name) { LoadEquipmentDatabase(name); }

void CScenarioFileServices::AutoSave(const char* name) { AutoSaveGame(name); }

int32_t CScenarioFileServices::SaveGameCommand(int32_t kind) { return SaveGameFileCommand(kind); }

bool CScenarioFileServices::LoadGameCommand() { return LoadGameFileCommand(0) != 0; }

// The leading :: picks the free function; without it the method would call itself.
bool CScenarioFileServices::OpenUnitFileCommand() { return ::OpenUnitFileCommand() != 0; }

CScenarioFileServices& ScenarioFileServicesProvider() {
    static CScenarioFileServices provider;
    return provider;
}
