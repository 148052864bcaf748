/*
 * Plays the part of windows, sound, map view, reports, editors, files and computer opponent when
 * the program runs with no screen and no player. A typical service call adds to a tally under its
 * own name, stores its arguments in one shared state object and, where a result is due, takes it
 * from a queue of scripted answers there, or a fallback once that queue is empty.
 * InstallHeadlessServices clears that state and registers the service objects, so it comes first;
 * then the script is filled in through Headless(), the engine runs, and the records are read back
 * through the same reference.
 */
#include "services/headless/Headless.h"

#include <cstdlib>
#include <cstring>

#include "core/SettingsFile.h"
#include "core/Utf8.h"
#include "services/Editors.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/MessageQueue.h"
#include "services/Opponent.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

// Holds both sides of a run: the scripted answers that the services use up and the records they
// leave. The service classes below have no fields of their own, so what they remember between
// calls is here or in g_lastBoxAnswered.
HeadlessState g_state;
// Registered by address and also handed out by HeadlessMessageQueue(), so the program and whoever
// drives it work on the same queue.
CMemoryMessageQueue g_queue;

// The tally is kept by call name. Some plain queries, such as IsClosing and HighlightHex, do not
// come through here, so a missing name does not prove that the query was never made.
void Count(const char* call) { ++g_state.calls[call]; }
// A box, panel or screen waits for the player: listed, and closed there when the script says so.
void Wait(const std::string& what) {
    g_state.playerWaits.push_back(what);
    // An empty closeAt closes nowhere; without that test a box with a null title, listed as "",
    // would match it. Once set, closing stays set until the state is reset, and the program learns
    // of it through IsClosing.
    if (!g_state.closeAt.empty() && what == g_state.closeAt) g_state.closing = true;
}
// A screen opened: counted and listed with its argument.
void Screen(const char* call) {
    Count(call);
    g_state.screensOpened.push_back(call);
    Wait(call);
}
// The argument goes into screensOpened only. ScrollMapStep with direction 3 is listed there as
// "ScrollMapStep:3", but waits as plain "ScrollMapStep", so closeAt has to name the call without
// its argument.
void Screen(const char* call, const std::string& argument) {
    Count(call);
    g_state.screensOpened.push_back(std::string(call) + ":" + argument);
    Wait(call);
}
void Screen(const char* call, int argument) { Screen(call, std::to_string(argument)); }

// Building a std::string from a null pointer is undefined, so null becomes an empty string here.
// The result is a copy, which lets a record outlive the caller's buffer.
std::string Str(const char* text) { return text ? text : ""; }

// Takes the next scripted answer, first in, first out. T is deduced from both arguments, so the
// fallback must have exactly the queue's element type: std::string() rather than "".
template <typename T>
T Next(std::deque<T>& script, T fallback) {
    // Running out of script is no error: from then on each call gets the fallback, so a script
    // needs entries only as far as the last answer that differs from it.
    if (script.empty()) return fallback;
    T answer = script.front();
    script.pop_front();
    return answer;
}

// Whether the last entry box or file dialog was the player's to end.
bool g_lastBoxAnswered = true;
// Uses up one boxesAnswered entry for each number, text or password box and each file dialog, in
// the order they open. Message and choice boxes do not come here, so they must not be counted when
// that queue is filled.
void EndBox() { g_lastBoxAnswered = Next(g_state.boxesAnswered, true); }

// A text entry: its prompt and box recorded, the next scripted text typed.
void AnswerEntry(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    g_state.entryPrompts.push_back(Str(prompt));
    // The text already in the buffer is saved before the answer overwrites it. The length is
    // bounded by maxBytes, so a buffer filled to the limit without a terminator is not read past
    // that limit.
    const std::string opened =
        buffer && maxBytes >= 0 ? std::string(buffer, strnlen(buffer, static_cast<size_t>(maxBytes))) : std::string();
    // Shares its record type with NumberEntryBox: maxBytes stands in the place of the initial
    // number, and the two zeros in the places of minimum and maximum.
    g_state.entryBoxes.push_back({Str(title), Str(prompt), maxBytes, 0, 0, opened});
    // Taken before the buffer is checked, so a call with no usable buffer still uses up its answer
    // and later answers stay in step. With no answer left the text is empty, which clears the
    // buffer rather than keeping what it held.
    std::string answer = Next(g_state.textAnswers, std::string());
    if (!buffer || maxBytes < 0) return;
    // Cut at a character boundary, as the box itself takes whole characters only.
    size_t n = answer.size() < static_cast<size_t>(maxBytes) ? answer.size() : static_cast<size_t>(maxBytes);
    while (n > 0 && n < answer.size() && (static_cast<unsigned char>(answer[n]) & 0xC0) == 0x80) --n;
    // With maxBytes 2 and the answer "a" followed by the two bytes C3 A9, n starts at 2, finds the
    // continuation byte A9 there and steps back to 1, so only "a" is copied. An answer that fits
    // whole is never cut back.
    std::memcpy(buffer, answer.data(), n);
    // n can equal maxBytes, so the caller's buffer needs room for maxBytes + 1 bytes.
    buffer[n] = '\0';
}

