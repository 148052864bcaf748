// vardane3-movies: writes the five intro clips into the program's data folder.
//   vardane3-movies <data folder>
// Each clip is drawn and encoded on a core of its own; the bytes do not depend on the order.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/movies/Clips.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vardane3-movies <data folder>\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const auto started = std::chrono::steady_clock::now();
    const std::vector<movies::Clip> clips = movies::IntroClips();
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errors;
    auto work = [&] {
        for (size_t i = next++; i < clips.size(); i = next++) {
            const movies::Clip& c = clips[i];
            std::string error;
            if (!movies::WriteClip(folder + "/" + c.fileName, c.format, c.draw, c.sound(), &error)) {
                std::lock_guard<std::mutex> lock(errors);
                std::fprintf(stderr, "vardane3-movies: %s: %s\n", c.fileName.c_str(), error.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 1; t < std::min<unsigned>(cores, static_cast<unsigned>(clips.size())); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("vardane3-movies: %zu clips in %.1f s\n", clips.size(), seconds);
    return failed ? 1 : 0;
}
