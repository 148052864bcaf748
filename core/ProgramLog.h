// The program log "qenz_log.txt" in the data folder, written only with the "qenzlog" switch:
// one line per call, ended by CR LF, no levels and no time stamps.
#pragma once

void OpenLogFile();
void LogLine(const char* text);
void CloseLogFile();
bool LogFileOpen();
