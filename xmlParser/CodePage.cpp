// UTF-8 <-> Windows-1252 conversion through UTF-16, with the limits and the fallback the
// screens rely on: a text that cannot be converted is handed back unchanged.
#include "xmlParser/CodePage.h"

#include <cstring>

#include "core/Utf8.h"
#include "platform/posix/Utf16.h"

namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1. The undefined bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D map to the C1 controls of the same value.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Letters of the code page that Unicode also spells as a base letter and a combining mark;
// text typed or pasted in decomposed form still draws as the accented letter.
struct Composite {
    uint16_t base;
    uint16_t mark;
    uint8_t byte;
};
constexpr Composite kComposites[] = {
    {0x0053, 0x030C, 0x8A}, {0x005A, 0x030C, 0x8E}, {0x0073, 0x030C, 0x9A}, {0x007A, 0x030C, 0x9E},
    {0x0059, 0x0308, 0x9F}, {0x0041, 0x0300, 0xC0}, {0x0041, 0x0301, 0xC1}, {0x0041, 0x0302, 0xC2},
    {0x0041, 0x0303, 0xC3}, {0x0041, 0x0308, 0xC4}, {0x0041, 0x030A, 0xC5}, {0x0043, 0x0327, 0xC7},
    {0x0045, 0x0300, 0xC8}, {0x0045, 0x0301, 0xC9}, {0x0045, 0x0302, 0xCA}, {0x0045, 0x0308, 0xCB},
    {0x0049, 0x0300, 0xCC}, {0x0049, 0x0301, 0xCD}, {0x0049, 0x0302, 0xCE}, {0x0049, 0x0308, 0xCF},
    {0x004E, 0x0303, 0xD1}, {0x004F, 0x0300, 0xD2}, {0x004F, 0x0301, 0xD3}, {0x004F, 0x0302, 0xD4},
    {0x004F, 0x0303, 0xD5}, {0x004F, 0x0308, 0xD6}, {0x0055, 0x0300, 0xD9}, {0x0055, 0x0301, 0xDA},
    {0x0055, 0x0302, 0xDB}, {0x0055, 0x0308, 0xDC}, {0x0059, 0x0301, 0xDD}, {0x0061, 0x0300, 0xE0},
    {0x0061, 0x0301, 0xE1}, {0x0061, 0x0302, 0xE2}, {0x0061, 0x0303, 0xE3}, {0x0061, 0x0308, 0xE4},
    {0x0061, 0x030A, 0xE5}, {0x0063, 0x0327, 0xE7}, {0x0065, 0x0300, 0xE8}, {0x0065, 0x0301, 0xE9},
    {0x0065, 0x0302, 0xEA}, {0x0065, 0x0308, 0xEB}, {0x0069, 0x0300, 0xEC}, {0x0069, 0x0301, 0xED},
    {0x0069, 0x0302, 0xEE}, {0x0069, 0x0308, 0xEF}, {0x006E, 0x0303, 0xF1}, {0x006F, 0x0300, 0xF2},
    {0x006F, 0x0301, 0xF3}, {0x006F, 0x0302, 0xF4}, {0x006F, 0x0303, 0xF5}, {0x006F, 0x0308, 0xF6},
    {0x0075, 0x0300, 0xF9}, {0x0075, 0x0301, 0xFA}, {0x0075, 0x0302, 0xFB}, {0x0075, 0x0308, 0xFC},
    {0x0079, 0x0301, 0xFD}, {0x0079, 0x0308, 0xFF}};

// Code page 1252's default character for what it cannot show.
constexpr char kDefaultChar = '?';

int ComposedChar(uint32_t base, uint32_t mark) {
    for (const Composite& c : kComposites)
        if (c.base == base && c.mark == mark) return c.byte;
    return -1;
}

// Reads one strictly valid UTF-8 sequence (no overlong forms, no surrogates, nothing past
// U+10FFFF); false on anything else.
bool DecodeUtf8(const unsigned char*& p, uint32_t& cp) {
    unsigned char c = p[0];
    if (c < 0x80) {
        cp = c;
        p += 1;
        return true;
    }
    int len;
    uint32_t min;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        return false;
    }
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return false;  // also stops at the terminator
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || platform::IsSurrogate(cp)) return false;
    p += len;
    return true;
}

char gCodePageBuffer[CodePageBufferSize];
char gUtf8Buffer[Utf8BufferSize];

}  // namespace

uint32_t CodePageCharToUnicode(uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

int UnicodeToCodePageChar(uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == codePoint) return 0x80 + i;
    return -1;
}

const char* Utf8ToCodePage(const char* text) {
    if (!text) return text;
    // First pass: the whole text must be valid UTF-8 and fit the UTF-16 limit (a character
    // past U+FFFF takes two code units).
    uint32_t cp;
    size_t units = 1;  // the terminator
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        if (!DecodeUtf8(p, cp)) return text;
        units += cp > 0xFFFF ? 2 : 1;
        if (units > CodePageBufferSize) return text;
    }
    // Second pass: every character gives at most one byte, so the result always fits.
    char* out = gCodePageBuffer;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    bool haveNext = *p && DecodeUtf8(p, cp);
    while (haveNext) {
        uint32_t current = cp;
        haveNext = *p && DecodeUtf8(p, cp);
        int byte = UnicodeToCodePageChar(current);
        if (haveNext) {
            int composed = ComposedChar(current, cp);
            if (composed >= 0) {
                byte = composed;
                haveNext = *p && DecodeUtf8(p, cp);
            }
        }
        *out++ = byte >= 0 ? static_cast<char>(byte) : kDefaultChar;
    }
    *out = '\0';
    return gCodePageBuffer;
}

const char* CodePageToUtf8(const char* text) {
    if (!text) return text;
    // Every byte is one UTF-16 code unit.
    size_t length = std::strlen(text);
    if (length + 1 > CodePageBufferSize) return text;
    char* out = gUtf8Buffer;
    for (size_t i = 0; i < length; ++i)
        out += PutUtf8(out, CodePageCharToUnicode(static_cast<uint8_t>(text[i])));
    *out = '\0';
    return gUtf8Buffer;
}
