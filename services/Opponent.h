// What the engine asks of the computer opponent.
#pragma once

class COpponentServices {
public:
    virtual ~COpponentServices() = default;
    // Appends a line to the computer opponent's log when that log is on.
    virtual void POLogLine(const char* text) = 0;
};

COpponentServices& OpponentServices();
void InstallOpponentServices(COpponentServices* provider);

inline void POLogLine(const char* text) { OpponentServices().POLogLine(text); }