// Boxes with buttons draw on messageBoxAnswers. Entry boxes and the file dialog draw on a queue
// for their content and on boxesAnswered for how they ended, so one such box may use up an entry
// from each.
class CHeadlessWidgets : public CWidgetServices {
public:
    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override {
        Count("ModalMessageBox");
        return AskBox(title, text, labels);
    }
    // The choice box is listed with the other boxes and takes its answer from the same script.
    int ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) override {
        Count("ModalChoiceBox");
        return AskBox(title, text, labels);
    }
    // The result is always a number, even when the script says the player did not end the box; a
    // caller that needs to know the difference has to ask LastBoxAnswered before another box
    // opens.
    int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                           int32_t maximum) override {
        Count("NumberEntryBox");
        g_state.entryPrompts.push_back(Str(prompt));
        g_state.entryBoxes.push_back({Str(title), Str(prompt), initial, minimum, maximum, {}});
        // With no scripted number the box returns the value it opened with, still subject to the
        // limits below.
        int32_t value = Next(g_state.numberAnswers, initial);
        EndBox();
        // Applied to the scripted answer and the fallback alike: with limits 1 and 10, an answer
        // of 25 comes back as 10 and 0 comes back as 1. Should minimum exceed maximum, maximum
        // wins because it is tested last.
        if (value < minimum) value = minimum;
        if (value > maximum) value = maximum;
        return value;
    }
    void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override {
        Count("TextEntryBox");
        AnswerEntry(title, prompt, buffer, maxBytes);
        EndBox();
    }
    // Answered as the plain entry is: only the window hides what is typed.
    void PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override {
        Count("PasswordEntryBox");
        AnswerEntry(title, prompt, buffer, maxBytes);
        EndBox();
    }
    bool LastBoxAnswered() override { return g_lastBoxAnswered; }
    void ShowHelpLine(const char* text, int, int, int lineOffset) override {
        Count("ShowHelpLine");
        // What the line keeps of the text; there is no row to fit it to.
        char kept[HelpLineTextBytes + 1];
        CopyUtf8Clipped(kept, sizeof kept, text ? text : "");
        // helpLines keeps the whole history in call order, while helpLineShown keeps only the
        // latest text for each line offset.
        g_state.helpLines.push_back(kept);
        g_state.helpLineShown[lineOffset] = kept;
    }
    bool IsHelpLineSeen() override { return g_state.helpLineSeen; }
    bool IsSkipDelay() override { return g_state.skipDelays; }
    // Reads the same flag as the opponent's IsComputerPlayerRunning, so both services give one
    // answer; only the opponent's call is tallied.
    bool IsComputerMoving() override { return g_state.computerPlayerRunning; }
    void Pause(uint32_t milliseconds) override {
        Count("Pause");
        // Nothing sleeps: the time asked for is only summed, so pauses of 200 and 300 add 500 to
        // the total and the run goes straight on.
        g_state.skippedPauseMs += milliseconds;
    }
    void SetBusyCursor(bool) override { Count("SetBusyCursor"); }
    void WaitMouseButtonsUp() override { Count("WaitMouseButtonsUp"); }
    int32_t ScreenPanelActive() override { return g_state.screenPanelActive; }
    void SetScreenPanelActive(int32_t active) override { g_state.screenPanelActive = active; }

    void PresentAll() override { Count("PresentAll"); }
    void BlankWindow() override { Count("BlankWindow"); }
    void DrawWaitBanner(bool) override { Count("DrawWaitBanner"); }
    void ReloadGraphics(GraphicsReload what, bool editorSheets) override {
        Count("ReloadGraphics");
        // Sorts reloads into three counters on top of the common tally. Whatever is neither All
        // nor CounterBases is counted as a map sheet reload, so a new GraphicsReload value would
        // land there too.
        if (what == GraphicsReload::All) ++g_state.graphicsReloads;
        else if (what == GraphicsReload::CounterBases) ++g_state.counterBaseReloads;
        else ++g_state.mapSheetReloads;
        // Overwritten by each reload whatever its kind, so it tells which icon sheets the latest
        // one asked for.
        g_state.editorIconSheets = editorSheets;
    }
    void ReleaseGraphics() override { Count("ReleaseGraphics"); }
    void ReloadFontsAndCursors() override {
        Count("ReloadFontsAndCursors");
        ++g_state.fontAndCursorReloads;
    }
    void ReloadFrameBitmap() override { Count("ReloadFrameBitmap"); }

    // The scripted answer stands for what the user picked: a name without an extension gets
    // the default one, as the dialog would add it.
    bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                    size_t titleBytes) override {
        Count("FileDialog");
        // The request is copied into a record before any answer is looked at, so a cancelled or
        // refused dialog is listed as well.
        HeadlessFileDialog shown;
        shown.save = request.save;
        shown.title = Str(request.title);
        const char* filter = request.filter ? request.filter : "";
        shown.description = filter;
        shown.pattern = filter + std::strlen(filter) + 1;
        shown.initialName = Str(request.initialName);
        shown.defaultExtension = Str(request.defaultExtension);
        shown.initialFolder = Str(request.initialFolder);
        g_state.fileDialogs.push_back(shown);
        std::string answer = Next(g_state.fileDialogAnswers, std::string());
        // Comes before the early returns, so each dialog uses up one boxesAnswered entry whatever
        // its outcome. That entry does not decide the return value, which depends on the path
        // alone.
        EndBox();
        // An empty answer, scripted or from an exhausted queue, counts as no file chosen; path and
        // fileTitle are left untouched.
        if (answer.empty()) return false;
        size_t slash = answer.rfind('/');
        std::string title = slash == std::string::npos ? answer : answer.substr(slash + 1);
        // The dot is looked for in the last path part only, so a dot in a folder name does not
        // pass for an extension: "my.saves/game" with the default "sav" becomes
        // "my.saves/game.sav", titled "game.sav".
        if (title.find('.') == std::string::npos && !shown.defaultExtension.empty()) {
            answer += "." + shown.defaultExtension;
            title += "." + shown.defaultExtension;
        }
        // The path is refused rather than shortened, since a cut path would name another file. The
        // terminator needs a byte too: with pathBytes 8, seven characters fit and eight do not.
        if (!path || answer.size() >= pathBytes) return false;
        std::memcpy(path, answer.c_str(), answer.size() + 1);
        // The title is optional and, unlike the path, is cut to fit. Testing titleBytes first
        // keeps titleBytes - 1 from wrapping round to a huge size.
        if (fileTitle && titleBytes > 0) {
            size_t n = title.size() < titleBytes - 1 ? title.size() : titleBytes - 1;
            std::memcpy(fileTitle, title.data(), n);
            fileTitle[n] = 0;
        }
        return true;
    }

