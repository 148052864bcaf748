// The scenario's file name as the file dialogs leave it, and the scenario title made from it.
#pragma once

// The chosen file's name without its folder; "NEW.SCE" at start.
extern char ScenarioFileTitle[260];

// The scenario title becomes ScenarioFileTitle less its last four characters (the extension
// with its dot); a name of four characters or fewer gives an empty title.
void SetTitleFromFileName();
