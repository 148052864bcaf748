/*
 * Turns the bytes of a credits file into short UTF-8 lines, each with a drawing style, and builds
 * a version line from numbers fixed at compile time. Credits pass from ReadCreditsFile through
 * ReadCreditsLines, and CreditsLineToShow then takes the style mark off one line at a time. For
 * the version, ReadFileVersionInfo has to fill the block first, since the formatting functions
 * read only from it. Nothing is kept between calls: lines and block belong to the caller.
 */
#include "shell/AboutRecords.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "core/Utf8.h"
#include "xmlParser/CodePage.h"

#ifndef VD_VERSION_MAJOR
#define VD_VERSION_MAJOR 0
#endif
#ifndef VD_VERSION_MINOR
#define VD_VERSION_MINOR 0
#endif
#ifndef VD_VERSION_PATCH
#define VD_VERSION_PATCH 0
#endif
#ifndef VD_VERSION_TWEAK
#define VD_VERSION_TWEAK 0
#endif

namespace {

// The program's version as the build gives it.
constexpr uint32_t FixedSignature = 0xFEEF04BD;
constexpr uint32_t FixedStructVersion = 0x00010000;
// Two 16-bit halves in one word: major 1 and minor 2 give 0x00010002. The masks keep a large minor
// from spilling into the major.
constexpr uint32_t VersionMs = (VD_VERSION_MAJOR & 0xFFFFu) << 16 | (VD_VERSION_MINOR & 0xFFFFu);
constexpr uint32_t VersionLs = (VD_VERSION_PATCH & 0xFFFFu) << 16 | (VD_VERSION_TWEAK & 0xFFFFu);
// English (United States), the Western code page.
constexpr uint32_t Translation = 0x0409u << 16 | 1252u;

}  // namespace

std::vector<std::string> ReadCreditsLines(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final line feed adds no empty line, but blank lines inside the file are kept: "a\n\nb\n"
    // gives "a", "" and "b".
    while (start < size && lines.size() < MaxCreditsLines) {
        const void* lf = std::memchr(data + start, '\n', size - start);
        const size_t end = lf ? static_cast<size_t>(static_cast<const uint8_t*>(lf) - data) : size;
        std::string line(reinterpret_cast<const char*>(data + start), end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A NUL ends the line as the C library would see it.
        line.resize(std::strlen(line.c_str()));
        // Tested before any shortening, because a cut through a multi-byte character would make
        // valid UTF-8 look like code page text.
        if (!IsValidUtf8(line)) {
            // A slot never held more than 131 bytes of the code page.
            if (line.size() > CreditsLineBytes) line.resize(CreditsLineBytes);
            line = CodePageToUtf8(line.c_str());
        }
        // The converted line may be longer than its slot: cut on a character boundary.
        line.resize(Utf8PrefixLength(line.c_str(), CreditsLineBytes));
        lines.push_back(std::move(line));
        // Without a line feed this is size + 1, which ends the loop.
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadCreditsFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    std::vector<uint8_t> bytes(1 << 20);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return ReadCreditsLines(bytes.data(), got);
}

// The text returned points into the line, so the line must outlive the result and stay unchanged.
CreditsLineShown CreditsLineToShow(const std::string& line) {
    // The minimum keeps the pointer on the terminator of a short line: "*ab" shows as empty text.
    if (!line.empty() && line[0] == '*') return {CreditsStyle::Starred, line.c_str() + std::min<size_t>(5, line.size())};
    if (!line.empty() && line[0] == '%') return {CreditsStyle::Heading, line.c_str() + 1};
    return {CreditsStyle::Plain, line.c_str()};
}

bool ReadFileVersionInfo(const std::string& path, const std::string& programPath, VersionInfoBlock& block) {
    block = VersionInfoBlock{};
    // The paths are compared as plain strings, so another spelling of the same file leaves the
    // block empty.
    if (path.empty() || path != programPath) return false;
    block.present = true;
    block.translation = Translation;
    block.fixed[0] = FixedSignature;
    block.fixed[1] = FixedStructVersion;
    block.fixed[2] = block.fixed[4] = VersionMs;
    block.fixed[3] = block.fixed[5] = VersionLs;
    block.fixed[6] = 0x3F;  // the flags that are defined
    block.fixed[8] = 0x00040004;  // a 32-bit program
    block.fixed[9] = 1;  // an application
    return true;
}

bool GetFixedFileInfo(const VersionInfoBlock& block, uint32_t out[13]) {
    if (!block.present) return false;
    std::memcpy(out, block.fixed, sizeof block.fixed);
    return true;
}

std::string FormatFileVersion(const VersionInfoBlock& block) {
    uint32_t f[13];
    if (!GetFixedFileInfo(block, f)) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u", f[2] >> 16, f[2] & 0xFFFF, f[3] >> 16, f[3] & 0xFFFF);
    return text;
}

std::string AboutVersionLine(const char* versionText, const VersionInfoBlock& block) {
    const std::string text = versionText ? versionText : "";
    const size_t blank = text.find(' ');
    // With no blank, find gives npos and the whole text is kept. "Version 1.0" with file version
    // 2,3,0,1 becomes "Version 2,3,0,1".
    return text.substr(0, blank) + " " + FormatFileVersion(block);
}