private:
    // Common path of both button boxes. The answer is returned as scripted, without a check
    // against the labels, and is 1 when the script has run out.
    static int AskBox(const char* title, const char* text, const char* const labels[9]) {
        HeadlessMessageBox box{Str(title), Str(text), {}};
        // Reads exactly nine labels, so the caller's array must have that many. Null ones are kept
        // as empty strings, which leaves each label at its own index in the record.
        for (int i = 0; i < 9; ++i) box.labels.push_back(Str(labels[i]));
        g_state.messageBoxes.push_back(box);
        // A box is waited on by its title, not by the call name, so closeAt can pick out one
        // particular box. The scripted answer is used up even when the box closes the program.
        Wait(box.title);
        return Next(g_state.messageBoxAnswers, 1);
    }
};

class CHeadlessShell : public CShellServices {
public:
    // The menu is copied, as the windowed shell builds its own: the library it came from may be
    // released at the next language switch.
    void SetMainMenu(const ResourceMenu* menu) override {
        Count("SetMainMenu");
        ++g_state.menuSets;
        // A null menu takes the menu away: the pointer and the copy it points into go together, so
        // no pointer to freed items remains.
        if (!menu) {
            g_state.menu = nullptr;
            g_state.menuCopy.reset();
            return;
        }
        auto copy = std::make_shared<HeadlessMenuCopy>();
        copy->name = Str(menu->name);
        // A menu without an item array is taken as empty. The test on count below keeps a negative
        // number from turning into a huge size when cast for reserve.
        const int32_t count = menu->items ? menu->count : 0;
        copy->texts.reserve(static_cast<size_t>(count > 0 ? count : 0));
        for (int32_t i = 0; i < count; ++i) copy->texts.push_back(Str(menu->items[i].text));
        // A second pass, run once the texts are complete: had the items taken their pointers while
        // texts was still growing, a reallocation could move the strings and leave those pointers
        // dangling. The other item fields are copied as they stand.
        for (int32_t i = 0; i < count; ++i) {
            ResourceMenuItem item = menu->items[i];
            item.text = copy->texts[static_cast<size_t>(i)].c_str();
            copy->items.push_back(item);
        }
        // Built last, because items.data() may change for as long as items are being added.
        copy->menu = {copy->name.c_str(), copy->items.data(), static_cast<int32_t>(copy->items.size())};
        // Shared ownership keeps the name, texts and items alive for as long as g_state.menu
        // points into them; setting the next menu drops this hold on the previous copy.
        g_state.menuCopy = copy;
        g_state.menu = &copy->menu;
    }
    void UpdateMenuStates() override { Count("UpdateMenuStates"); }
    void SetMenuItemEnabled(int32_t commandId, bool enabled) override {
        Count("SetMenuItemEnabled");
        g_state.menuItemEnabled[commandId] = enabled;
    }
    void SetMainWindowTitle(const char* title) override {
        Count("SetMainWindowTitle");
        g_state.windowTitle = Str(title);
    }
    bool GetMainWindowPlacement(uint8_t placement[44]) override {
        Count("GetMainWindowPlacement");
        // Without a window the caller's 44 bytes are left as they were, so they may be used only
        // after a true result.
        if (!g_state.haveWindow) return false;
        std::memcpy(placement, g_state.placement, 44);
        return true;
    }
    void SystemMessageBox(const char* caption, const char* text) override {
        Count("SystemMessageBox");
        g_state.systemBoxes.push_back(Str(caption) + "|" + Str(text));
    }
    // Must not return, so both ways out leave the function for good. With exitThrows set, the exit
    // code travels in an exception that unwinds to whoever catches HeadlessExit, and the process
    // can go on; otherwise std::exit ends it without unwinding the callers' stack.
    [[noreturn]] void ExitProgram(int code) override {
        if (g_state.exitThrows) throw HeadlessExit{code};
        std::exit(code);
    }
    void PostToMainWindow(MainWindowRequest request) override {
        Count("PostToMainWindow");
        // The request is only listed and nothing carries it out, so code that relies on its effect
        // must have that step driven from outside. PostMenuCommand works the same way.
        g_state.posted.push_back(request);
    }
    void PostMenuCommand(int32_t commandId) override {
        Count("PostMenuCommand");
        g_state.postedCommands.push_back(commandId);
    }
    void UpdateHoverHelp() override { Count("UpdateHoverHelp"); }
    void RefreshHoverHelp() override { Count("RefreshHoverHelp"); }
    bool IsClosing() override { return g_state.closing; }
    void PlayUiSound(const char* name) override {
        Count("PlayUiSound");
        // UI sounds, sound effects and hex explosions share this one list in call order; only the
        // tally of call names tells them apart.
        g_state.sounds.push_back(Str(name));
    }
    void PlaySoundEffect(const char* name) override {
        Count("PlaySoundEffect");
        g_state.sounds.push_back(Str(name));
    }
    void PlayMusicTrack(const char* path) override {
        Count("PlayMusicTrack");
        g_state.musicTracks.push_back(Str(path));
    }
    void SetPossessionView(int32_t mode) override {
        Count("SetPossessionView");
        g_state.possessionViewsAsked.push_back({PossessionView, mode});
    }
    void SetUnitVisibility(int32_t mode) override {
        Count("SetUnitVisibility");
        g_state.unitVisibilities.push_back(mode);
    }
    void BeginPlaybackScreen() override { Count("BeginPlaybackScreen"); }
    void RunPlaybackLoop() override {
        Count("RunPlaybackLoop");
        // Stands for the whole loop: it is listed as a wait, which is where closeAt can end the
        // run, and then returns at once.
        Wait("RunPlaybackLoop");
    }
    void EndPlaybackScreen() override { Count("EndPlaybackScreen"); }
    void DrawPbemHandoverPanel(int32_t) override { Count("DrawPbemHandoverPanel"); }
    void RunPbemPanelLoop() override {
        Count("RunPbemPanelLoop");
        Wait("RunPbemPanelLoop");
    }
    void RestoreGameMenu() override { Count("RestoreGameMenu"); }
    void OpenDocument(const char* path) override {
        Count("OpenDocument");
        g_state.openedDocuments.push_back(Str(path));
    }
    std::string OpenScenarioSelection() override {
        Count("OpenScenarioSelection");
        // An exhausted script gives an empty name. The call is tallied but not listed as a wait,
        // so closeAt has no effect here.
        return Next(g_state.scenarioSelectionAnswers, std::string());
    }
    void MusicModeChanged(int32_t mode) override { Screen("MusicModeChanged", mode); }
    void ShowAboutBox() override { Screen("ShowAboutBox"); }
    void RunAdvancedOptions(int32_t allOptionsEditable) override { Screen("RunAdvancedOptions", allOptionsEditable); }
};

