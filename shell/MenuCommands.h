// The menu command table: one handler per command id 40005..40240 (core/CommandIds.h names them),
// looked up by id - 40005, and the commands the main window takes itself (the title screen's two,
// MaxRoundsPerBattle, Exit).
#pragma once
#include <cstdint>

constexpr int32_t FirstTableCommand = 40005;
constexpr int32_t LastTableCommand = 40240;
constexpr int32_t CommandTableSize = LastTableCommand - FirstTableCommand + 1;  // 236

using CommandHandler = void (*)(int32_t id);
// The handler of an id in the table's range; nullptr for an id without one or outside it.
CommandHandler CommandHandlerFor(int32_t id);
// Runs the id's handler; nothing for an id without one.
void RunMenuCommand(int32_t id);
// WM_COMMAND of the main window: the title screen's two open a saved game or a PBEM file and enter
// the game, Exit closes, MaxRoundsPerBattle asks the rounds per battle, 40005..40240 the table;
// other ids nothing.
void RunWindowCommand(int32_t id);
