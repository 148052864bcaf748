// The password asked with its tries: the PBEM player's own password when his turn file is opened,
// and the opponent's when a scenario is ended by agreement.
#pragma once

// Tries a player has for a password.
constexpr int PasswordTries = 3;

// How the asking ended.
enum class PasswordAnswer {
    Right,     // typed as it is
    Wrong,     // every try wrong
    NotGiven,  // an entry was ended by a menu command or the window's end: no answer, no try
};

// Asks for the password in the masked entry box, up to PasswordTries times (at most 16 characters
// each); Right at the first exact match. Every wrong try is told with the tries left, the last one
// too when tellLastTry is set (otherwise its caller says what follows). An entry the player did
// not end is no try: the asking ends there, with nothing told (the command goes on to the window).
PasswordAnswer AskPasswordWithTries(const char* title, const char* prompt, const char* password, bool tellLastTry);