// Draws nothing. Redraws are tallied, some with the hexes or units they concern, while questions
// about the view are answered from the state or with fixed values.
class CHeadlessMapView : public CMapViewServices {
public:
    void AnimateHexExplosion(int32_t x, int32_t y, const char* soundName) override {
        Count("AnimateHexExplosion");
        g_state.explosions.push_back({x, y, Str(soundName)});
        g_state.sounds.push_back(Str(soundName));
    }
    void CenterAndRedraw(int32_t, int32_t) override { Count("CenterAndRedraw"); }
    void CenterViewOnHex(int32_t, int32_t) override { Count("CenterViewOnHex"); }
    void CenterMicroviewOn(int32_t, int32_t) override { Count("CenterMicroviewOn"); }
    void DrawMicroview() override { Count("DrawMicroview"); }
    void DrawScreenFrame() override { Count("DrawScreenFrame"); }
    void DrawArrowBetweenHexes(int32_t colour, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override {
        Count("DrawArrowBetweenHexes");
        g_state.arrowsDrawn.push_back({colour, fromX, fromY, toX, toY});
    }
    void DrawUnitCounter(int32_t unit, ScreenPoint at, int32_t, int32_t) override {
        Count("DrawUnitCounter");
        g_state.countersDrawn.push_back({unit, at});
    }
    void DrawHexCloseUp(int32_t, int32_t, int32_t, int32_t) override { Count("DrawHexCloseUp"); }
    void SlideCounterBetweenHexes(uint32_t unit, int32_t, int32_t, int32_t, int32_t) override {
        Count("SlideCounterBetweenHexes");
        g_state.slidUnits.push_back(unit);
    }
    void ShowSidePanelDial(SidePanelDial dial) override {
        Count("ShowSidePanelDial");
        g_state.sidePanelDials.push_back(dial);
    }
    // No clock: continuous playback finds every event due, as every pause is skipped.
    bool PlaybackEventDue(uint32_t waitMs) override {
        Count("PlaybackEventDue");
        g_state.playbackWaits.push_back(waitMs);
        return true;
    }
    // Kept in a counter of its own and not in the tally of call names.
    void RestartPlaybackClock() override { ++g_state.playbackClockRestarts; }
    void RedrawHex(int32_t x, int32_t y, bool, bool) override {
        Count("RedrawHex");
        g_state.redrawnHexes.push_back({x, y});
    }
    void RedrawHexAndNeighbours(int32_t x, int32_t y) override {
        Count("RedrawHexAndNeighbours");
        // Only the centre hex is recorded, in the same list as RedrawHex; the neighbours have to
        // be inferred from the tally of this call.
        g_state.redrawnHexes.push_back({x, y});
    }
    void RedrawMapView(int32_t) override { Count("RedrawMapView"); }
    void RedrawMapAndPresent(int32_t) override { Count("RedrawMapAndPresent"); }
    void RedrawUnitBox(int32_t) override { Count("RedrawUnitBox"); }
    void DrawTurnDatePanel() override { Count("DrawTurnDatePanel"); }
    MapHex HighlightHex() override { return g_state.highlight; }
    void SetHighlightHex(int32_t x, int32_t y) override { g_state.highlight = {x, y}; }
    void MoveHexHighlight(int32_t, int32_t) override { Count("MoveHexHighlight"); }
    void UpdateScrollLimits() override { Count("UpdateScrollLimits"); }
    // No view: hexes sit on a plain 17-pixel grid, and the whole map counts as on screen, so
    // nothing is ever centred for being out of sight.
    ScreenPoint HexToScreen(int32_t x, int32_t y) override { return {x * 17, y * 17}; }
    bool IsHexOnScreen(int32_t, int32_t) override { return true; }
    MapHex ScreenToHex() override { return g_state.hexUnderCursor; }
    bool ExportMapImageFull(const char* path, int32_t) override {
        Count("ExportMapImageFull");
        // Listed whether or not the export is scripted to fail. No picture is written, so a true
        // result does not mean that a file exists.
        g_state.exportedMaps.push_back(Str(path));
        return !g_state.mapPictureFails;
    }
    bool ExportMapImageSmall(const char* path) override {
        Count("ExportMapImageSmall");
        g_state.exportedMaps.push_back(Str(path));
        return true;
    }
    int32_t TrackMoveAttackMenu(const MoveAttackMenu& menu) override {
        Count("TrackMoveAttackMenu");
        // The same function that defines the menu's contents supplies the list, so the record
        // shows which commands were on offer in that situation.
        std::vector<int32_t> items = MoveAttackMenuItems(menu);
        g_state.menusOffered.push_back(items);
        // front() is valid because MoveAttackMenuItems always adds at least item 7. Without a
        // script the first item offered is taken; a scripted answer is returned even if it was not
        // on offer.
        return Next(g_state.menuAnswers, items.front());
    }
    int32_t TrackObjectiveContextMenu(bool, bool) override {
        Count("TrackObjectiveContextMenu");
        return Next(g_state.objectiveMenuAnswers, 1);
    }
    int32_t TrackMapPopupMenu(const PopupMenu& menu) override {
        Count("TrackMapPopupMenu");
        g_state.popupMenus.push_back(menu);
        return Next(g_state.popupMenuAnswers, 0);
    }
    void ZoomModeChanged() override { Count("ZoomModeChanged"); }
    void DrawControlPanelButtons(int32_t) override { Count("DrawControlPanelButtons"); }
    void ApplyZoomMode(bool redraw, bool keepMouseHex) override {
        // Tallied under three names so that the variants can be told apart. keepMouseHex is tested
        // first, so a call with it set counts as "ApplyZoomModeAtMouse" whatever redraw says.
        Count(keepMouseHex ? "ApplyZoomModeAtMouse" : redraw ? "ApplyZoomMode" : "ApplyZoomModeQuietly");
    }
    void ScrollMapStep(int32_t direction) override { Screen("ScrollMapStep", direction); }
    void MoveMicroviewFrame(int32_t direction) override { Screen("MoveMicroviewFrame", direction); }
    void RedrawMainScreen() override { Count("RedrawMainScreen"); }
    void RandomizeMap() override { Screen("RandomizeMap"); }
    bool IsMouseInMapView() override { return g_state.mouseInMapView; }
    bool WasMapPictureRefused() override { return g_state.mapPictureRefused; }
    void AutoScrollMap(int32_t direction) override { Screen("AutoScrollMap", direction); }
    void TrackMicroviewDrag(int32_t direction) override { Screen("TrackMicroviewDrag", direction); }
    void ChooseMicroviewIconForce() override { Screen("ChooseMicroviewIconForce"); }
    void DrawHexCell(int32_t, int32_t, ScreenPoint) override { Count("DrawHexCell"); }
    void DrawWeatherZoneMap(ScreenPoint, int32_t, int32_t, ScreenRect) override { Count("DrawWeatherZoneMap"); }
    // No view to clear: the engine clears the map itself and asks for the redraw.
    bool ClearMapCommand() override {
        Count("ClearMapCommand");
        return false;
    }
    void DrawDeploymentPanel(const char* modeName, bool) override {
        Count("DrawDeploymentPanel");
        g_state.deploymentPanels.push_back(Str(modeName));
    }
};

// A new turn panel is built up over several calls: opening one starts a record, and the lines and
// progress steps that follow go to the panel opened last.
class CHeadlessReports : public CReportServices {
public:
    void OpenNewTurnPanel(NewTurnPanel panel, const char* title) override {
        Count("OpenNewTurnPanel");
        HeadlessNewTurnPanel shown;
        shown.kind = panel;
        shown.title = Str(title);
        g_state.newTurnPanels.push_back(shown);
    }
    void ShowNewTurnPanelLine(int32_t, const char* text) override {
        Count("ShowNewTurnPanelLine");
        // A line that arrives before any panel was opened is tallied but its text is dropped, as
        // back() on an empty list is undefined.
        if (!g_state.newTurnPanels.empty()) g_state.newTurnPanels.back().lines.push_back(Str(text));
    }
    void ShowNewTurnProgress(int32_t force, int32_t step) override {
        Count("ShowNewTurnProgress");
        // force is used as an index below, so only 0 and 1 get through. Steps for another force,
        // or with no panel open, are counted apart instead of being lost silently.
        if (g_state.newTurnPanels.empty() || (force != 0 && force != 1))
            ++g_state.progressOutsidePanels;
        else
            g_state.newTurnPanels.back().steps[force].push_back(step);
    }
    void ShowUnitEquipmentList(uint32_t unit) override {
        Count("ShowUnitEquipmentList");
        g_state.equipmentListsShown.push_back(unit);
    }
    void ShowLossEmphasis(uint32_t unit) override {
        Count("ShowLossEmphasis");
        g_state.lossEmphasesShown.push_back(unit);
    }
    void DrawEquipmentLine(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max) override {
        Count("DrawEquipmentLine");
        g_state.equipmentLines.push_back({x, y, item, number, max});
    }
    void RunWeaponSystemInfo(uint32_t item) override {
        Count("RunWeaponSystemInfo");
        g_state.weaponSheets.push_back(item);
    }
    void DrawSituationBriefing() override { Count("DrawSituationBriefing"); }
    void RunSituationBriefingLoop() override {
        Count("RunSituationBriefingLoop");
        // Listed as a wait but not in screensOpened; the briefing screen itself is entered there
        // by OpenSituationBriefing.
        Wait("RunSituationBriefingLoop");
    }
    void RestoreSituationBriefingBackground() override { Count("RestoreSituationBriefingBackground"); }
    void ShowNewsReport(int32_t, int32_t, const char* text) override {
        Count("ShowNewsReport");
        g_state.newsReports.push_back(Str(text));
    }
    void RunCombatPlanningDialog(int32_t, int32_t, int32_t, bool) override { Count("RunCombatPlanningDialog"); }
    int32_t RunCombatPlanningPanel(int32_t unit, int32_t x, int32_t y, bool firstOpen) override {
        Count("RunCombatPlanningPanel");
        g_state.planningPanels.push_back({unit, x, y, firstOpen});
        // The scripted result is passed on unchecked, and 0 is returned when none is left. The
        // panel is recorded before that, with firstOpen telling a first opening from a repeat.
        return Next(g_state.planningAnswers, 0);
    }
    void OpenUnitReport(uint32_t unit) override {
        Count("OpenUnitReport");
        g_state.unitReports.push_back(unit);
    }
    void RunFormationReport(int force, uint32_t formation) override {
        Count("RunFormationReport");
        g_state.formationReports.push_back({force, formation});
    }
    void RunGroupComposition(int32_t x, int32_t y) override {
        Count("RunGroupComposition");
        g_state.groupCompositions.push_back({x, y});
    }
    void OpenSituationBriefing() override { Screen("OpenSituationBriefing"); }
    void OpenNewsSummary() override { Screen("OpenNewsSummary"); }
    void OpenWeatherBriefing() override { Screen("OpenWeatherBriefing"); }
    void OpenExpectedReinforcements() override { Screen("OpenExpectedReinforcements"); }
    void OpenRecentReinforcements() override { Screen("OpenRecentReinforcements"); }
    void OpenAirBriefing() override { Screen("OpenAirBriefing"); }
    void OpenAirUnitReport() override { Screen("OpenAirUnitReport"); }
    void OpenAllUnitsReport() override { Screen("OpenAllUnitsReport"); }
    void OpenInventoryScreen() override { Screen("OpenInventoryScreen"); }
    void OpenTheaterOptions() override { Screen("OpenTheaterOptions"); }
    void OpenReplacementPriorities() override { Screen("OpenReplacementPriorities"); }
    void OpenSetEnvironment() override { Screen("OpenSetEnvironment"); }
    void OpenScenarioBriefing(const char* title) override { Screen("OpenScenarioBriefing", Str(title)); }
    void PromptDefaultReplacements(int level) override { Screen("PromptDefaultReplacements", level); }
    void OpenEndOfScenario() override { Screen("OpenEndOfScenario"); }
    void OpenCombatPlanningFor(uint32_t unit) override { Screen("OpenCombatPlanningFor", static_cast<int>(unit)); }
};

// Editor screens open and close within the one call. Only the colour picker takes a scripted
// answer; the other calls leave records or return fixed results.
class CHeadlessEditors : public CEditorServices {
public:
    void DrawUnitBox(int32_t unit) override {
        Count("DrawUnitBox");
        g_state.unitBoxes.push_back(unit);
    }
    // No panel to click on: the panel closes at once.
    void RunSetCalendarLoop() override { Count("RunSetCalendarLoop"); }
    void ShowSetCalendarButton(int32_t button) override {
        Count("ShowSetCalendarButton");
        g_state.setCalendarButtonsShown.push_back(button);
    }
    void RedrawForceEditorPanels() override { Count("RedrawForceEditorPanels"); }
    void RefreshForceEditorScreen() override { Count("RefreshForceEditorScreen"); }
    void DrawForceEditorTitle() override { Count("DrawForceEditorTitle"); }
    int32_t ChooseIconColour(const char* title) override {
        Count("ChooseIconColour");
        g_state.colourPickers.push_back(Str(title));
        // Gives -1 when no colour is scripted, so callers must be ready for a value that is not a
        // colour index.
        return Next(g_state.colourAnswers, -1);
    }
    void OpenSetEvents() override { Screen("OpenSetEvents"); }
    void OpenScenarioProperties() override { Screen("OpenScenarioProperties"); }
    void OpenCalendar() override { Screen("OpenCalendar"); }
    void OpenBriefingTextDialog(int32_t which) override { Screen("OpenBriefingTextDialog", which); }
    void CopyUnitEquipment() override { Screen("CopyUnitEquipment"); }
    void PasteUnitEquipment() override { Screen("PasteUnitEquipment"); }
    // No force editor on a screen: no hint under the mouse, and no panel takes a click.
    bool ForceEditorHoverHelp(std::string& hint, std::string& info) override {
        Count("ForceEditorHoverHelp");
        // Both strings are emptied as well as false returned, so a caller that reuses them does
        // not go on showing an earlier hint.
        hint.clear();
        info.clear();
        return false;
    }
    bool ForceEditorClick(bool) override {
        Count("ForceEditorClick");
        return false;
    }
};

// Touches no file: names and save kinds are recorded and the outcome is scripted. The fallbacks
// differ, as a save with no script returns 1 while loading a game or opening a unit file returns
// false.
class CHeadlessFiles : public CFileServices {
public:
    std::string ScenarioTitle() override { return g_state.scenarioTitle; }
    void LoadEquipmentFile(const char* name) override {
        Count("LoadEquipmentFile");
        g_state.equipmentLoads.push_back(Str(name));
    }
    void AutoSave(const char* name) override {
        Count("AutoSave");
        g_state.autoSaves.push_back(Str(name));
    }
    int32_t SaveGameCommand(int32_t kind) override {
        Count("SaveGameCommand");
        g_state.saveKinds.push_back(kind);
        return Next(g_state.saveAnswers, 1);
    }
    bool LoadGameCommand() override {
        Count("LoadGameCommand");
        return Next(g_state.loadAnswers, 0) != 0;
    }
    bool OpenUnitFileCommand() override {
        Count("OpenUnitFileCommand");
        return Next(g_state.unitFileAnswers, 0) != 0;
    }
};

// Stands in for the computer opponent when no opponent is linked: it moves nothing.
class CHeadlessOpponent : public COpponentServices {
public:
    void POLogLine(const char* text) override {
        Count("POLogLine");
        g_state.poLog.push_back(Str(text));
    }
    bool RunComputerPlayer(bool firstMove) override {
        Count("RunComputerPlayer");
        g_state.computerPlayerCalls.push_back(firstMove);
        // The call does not change computerPlayerRunning; a run that needs the flag set during the
        // turn has to set it in the state itself.
        return Next(g_state.computerPlayerAnswers, false);
    }
    void PlanAirMissions() override { Count("PlanAirMissions"); }
    void PrepareSideUnits() override { Count("PrepareSideUnits"); }
    int32_t ShouldAdvanceInto(int32_t, int32_t, int32_t) override {
        Count("ShouldAdvanceInto");
        return Next(g_state.advanceAnswers, 0);
    }
    bool IsComputerPlayerRunning() override {
        Count("IsComputerPlayerRunning");
        return g_state.computerPlayerRunning;
    }
};

// The services are registered by address, so these objects must live as long as the program may
// call them; at namespace scope they last until it exits.
CHeadlessWidgets g_widgets;
CHeadlessShell g_shell;
CHeadlessMapView g_mapView;
CHeadlessReports g_reports;
CHeadlessEditors g_editors;
CHeadlessFiles g_files;
CHeadlessOpponent g_opponent;

// An id is tens plus scope. Scopes 0 to 2 are the plain attack for the unit, the group and all,
// and 3 to 5 the same for the limited attack. With attack and group set this adds 10, 20, 30, 11,
// 21, 31.
void AddAttackSubmenus(const MoveAttackMenu& m, std::vector<int32_t>& items) {
    // Each submenu offers Minimize, Limit and Ignore losses: ids 1x, 2x, 3x.
    auto submenu = [&items](int32_t scope) {
        for (int32_t tens = 10; tens <= 30; tens += 10) items.push_back(tens + scope);
    };
    if (m.attack) {
        submenu(0);
        if (m.group) submenu(1);
        if (m.all) submenu(2);
    }
    if (m.limited) {
        submenu(3);
        if (m.group) submenu(4);
        if (m.all) submenu(5);
    }
}

}  // namespace

