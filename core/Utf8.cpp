#include "core/Utf8.h"

#include <cstring>

static bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t Utf8PrefixLength(const char* text, size_t maxBytes) {
    size_t n = strnlen(text, maxBytes + 1);
    if (n <= maxBytes) return n;
    n = maxBytes;
    // Step back over the continuation bytes of a character that does not fit whole.
    while (n > 0 && IsContinuation(static_cast<unsigned char>(text[n]))) --n;
    return n;
}

void CopyUtf8Clipped(char* dest, size_t cap, const char* text) {
    if (cap == 0) return;
    if (!text) {
        dest[0] = 0;
        return;
    }
    size_t n = Utf8PrefixLength(text, cap - 1);
    std::memmove(dest, text, n);
    dest[n] = 0;
}

size_t Utf8Length(const char* text) {
    size_t count = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (!IsContinuation(*p)) ++count;
    return count;
}

size_t Utf8Offset(const char* text, size_t n) {
    size_t i = 0;
    size_t seen = 0;
    while (text[i]) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            if (seen == n) return i;
            ++seen;
        }
        ++i;
    }
    return i;
}
