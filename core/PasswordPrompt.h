// The password asked with its tries: the PBEM player's own password when his turn file is opened,
// and the opponent's when a scenario is ended by agreement.
#pragma once

// Tries a player has for a password.
constexpr int PasswordTries = 3;

// Asks for the password in the masked entry box, up to PasswordTries times (at most 16 characters
// each); true at the first exact match. Every wrong try is told with the tries left, the last one
// too when tellLastTry is set (otherwise its caller says what follows).
bool AskPasswordWithTries(const char* title, const char* prompt, const char* password, bool tellLastTry);
