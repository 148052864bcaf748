// What the about box reads, apart from its drawing: the credits file cut into lines, and the
// version record compiled into the program from the build's version (our stand-in for a version
// block read out of the program file).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t MaxCreditsLines = 1000;
constexpr size_t CreditsLineBytes = 131;  // a 132-byte slot with its terminator

// The lines of a credits file: cut at each line feed (a carriage return before it dropped, as a
// file read in text mode gives them), at most 1,000; a line that is valid UTF-8 stays as it is,
// any other is taken as the code page and converted; each is then cut to 131 bytes on a
// character boundary.
std::vector<std::string> ReadCreditsLines(const uint8_t* data, size_t size);
// The file read whole (at most 1 MB is looked at); empty when it cannot be opened or is empty.
std::vector<std::string> ReadCreditsFile(const std::string& path);

// How a credits line is drawn: '*' lines from their sixth byte (or from their end when shorter)
// in the medium font's style 2, '%' lines from their second byte as a heading, the rest plain.
enum class CreditsStyle { Plain, Starred, Heading };
struct CreditsLineShown {
    CreditsStyle style;
    const char* text;
};
CreditsLineShown CreditsLineToShow(const std::string& line);

// The version record: the fixed information (13 words: signature, structure version, file
// version most and least significant, product version most and least significant, ...) and the
// translation word (language in the high half, code page in the low half).
struct VersionInfoBlock {
    bool present = false;
    uint32_t translation = 0;
    uint32_t fixed[13] = {};
};
// The program's own record when the path is the program's file; an empty block (false) for any
// other file, which carries none.
bool ReadFileVersionInfo(const std::string& path, const std::string& programPath, VersionInfoBlock& block);
// The fixed information; false when the block is empty.
bool GetFixedFileInfo(const VersionInfoBlock& block, uint32_t out[13]);
// "%u,%u,%u,%u" of the file version; empty for an empty block.
std::string FormatFileVersion(const VersionInfoBlock& block);
// The version line: the first word of the version text, a blank and the file version.
std::string AboutVersionLine(const char* versionText, const VersionInfoBlock& block);
