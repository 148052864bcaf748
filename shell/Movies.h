// The intro movies: each plays at its natural size centred in the main window's client area (cut
// at the edges when larger), with its sound through the mixer, in a small modal loop that a click,
// Enter, Escape or space ends. A file that is missing or is no movie we can show is passed over.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Geometry.h"

// 1 while a movie is open; MoviePlaying flips when play starts and is 0 after the close.
extern int32_t MovieOpen;
extern int32_t MoviePlaying;

// Our own message that the movie has played to its end (the loop posts it to itself).
constexpr uint32_t MovieEndedMessage = 0x03B9;
// The timer that shows the pictures at their times while a movie plays.
constexpr uintptr_t MovieFrameTimerId = 0x4D4F;
constexpr uint32_t MovieFrameTimerMs = 10;
// Pending messages dropped after a movie, so that clicks and keys made during it are not acted on.
constexpr int32_t MovieMessagesDropped = 100;

// The intro, in the order it plays.
constexpr const char* IntroMovieNames[] = {"Pellworth Games.wmv", "Brackwin.avi", "QENV.wmv", "QENZ_Studio.avi",
                                           "QENZ3 Intro.wmv"};

// Where a movie of that size sits in a client area of that size: centred, each half rounded
// toward zero, so that a larger movie starts at a negative offset.
platform::Point CentredMovieOrigin(int32_t clientWidth, int32_t clientHeight, int32_t movieWidth, int32_t movieHeight);

// Plays the data folder's file of that name if it exists, then drops what the player did meanwhile
// (up to 100 pending messages; the window's close and end are kept). False when it was not shown.
bool PlayMovieFile(const char* name);
// Opens the movie; on failure MovieOpen stays 0 and nothing else happens.
bool OpenMovie(const std::string& path);
// Places the open movie centred in the client area as it is now and shows it there.
void CentreMovie();
// Plays the open movie to its end or until the player ends it.
void PlayMovieModal();
// Closes the open movie; the client area is repainted.
void CloseMovie();
// Closes any open movie and asks every loop to end.
void StopMovieAndQuit();
// The five intro movies in order, unless "nointro" or "restart300" is on: the mouse cursor is
// hidden meanwhile, and the client area is filled black afterwards. Stops early once the window is
// closing.
void PlayIntroMovies();

// Decodes the open movie's next picture and shows it in place at once, whatever its time; false
// when none is left.
bool ShowNextMoviePicture();

// Where the open movie sits in the client area (its natural size); empty when none is open.
platform::Rect MovieRect();
// True once the window was closed during a movie: the remaining movies are skipped.
bool IntroCutShort();
// The names of the movies opened so far, in order (for the tests).
const std::vector<std::string>& MoviesShown();
// How the play of each movie of MoviesShown went, in the same order (for the tests and the state
// file of the end-to-end tests): opened and not played yet, playing, ended by a key or a click,
// played to its end, or ended by the window's close or the program's end.
enum class MoviePlay { Opened, Playing, EndedByInput, PlayedToItsEnd, EndedByClose };
const std::vector<MoviePlay>& MoviePlays();
// True while PlayIntroMovies plays the intro.
bool IntroPlaying();
// Forgets IntroCutShort, MoviesShown and MoviePlays, for the tests.
void ResetMoviePlayer();
