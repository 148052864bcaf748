// The fonts and colours file.
#include "gfx/FontSettings.h"

#include <cstdlib>

#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "gfx/DeviceContext.h"
#include "gfx/TextDrawing.h"
#include "platform/posix/Files.h"

namespace gfx::screen {

namespace {

struct FontSection {
    const char* section;
    FontRecord* record;
    const char* defaults[7];  // Font, Size, Weight, Spacing, Background, Outline, windowsFont
};

constexpr const char* FontKeys[7] = {"Font", "Size", "Weight", "Spacing", "Background", "Outline", "windowsFont"};

}  // namespace

std::string FontSettingsPath() { return DataFolderPath(FontSettingsFileName); }

std::string IniGetOrDefault(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& defaultValue) {
    CIniFile ini;
    std::string value = ini.IniGetValue(key, section, file);
    if (!value.empty()) return value;
    ini.IniSetValue(key, defaultValue, section, file);
    return defaultValue;
}

platform::ColorRef ParseSettingsColour(const std::string& text) {
    // Read as the C library reads a literal of any base; a value that is no number reads as 0.
    const unsigned long long rgb = std::strtoull(text.c_str(), nullptr, 0) & 0xFFFFFF;
    return static_cast<platform::ColorRef>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

void LoadFontSettings() {
    DeleteCachedGdiObjects();
    const std::string path = FontSettingsPath();
    // Made empty when missing, so that the defaults below have a file to go into.
    { platform::File touch = platform::Open(path, platform::OpenMode::Append); }

    SilverColor = ParseSettingsColour(IniGetOrDefault(path, "Colors", "Silver", "0xFFFFFF"));
    RedColor = ParseSettingsColour(IniGetOrDefault(path, "Colors", "Red", "0xFF0000"));
    GoldColor = ParseSettingsColour(IniGetOrDefault(path, "Colors", "Gold", "0xFFD700"));
    BackgroundColor = ParseSettingsColour(IniGetOrDefault(path, "Colors", "Background", "0x7F7F7F"));

    const FontSection sections[4] = {
        {"DocumentFont", &DocumentFontRecord, {"Arial", "10", "700", "0", "Y", "N", "Y"}},
        {"MediumFont", &MediumFontRecord, {"MS San Serif", "8", "900", "1", "Y", "N", "Y"}},
        {"SmallFont", &SmallFontRecord, {"MS San Serif", "7", "900", "1", "Y", "N", "Y"}},
        {"ObjectiveFont", &ObjectiveFontRecord, {"Arial", "12", "900", "0", "N", "Y", "Y"}},
    };
    for (const FontSection& s : sections) {
        std::string values[7];
        for (int k = 0; k < 7; ++k) values[k] = IniGetOrDefault(path, s.section, FontKeys[k], s.defaults[k]);
        FontRecord& record = *s.record;
        record.windowsFont = values[6] != "N";
        record.font.reset();
        record.dc = &BackBufferDC;
        CreateTextFont(record, values[0], values[1], values[2], values[3], values[4], values[5]);
    }
}

}  // namespace gfx::screen
