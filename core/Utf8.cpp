#include "core/Utf8.h"

#include <cstring>

#include "platform/posix/Utf16.h"

static bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t PutUtf8(char* out, uint32_t codePoint) {
    const uint32_t c = codePoint;
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | c >> 12);
        out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void AppendUtf8(std::string& out, uint32_t codePoint) {
    char bytes[4];
    out.append(bytes, PutUtf8(bytes, codePoint));
}

std::string Utf8Of(uint32_t codePoint) {
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

using platform::IsHighSurrogate;
using platform::IsLowSurrogate;

std::string Utf8OfUtf16(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            c = platform::JoinSurrogates(c, text[++i]);
        AppendUtf8(out, c);
    }
    return out;
}

bool CUtf16Units::Take(uint32_t unit, uint32_t& codePoint) {
    if (IsHighSurrogate(unit)) {
        high_ = unit;
        return false;
    }
    codePoint = unit;
    if (IsLowSurrogate(unit)) {
        if (!high_) return false;
        codePoint = platform::JoinSurrogates(high_, unit);
    }
    high_ = 0;
    return true;
}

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
