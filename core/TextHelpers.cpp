/*
 * Formats, cuts and rewrites short texts, with every length cut falling between UTF-8 characters.
 * The string formatters all end in FormatTextV, which measures the text before writing it, while
 * FormatClipped writes straight into the caller's buffer and trims afterwards. Helpers returning a
 * FixedText fill a local one and hand it back by value, so a later call cannot change an earlier
 * result.
 */
#include "core/TextHelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/GameContext.h"
#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"

void OrdinalSuffix(char* buffer, int n) {
    const char* suffix;
    if (std::strcmp(Text(TextId::English), "English") != 0) {
        suffix = Text(TextId::OrdinalSuffix);
    } else {
        // 11th, 12th and 13th in every hundred; otherwise the last digit decides.
        int a = std::abs(n % 100);
        if (a >= 11 && a <= 13) suffix = "th";
        else {
            // The sign counts for nothing here: -21 gives 21, last digit 1, and so "-21st", while
            // 112 gives 12 and "112th".
            switch (a % 10) {
                case 1: suffix = "st"; break;
                case 2: suffix = "nd"; break;
                case 3: suffix = "rd"; break;
                default: suffix = "th"; break;
            }
        }
    }
    FormatClipped(buffer, 32, "%d%s", n, suffix);
}

FixedText<1024> TruncateWithEllipsis(const char* text, int n, size_t most) {
    FixedText<1024> out;
    auto& buffer = out.text;
    most = std::min(most, sizeof buffer - 1);
    const std::string whole = text ? text : "";
    // The three dots alone need n to be 3; below that only the byte limit applies.
    if (n < 3) {
        CopyUtf8Clipped(buffer, most + 1, whole.c_str());
        return out;
    }
    // The one cut with "..." counting characters (whole ones, the figures kept), a text of more
    // bytes than its room counted as too long whatever its characters.
    const TextMeasure characters = [most](const std::string& s) {
        // INT32_MAX reads as wider than n, so CutToWidth goes on cutting until the bytes fit too.
        return s.size() <= most ? Utf8Characters(s) : INT32_MAX;
    };
    // With n = 10, "Panzer Division" keeps 7 characters, loses the blank at the cut and becomes
    // "Panzer...".
    CopyUtf8Clipped(buffer, sizeof buffer, CutToWidth(whole, n, characters, false).c_str());
    return out;
}

void AppendClipped(char* line, const char* text) {
    size_t have = std::strlen(line);
    size_t add = std::strlen(text);
    if (have + add >= 2 * LineBytes) return;  // far too long: the line stays as it was
    // This must come before the subtraction below, which is unsigned and would wrap for a longer
    // line.
    if (have >= LineBytes - 1) return;
    size_t room = LineBytes - 1 - have;
    size_t n = Utf8PrefixLength(text, room);
    std::memcpy(line + have, text, n);
    line[have + n] = 0;
}

FixedText<128> ForceNamePhrase(int force) {
    FixedText<128> out;
    FormatClipped(out.text, sizeof out.text, "%s %s", Text(TextId::ForcePhrasePrefix),
                  GameContext().ForceName(force).c_str());
    return out;
}

int ReplaceFirstSubstring(const char* replacement, char* text, const char* pattern, size_t capacity) {
    // strstr finds an empty pattern at the start of any text, so it is turned away first.
    if (!pattern || !*pattern) return 0;
    char* at = std::strstr(text, pattern);
    if (!at) return 0;
    size_t len = std::strlen(text), plen = std::strlen(pattern), rlen = std::strlen(replacement);
    if (len - plen + rlen + 1 > capacity) return 0;
    // The tail moves with its terminator before the replacement goes in, since a longer
    // replacement would overwrite it. Putting "123" for "X" in "abXcd" moves 3 bytes and needs a
    // capacity of 8.
    std::memmove(at + rlen, at + plen, len - (at - text) - plen + 1);
    std::memcpy(at, replacement, rlen);
    return 1;
}

FixedText<264> DisplayName(const char* name) {
    FixedText<264> out;
    auto& buffer = out.text;
    CopyUtf8Clipped(buffer, sizeof buffer, name ? name : "");
    if (AppMode != ModeGame) return out;
    // Each code takes the place of one letter, so the length and the blanks stay. Only the first
    // inner match changes, and a leading one only when there is no inner one.
    if (char* ss = std::strstr(buffer, " SS ")) {
        ss[1] = 1;
        ss[2] = 2;
    } else if (std::strncmp(buffer, "SS ", 3) == 0) {
        buffer[0] = 1;
        buffer[1] = 2;
    }
    return out;
}

std::string FormatTextV(const char* format, va_list args, size_t most) {
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    std::string out;
    if (n > 0) {
        // vsnprintf also writes a terminator; the extra byte holds it and is dropped again below.
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<size_t>(n));
        // A fixed room holds whole characters only.
        if (out.size() > most) out.resize(Utf8PrefixLength(out.c_str(), most));
    }
    va_end(again);
    return out;
}

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = FormatTextV(format, args);
    va_end(args);
    return out;
}

std::string FormatTextCut(size_t most, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = FormatTextV(format, args, most);
    va_end(args);
    return out;
}

// vsnprintf returns the length of the whole text, so n >= bytes means it was cut. With 4 bytes,
// "abé" first leaves "ab" and half of the "é", then "ab".
void FormatClipped(char* out, size_t bytes, const char* format, ...) {
    if (!bytes) return;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(out, bytes, format, args);
    va_end(args);
    // Cut short: a character whose bytes did not all fit is left out.
    if (n >= 0 && static_cast<size_t>(n) >= bytes) out[Utf8CompleteLength(out, std::strlen(out))] = 0;
}

// A path that ends in '/' gives an empty name.
std::string FileNameOfPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CrLfLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Skipping the "\n" of a pair keeps it from adding a second break; "\n\r" still counts
            // as two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}
