// The language library's speed goals: reading language.lang and filling the text table within
// 10 ms; a whole switch (the file read, the table filled, the mode's menu built, the three fonts
// and the cursors taken into surfaces and cursors as the windowed program takes them) within
// 50 ms. Run from the build tree, whose data folder holds the language.lang the build wrote.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "language/LanguageLibrary.h"
#include "platform/posix/Folders.h"
#include "platform/posix/Resources.h"
#include "platform/sdl/Cursor.h"
#include "platform/sdl/Menu.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Window.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"

namespace {

// Times two paths through a language library on SDL's dummy video driver. One loads and frees the
// library around a fill of the text table; the other calls SwitchLanguage with two service objects
// installed that do the windowed work for menu, fonts and cursors and answer nearly everything
// else with a fixed value or nothing. Both paths share ResourceModule, which names the library
// that resources are read from, and both need StartInDataFolder first. A failed load, switch or
// resource count aborts the run, so that no time is reported for partial work.
const char* const kCursors[] = {"NORTHCURSOR",  "NORTHEASTCURSOR", "EASTCURSOR", "SOUTHEASTCURSOR", "SOUTHCURSOR",
                                "SOUTHWESTCURSOR", "WESTCURSOR", "NORTHWESTCURSOR", "FINGERCURSOR", "NULLCURSOR",
                                "CROSSHAIRCURSOR", "CIRCLESCURSOR", "BOXCURSOR"};

// Little-endian, at any alignment. The top byte is widened to unsigned before its shift, since a
// byte of 128 or more shifted by 24 would not fit an int. Bytes 36 04 00 00 (hex) give 0x436 =
// 1078.
uint32_t Word32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// A font sheet (8-bit BMP) as a surface, as the windowed toolkit keeps it.
platform::CSurface FontSurface(const ResourceBlob& b) {
    // The blob has to be a whole BMP file, its 14-byte file header included, because every offset
    // below counts from there.
    const unsigned char* d = b.data;
    const uint32_t offset = Word32(d + 10), header = Word32(d + 14), colours = Word32(d + 46);
    const int32_t width = int32_t(Word32(d + 18)), height = int32_t(Word32(d + 22));
    // A colour count of 0 in a BMP header means the full palette, 256 entries at 8 bits.
    std::vector<platform::BmpColour> palette(colours ? colours : 256);
    for (size_t i = 0; i < palette.size(); ++i) {
        // The palette follows the info header: with a 40-byte header it starts at 54, and 256
        // entries of 4 bytes end at 1078, where the pixels then begin. The fourth byte of an entry
        // is reserved, so 0 is stored for it.
        const unsigned char* c = d + 14 + header + 4 * i;
        palette[i] = {c[0], c[1], c[2], 0};
    }
    return platform::SurfaceFromBmpRows(width, height, 8, d + offset, b.size - offset, palette.data(),
                                        int(palette.size()));
}

// A cursor file's image (32 bits, bottom-up, its mask after it) as a cursor with its hot spot.
platform::CursorHandle MakeCursor(const ResourceCursor& c) {
    const unsigned char* d = c.data;
    // The file has a 6-byte header, then a 16-byte directory entry whose last four bytes, at 18,
    // hold the image's offset.
    const uint32_t image = Word32(d + 18);
    // The size comes from the directory entry, as the bitmap header's own height counts the mask's
    // rows too and would be double.
    const int32_t w = d[6], h = d[7];
    // The 40 bytes skipped are the bitmap header. The length covers the colour rows alone, which
    // leaves the mask out: a 32 x 32 cursor gives 4,096 bytes. At 32 bits there is no palette to
    // pass.
    platform::CSurface s = platform::SurfaceFromBmpRows(w, h, 32, d + image + 40, size_t(w) * size_t(h) * 4, nullptr, 0);
    return platform::CreateImageCursor(s, {c.hotX, c.hotY});
}

// The windowed program's part of a switch: its own menu built from the library's, its fonts and
// cursors taken again; everything else stays headless.
class CWindowedSwitch : public CShellServices {
public:
    explicit CWindowedSwitch(CShellServices& inner) : inner_(inner) {}
    void SetMainMenu(const ResourceMenu* menu) override {
        // The menu of the previous switch goes first, so repeated switches hold one menu at a
        // time; on the first call there is none. The menu passed in must not be null.
        if (menu_) platform::DestroyMenu(menu_);
        menu_ = platform::LoadMenuFromItems(menu->items, menu->count);
    }
    void UpdateMenuStates() override {}
    void SetMenuItemEnabled(int32_t, bool) override {}
    void SetMainWindowTitle(const char*) override {}
    bool GetMainWindowPlacement(uint8_t*) override { return false; }
    // Passed on to the wrapped services, so a message raised during a switch is still handled
    // there.
    void SystemMessageBox(const char* caption, const char* text) override { inner_.SystemMessageBox(caption, text); }
    [[noreturn]] void ExitProgram(int code) override { std::exit(code); }
    void PostToMainWindow(MainWindowRequest) override {}
    bool IsClosing() override { return false; }
    void PlayUiSound(const char*) override {}
    void PlaySoundEffect(const char*) override {}
    void PlayMusicTrack(const char*) override {}
    void PostMenuCommand(int32_t) override {}
    void SetPossessionView(int32_t) override {}
    void SetUnitVisibility(int32_t) override {}
    void UpdateHoverHelp() override {}
    void RefreshHoverHelp() override {}
    void BeginPlaybackScreen() override {}
    void RunPlaybackLoop() override {}
    void EndPlaybackScreen() override {}
    void DrawPbemHandoverPanel(int32_t) override {}
    void RunPbemPanelLoop() override {}
    void RestoreGameMenu() override {}
    void OpenDocument(const char*) override {}
    std::string OpenScenarioSelection() override { return ""; }
    void MusicModeChanged(int32_t) override {}
    void ShowAboutBox() override {}
    void RunAdvancedOptions(int32_t) override {}

private:
    CShellServices& inner_;
    platform::MenuHandle menu_ = nullptr;
};

// Box answers are fixed so that nothing waits for a player: a number entry returns its initial
// value, and delays count as skipped. The two modal boxes go to the wrapped services, which must
// outlive this object.
class CWindowedArt : public CWidgetServices {
public:
    explicit CWindowedArt(CWidgetServices& inner) : inner_(inner) {}
    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override {
        return inner_.ModalMessageBox(title, text, labels);
    }
    int ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) override {
        return inner_.ModalChoiceBox(title, text, labels);
    }
    int32_t NumberEntryBox(int32_t initial, const char*, const char*, int32_t, int32_t) override { return initial; }
    void TextEntryBox(const char*, const char*, char*, int32_t) override {}
    void PasswordEntryBox(const char*, const char*, char*, int32_t) override {}
    bool LastBoxAnswered() override { return true; }
    void ShowHelpLine(const char*, int, int, int) override {}
    bool IsHelpLineSeen() override { return false; }
    bool IsSkipDelay() override { return true; }
    bool IsComputerMoving() override { return false; }
    void Pause(uint32_t) override {}
    void SetBusyCursor(bool) override {}
    void WaitMouseButtonsUp() override {}
    int32_t ScreenPanelActive() override { return 0; }
    void SetScreenPanelActive(int32_t) override {}
    void PresentAll() override {}
    void BlankWindow() override {}
    void DrawWaitBanner(bool) override {}
    void ReloadGraphics(GraphicsReload, bool) override {}
    void ReleaseGraphics() override {}
    // Takes the fonts and cursors afresh from whatever library ResourceModule names at the time of
    // the call, so it has to be set before this runs.
    void ReloadFontsAndCursors() override {
        fonts_.clear();
        for (const char* name : LanguageFontNames)
            if (const ResourceBlob* b = platform::LoadResourceBlob(ResourceModule, name)) fonts_.push_back(FontSurface(*b));
        // Cursors are held as plain handles, so each is destroyed before the list is cleared; the
        // font surfaces go with their vector.
        for (platform::CursorHandle c : cursors_) platform::DestroyCursor(c);
        cursors_.clear();
        for (const char* name : kCursors)
            if (const ResourceCursor* c = platform::LoadResourceCursor(ResourceModule, name)) cursors_.push_back(MakeCursor(*c));
        // A resource that isn't found is skipped above, which would make the switch look faster
        // than it is; the counts catch that. 13 is the length of kCursors and must change with it.
        if (fonts_.size() != 3 || cursors_.size() != 13) std::abort();
    }
    void ReloadFrameBitmap() override {}
    bool FileDialog(const FileDialogRequest&, char*, size_t, char*, size_t) override { return false; }

private:
    CWidgetServices& inner_;
    std::vector<platform::CSurface> fonts_;
    std::vector<platform::CursorHandle> cursors_;
};

