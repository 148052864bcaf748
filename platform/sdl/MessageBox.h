// System-modal message boxes. Without a display to show them on (or when SDL cannot: no message
// system on the desktop), the caption and text go to stderr and to the log hook, and to the
// program's own box where one can be shown.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum : uint32_t {
    MB_OK = 0x0000,
    MB_ICONHAND = 0x0010,
    MB_ICONERROR = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONASTERISK = 0x0040,
    MB_SYSTEMMODAL = 0x1000,
};
enum : int32_t { IDOK = 1 };

// Where a box that could not be shown is written, besides stderr (the program log).
void SetMessageBoxLog(std::function<void(const std::string& caption, const std::string& text)> log);

// Where a box the system could not show is shown instead, once the program can draw boxes of its
// own in its window (its shell installs it then, and takes it away before the window goes); none
// before, when stderr and the log are all there is. Called after the text was written to both.
void SetMessageBoxStandIn(std::function<void(const std::string& caption, const std::string& text)> show);

// Shows text (line breaks "\r\n" or "\n") under the caption with an OK button, over every window,
// and waits for the answer. Answers IDOK.
int32_t MessageBox(const char* text, const char* caption, uint32_t flags);

}  // namespace platform
