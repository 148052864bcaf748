#include "shell/Movies.h"

#include <vector>

#include "core/DataFolders.h"
#include "core/StartupSwitches.h"
#include "gfx/Input.h"
#include "gfx/WorkArea.h"
#include "platform/posix/Clock.h"
#include "platform/posix/Files.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"
#include "shell/MovieClip.h"
#include "shell/SoundPlayer.h"

int32_t MovieOpen = 0;
int32_t MoviePlaying = 0;

namespace {

using namespace platform;

struct Player {
    CMovieClip clip;
    CSurface picture;          // the last picture shown, at the movie's natural size
    Point origin;              // its top-left in the client area
    SampleHandle sound = nullptr;
    uint32_t started = 0;      // tick count when play began
    bool endPosted = false;
    bool cutShort = false;     // the window was closed during a movie
    bool sizeKept = false;     // a size change the movie loop took for itself
    Message keptSize;
    std::vector<std::string> shown;
    std::vector<MoviePlay> plays;  // one per name of shown
    bool intro = false;            // PlayIntroMovies is playing
};

Player& P() {
    static Player player;
    return player;
}

// Black around the movie, the picture in place, all of it shown.
void ShowMovie() {
    Player& p = P();
    CSurface client = WindowClientView();
    if (!client.Valid()) return;
    const Rect all = client.Bounds();
    FillRect(client, all, Rgb(0, 0, 0));
    // Or onto black: the picture's pixels made opaque.
    Blit(client, p.origin.x, p.origin.y, p.picture.Width(), p.picture.Height(), p.picture, 0, 0, RasterOp::Or);
    UpdateClientRect(all);
}

// The pictures whose time has come, each scaled into the picture in turn (only when play falls
// behind is more than one due), then shown once. Posts the end once the last picture has had its
// time.
void ShowDuePictures() {
    Player& p = P();
    const int64_t now = static_cast<int64_t>(TickCount() - p.started);
    int64_t due = 0;
    bool fresh = false;
    while (p.clip.NextFrameTime(due) && due <= now) {
        p.clip.DecodeNextFrame(p.picture.Row(0), p.picture.Pitch());
        fresh = true;
    }
    if (fresh) ShowMovie();
    if (!p.clip.NextFrameTime(due) && now >= p.clip.EndTime() && !p.endPosted) {
        p.endPosted = true;
        PostMessage(MovieEndedMessage, 0, 0);
    }
}

void StopMovieSound() {
    Player& p = P();
    if (!p.sound) return;
    FreeSample(p.sound);  // stops it first
    p.sound = nullptr;
}

// The clip's sound on the channel kept for it, when the program has sound at all.
void StartMovieSound() {
    Player& p = P();
    const std::vector<uint8_t>& wav = p.clip.SoundWav();
    if (wav.empty() || NoSoundSwitch || !gfx::screen::LargeSetup) return;
    if (!AudioOpen() && !OpenAudio(MixerChannelCount)) return;
    if (SetChannelCount(MixerChannelCount) < MixerChannelCount) return;
    p.sound = LoadSampleFromMemory(wav.data(), wav.size());
    if (p.sound) PlaySample(p.sound, MovieSoundChannel, 0);
}

// Drops up to 100 waiting messages: input made during the movie is not acted on. The window's
// close and end are put back, and the quit and everything after the queue (painting, timers) stay.
void DropPendingMessages() {
    std::vector<Message> kept;
    Message m;
    for (int32_t n = 0; n < MovieMessagesDropped; ++n) {
        if (!PeekMessage(m, 0, 0, PM_NOREMOVE)) break;
        if (m.message == WM_QUIT || m.message == WM_PAINT || m.message == WM_TIMER) break;
        PeekMessage(m, 0, 0, PM_REMOVE);
        if (m.message == WM_CLOSE || m.message == WM_DESTROY) kept.push_back(m);
    }
    for (const Message& k : kept) PostMessage(k.message, k.wParam, k.lParam);
    if (!kept.empty()) P().cutShort = true;
}

// Whether the program is on its way out: the remaining movies are not played.
bool Ending() {
    Message m;
    return P().cutShort || !MainWindowExists() || PeekMessage(m, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

}  // namespace

Point CentredMovieOrigin(int32_t clientWidth, int32_t clientHeight, int32_t movieWidth, int32_t movieHeight) {
    return Point{clientWidth / 2 - movieWidth / 2, clientHeight / 2 - movieHeight / 2};
}

Rect MovieRect() {
    if (!MovieOpen) return Rect{};
    const Player& p = P();
    return Rect{p.origin.x, p.origin.y, p.picture.Width(), p.picture.Height()};
}

bool IntroCutShort() { return P().cutShort; }

const std::vector<std::string>& MoviesShown() { return P().shown; }

const std::vector<MoviePlay>& MoviePlays() { return P().plays; }

bool IntroPlaying() { return P().intro; }

void ResetMoviePlayer() {
    CloseMovie();
    P().cutShort = false;
    P().sizeKept = false;
    P().shown.clear();
    P().plays.clear();
}

bool ShowNextMoviePicture() {
    Player& p = P();
    if (!MovieOpen || !p.clip.DecodeNextFrame(p.picture.Row(0), p.picture.Pitch())) return false;
    ShowMovie();
    return true;
}

bool OpenMovie(const std::string& path) {
    Player& p = P();
    CloseMovie();
    if (!p.clip.OpenFile(path)) {
        MovieOpen = 0;
        return false;
    }
    p.picture = CSurface(p.clip.Width(), p.clip.Height(), BlackPixel);
    if (!p.picture.Valid()) {
        p.clip.Close();
        MovieOpen = 0;
        return false;
    }
    MovieOpen = 1;
    p.endPosted = false;
    const size_t slash = path.find_last_of('/');
    p.shown.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
    p.plays.push_back(MoviePlay::Opened);
    CentreMovie();
    return true;
}

void CentreMovie() {
    if (!MovieOpen) return;
    Player& p = P();
    const Size client = ClientSize();
    p.origin = CentredMovieOrigin(client.width, client.height, p.picture.Width(), p.picture.Height());
    ShowMovie();
}

void PlayMovieModal() {
    if (!MovieOpen) return;
    MoviePlaying = MoviePlaying ? 0 : 1;
    if (!MoviePlaying) return;
    Player& p = P();
    p.started = TickCount();
    // How this play ends, for the clip opened last (the program's quit ends it as a close does).
    MoviePlay ended = MoviePlay::EndedByClose;
    if (!p.plays.empty()) p.plays.back() = MoviePlay::Playing;
    StartMovieSound();
    SetTimer(MovieFrameTimerId, MovieFrameTimerMs);
    ShowDuePictures();
    Message m;
    bool playing = true;
    while (playing && GetMessage(m)) {
        switch (m.message) {
            case MovieEndedMessage:
                playing = false;
                ended = MoviePlay::PlayedToItsEnd;
                break;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONDBLCLK:  // taken, not passed on
                playing = false;
                ended = MoviePlay::EndedByInput;
                break;
            case WM_SIZE:
                // Kept for the window until the intro is over; the movie moves to the new centre.
                p.sizeKept = true;
                p.keptSize = m;
                CentreMovie();
                break;
            case WM_CLOSE:
                DispatchMessage(m);
                playing = false;
                break;
            case WM_CHAR:
                if (m.wParam == platform::CharEnter || m.wParam == platform::CharEscape || m.wParam == ' ') {
                    playing = false;
                    ended = MoviePlay::EndedByInput;
                }
                break;  // every other character is dropped
            case WM_DESTROY:
                StopMovieAndQuit();
                DispatchMessage(m);
                playing = false;
                break;
            case WM_PAINT: {
                // The movie covers the client while it plays: it paints it itself.
                const PaintInfo paint = BeginPaint();
                ShowMovie();
                EndPaint(paint);
                break;
            }
            case WM_TIMER:
                if (m.wParam == MovieFrameTimerId) {
                    ShowDuePictures();
                    break;
                }
                [[fallthrough]];
            default:
                TranslateMessage(m);
                DispatchMessage(m);
                break;
        }
    }
    KillTimer(MovieFrameTimerId);
    StopMovieSound();
    if (!p.plays.empty()) p.plays.back() = ended;
}

void CloseMovie() {
    if (!MovieOpen) return;
    Player& p = P();
    KillTimer(MovieFrameTimerId);
    StopMovieSound();
    p.clip.Close();
    p.picture = CSurface();
    MoviePlaying = 0;
    MovieOpen = 0;
    InvalidateClient();
}

void StopMovieAndQuit() {
    if (MovieOpen) CloseMovie();
    P().cutShort = true;
    PostQuitMessage(0);
}

bool PlayMovieFile(const char* name) {
    const std::string path = DataFolder + "/" + name;
    bool shown = false;
    if (FileExists(path)) {
        if (OpenMovie(path)) {
            PlayMovieModal();
            shown = true;
        }
        CloseMovie();
    }
    DropPendingMessages();
    return shown;
}

void PlayIntroMovies() {
    if (NoIntroSwitch || Restart300Switch) return;
    gfx::screen::HideMouseCursor();
    P().intro = true;
    for (const char* name : IntroMovieNames) {
        if (Ending()) break;
        PlayMovieFile(name);
    }
    P().intro = false;
    gfx::screen::ShowMouseCursor();
    if (!MainWindowExists()) return;
    CSurface client = WindowClientView();
    if (client.Valid()) {
        FillRect(client, client.Bounds(), Rgb(0, 0, 0));
        UpdateClientRect(client.Bounds());
    }
    // The window lays itself out for the size it took while the movies played.
    Player& p = P();
    if (p.sizeKept) {
        p.sizeKept = false;
        SendMessage(WM_SIZE, p.keptSize.wParam, p.keptSize.lParam);
    }
    InvalidateClient();
}
