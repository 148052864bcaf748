// Small text helpers shared by the whole program. Helpers that return text return it by value.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/FixedText.h"

// Report and help lines hold 131 characters and the terminator.
constexpr size_t LineBytes = 132;

// n in decimal followed by its ordinal suffix ("1st", "12th"; the language's own suffix, text 19,
// when the language is not English). buffer must hold 32 bytes.
void OrdinalSuffix(char* buffer, int n);
// A copy cut to n characters, the last three of them "...", when longer than n: whole characters,
// the spaces at the cut dropped and the figures kept (CutToWidth counting characters). A text for
// a room of fewer bytes gives `most` for it, so that a cut to fit those bytes ends in "..." too.
FixedText<1024> TruncateWithEllipsis(const char* text, int n, size_t most = 1023);
// Appends text to a line of LineBytes bytes, as much of it as fits.
void AppendClipped(char* line, const char* text);
// The force label used in messages: text 1618, a blank and the force's name.
FixedText<128> ForceNamePhrase(int force);
// Replaces the first occurrence of pattern in text (a buffer of capacity bytes) by replacement.
// 1 when replaced; 0, and text unchanged, when the pattern is absent or the result would not fit.
int ReplaceFirstSubstring(const char* replacement, char* text, const char* pattern, size_t capacity = 108);
// A unit or formation name prepared for display: in the game the "SS" of a name becomes the
// two glyph codes 1 and 2.
FixedText<264> DisplayName(const char* name);

// Line breaks as the files and the edit boxes hold them: a lone "\n" or "\r" becomes "\r\n";
// "\r\n" stays.
std::string CrLfLineBreaks(std::string_view text);

// The last part of a path, after its last '/': a file's name without its folders.
std::string FileNameOfPath(const std::string& path);

// printf into a string as long as the text needs; the V form and FormatTextCut cut to at most
// `most` bytes where a line has a fixed room (a buffer of most + 1 bytes), on a character boundary.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatTextV(const char* format, va_list args, size_t most = SIZE_MAX) __attribute__((format(printf, 1, 0)));
std::string FormatTextCut(size_t most, const char* format, ...) __attribute__((format(printf, 2, 3)));
// printf into a buffer of fixed size, cut to fit on a character boundary: the texts whose records
// or boxes hold a fixed number of bytes.
void FormatClipped(char* out, size_t bytes, const char* format, ...) __attribute__((format(printf, 3, 4)));
