// The fonts and colours file.
#include "gfx/FontSettings.h"

#include <cstdlib>
#include <vector>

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

bool LoadFontSettingsFromText(std::string& text) {
    DeleteCachedGdiObjects();
    // The records are read once and the defaults set among them, as each key read and written
    // back through the file would leave them.
    std::vector<IniRecord> records;
    CIniFile::IniParseText(text, records);
    bool changed = false;
    auto value = [&](const char* section, const char* key, const char* defaultValue) -> std::string {
        const IniRecord* r = CIniFile::IniFindRecord(records, key, section);
        if (r && !r->value.empty()) return r->value;
        CIniFile::IniSetRecord(records, key, defaultValue, section);
        changed = true;
        return defaultValue;
    };

    SilverColor = ParseSettingsColour(value("Colors", "Silver", "0xFFFFFF"));
    RedColor = ParseSettingsColour(value("Colors", "Red", "0xFF0000"));
    GoldColor = ParseSettingsColour(value("Colors", "Gold", "0xFFD700"));
    BackgroundColor = ParseSettingsColour(value("Colors", "Background", "0x7F7F7F"));

    const FontSection sections[4] = {
        {"DocumentFont", &DocumentFontRecord, {"Arial", "10", "700", "0", "Y", "N", "Y"}},
        {"MediumFont", &MediumFontRecord, {"MS San Serif", "8", "900", "1", "Y", "N", "Y"}},
        {"SmallFont", &SmallFontRecord, {"MS San Serif", "7", "900", "1", "Y", "N", "Y"}},
        {"ObjectiveFont", &ObjectiveFontRecord, {"Arial", "12", "900", "0", "N", "Y", "Y"}},
    };
    for (const FontSection& s : sections) {
        std::string values[7];
        for (int k = 0; k < 7; ++k) values[k] = value(s.section, FontKeys[k], s.defaults[k]);
        FontRecord& record = *s.record;
        record.windowsFont = values[6] != "N";
        record.font.reset();
        record.dc = &BackBufferDC;
        CreateTextFont(record, values[0], values[1], values[2], values[3], values[4], values[5]);
    }
    if (changed) text = CIniFile::IniWriteText(records);
    return changed;
}

void LoadFontSettings() {
    const std::string path = FontSettingsPath();
    std::string text;
    const bool found = platform::ReadWholeFile(path, text);
    if (!found) text.clear();
    // One write with every default the file lacked; a missing file is made, even when empty.
    if (LoadFontSettingsFromText(text) || !found) platform::WriteFileAtomically(path, text.data(), text.size());
}

}  // namespace gfx::screen
