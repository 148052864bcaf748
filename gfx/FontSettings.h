// The fonts and colours file "Vardane 3 Fonts.ini" in the data folder: the four text colours and
// the face, size, weight, spacing, shadow, outline and kind of the four text fonts. Every key that
// is missing or empty is written back with its default, so that the first run leaves a complete
// file to edit. Read again, and the fonts made anew, whenever the back buffer is.
#pragma once
#include <string>

#include "platform/sdl/Surface.h"

namespace gfx::screen {

constexpr const char* FontSettingsFileName = "Vardane 3 Fonts.ini";

// The data folder's fonts and colours file.
std::string FontSettingsPath();
// The key's value; when missing or empty, the default, which is then written into the file.
std::string IniGetOrDefault(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& defaultValue);
// A colour as the file writes it (0xRRGGBB, decimal or octal as a C literal) as a Windows colour
// value; anything that is not a number is black, bits above the 24th are dropped.
platform::ColorRef ParseSettingsColour(const std::string& text);
// Reads the file (made when missing) into the colours and the four font records.
void LoadFontSettings();
// The same from the file's text, in which every missing or empty key is set to its default; true
// when that changed the text, which is then what the file should hold.
bool LoadFontSettingsFromText(std::string& text);

}  // namespace gfx::screen