// Lists the command ids in menu order, which matters because TrackMoveAttackMenu falls back on the
// first. Kind 1 with attack and group set gives 10, 20, 30, 1, 2, 7; kind 4 with no flags gives 1,
// 7.
std::vector<int32_t> MoveAttackMenuItems(const MoveAttackMenu& m) {
    std::vector<int32_t> items;
    switch (m.kind) {
        case 0:
        case 2:
            AddAttackSubmenus(m, items);
            if (m.nuclearYield) items.push_back(4);
            // Zero or less means there is nothing to offer for a bridge, so the item is left out
            // rather than listed as disabled.
            if (m.bridgePercent > 0) items.push_back(5);
            if (m.airfield) items.push_back(6);
            if (m.plan) items.push_back(8);
            break;
        case 1:
            if (m.attack) {  // the single unit attack only
                for (int32_t id : {10, 20, 30}) items.push_back(id);
            }
            items.push_back(1);
            if (m.group) items.push_back(2);
            if (m.all) items.push_back(3);
            if (m.plan) items.push_back(8);
            break;
        case 3:
            items.push_back(1);
            if (m.group) items.push_back(2);
            if (m.all) items.push_back(3);
            break;
        case 4:
            items.push_back(1);
            if (m.group) items.push_back(2);
            break;
        case 6:
            // Here attack governs the limited submenus too: with attack unset, limited alone adds
            // nothing, unlike in kinds 0 and 2.
            if (m.attack) AddAttackSubmenus(m, items);
            break;
        default:
            break;
    }
    // Added last for each kind, including unknown ones, so the list is never empty and callers may
    // use front().
    items.push_back(7);
    return items;
}

// The reference stays good across InstallHeadlessServices, which assigns to the same object.
// Pointers or references to things inside it, such as the menu copy or a list entry, do not carry
// over.
HeadlessState& Headless() { return g_state; }
CMemoryMessageQueue& HeadlessMessageQueue() { return g_queue; }

// Call this before filling in a script, as it wipes scripted answers along with the records. It
// can be called again to start a fresh run.
void InstallHeadlessServices() {
    g_state = HeadlessState{};
    // Kept outside HeadlessState, so it needs its own reset; otherwise the last box of one run
    // would still show in the next.
    g_lastBoxAnswered = true;
    // Assigned in place, so the address registered below and references from
    // HeadlessMessageQueue() stay valid while the contents start afresh.
    g_queue = CMemoryMessageQueue{};
    InstallWidgetServices(&g_widgets);
    InstallShellServices(&g_shell);
    InstallMapViewServices(&g_mapView);
    InstallReportServices(&g_reports);
    InstallEditorServices(&g_editors);
    InstallFileServices(&g_files);
    InstallOpponentServices(&g_opponent);
    InstallMessageQueueServices(&g_queue);
}
