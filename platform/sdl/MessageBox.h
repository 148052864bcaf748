// System-modal message boxes. Without a display to show them on (or when SDL cannot), the caption
// and text go to stderr and to the log hook instead.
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

// Shows text (line breaks "\r\n" or "\n") under the caption with an OK button, over every window,
// and waits for the answer. Answers IDOK.
int32_t MessageBox(const char* text, const char* caption, uint32_t flags);

}  // namespace platform
