// The main window's keys, per program mode, and its typed characters (space, "/", "?").
#pragma once
#include <cstdint>

// Virtual-key codes the table compares (the window's key messages carry them).
enum ShellKey : int32_t {
    KeyInsert = 0x2D,
    KeyLeft = 0x25,
    KeyUp = 0x26,
    KeyRight = 0x27,
    KeyDown = 0x28,
    KeyPad1 = 0x61,  // keypad 1..9: 0x61..0x69
    KeyPad5 = 0x65,
    KeyPad9 = 0x69,
    KeyPadPlus = 0x6B,
    KeyPadMinus = 0x6D,
    KeyPadPoint = 0x6E,
    KeyF1 = 0x70,
    KeyF2 = 0x71,
    KeyF3 = 0x72,
    KeyF4 = 0x73,
    KeyF5 = 0x74,
    KeyF6 = 0x75,
    KeyF7 = 0x76,
    KeyF9 = 0x78,
    KeyF12 = 0x7B,
    KeyEqualsPlus = 0xBB,
    KeyComma = 0xBC,
    KeyMinus = 0xBD,
    KeyPoint = 0xBE,
};

struct KeyPress {
    int32_t key = 0;
    bool shift = false;
    bool control = false;
};

// What the key does in the current mode; afterwards LastKeyDown is the key (also for keys that do
// nothing). True when the key acted.
bool HandleKeyDown(const KeyPress& press);
// Space redraws the main screen; "/" and "?" (while the computer is not playing) show the
// current formation's move order or every formation's objective tracks. True when it acted.
bool HandleCharacter(uint32_t character);
// The keys the table names for a mode, for the tests: a key absent does nothing there.
bool KeyActsInMode(const KeyPress& press, int32_t mode);