void StartInDataFolder() {
    static bool started = false;
    if (started) return;
    started = true;
    // Set before the platform starts, which is when SDL picks its driver; the final 0 keeps a
    // driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", 632, 434, false)) std::abort();
    InstallHeadlessServices();
    ProgramFolder = DataFolder = VD_DATA_FOLDER;
    platform::SetCurrentFolder(DataFolder);
}

void BM_ReadLanguageFileAndFillTheTable(benchmark::State& state) {
    StartInDataFolder();
    const std::string path = std::string(VD_DATA_FOLDER) + "/language.lang";
    for (auto _ : state) {
        platform::ModuleHandle module = language::LoadLanguageLibrary(path);
        if (!module) std::abort();
        ResourceModule = module;
        LoadTextTable();
        // ResourceModule goes back to the program itself before the library is freed, so it never
        // names a freed module. The freeing is part of the measured time.
        ResourceModule = ProgramInstance();
        platform::FreeResourceLibrary(module);
    }
}
BENCHMARK(BM_ReadLanguageFileAndFillTheTable)->Unit(benchmark::kMillisecond);

void BM_SwitchWithMenuFontsAndCursors(benchmark::State& state) {
    StartInDataFolder();
    // The wrappers take the services in place now, the headless ones, and so must be built before
    // they are installed; otherwise a forwarded call would come back to the wrapper itself.
    CWindowedSwitch shell(ShellServices());
    CWindowedArt art(WidgetServices());
    InstallShellServices(&shell);
    InstallWidgetServices(&art);
    AppMode = ModeGame;
    for (auto _ : state) {
        // Besides the switch reporting success, ResourceModule must name a loaded library
        // afterwards.
        if (!SwitchLanguage("language") || !platform::IsLoadedLibrary(ResourceModule)) std::abort();
    }
    ReleaseLanguageLibrary();
    // The wrappers are locals of this function, so the headless services replace them before it
    // returns; the installed pointers would dangle otherwise.
    InstallHeadlessServices();
}
BENCHMARK(BM_SwitchWithMenuFontsAndCursors)->Unit(benchmark::kMillisecond);

}  // namespace
