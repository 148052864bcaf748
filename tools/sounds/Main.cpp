// vardane3-sounds: makes every sound effect and music track the program plays, as Ogg Vorbis
// files in the sound folder of its data folder.
//   vardane3-sounds <sound folder>
// The files are made side by side on the machine's cores; each depends on its own seed only, so
// the bytes are the same whatever the order.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "tools/sounds/OggWriter.h"
#include "tools/sounds/Sounds.h"

namespace {

bool MakeFolder(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The encoder's effort: the lowest setting that still sounds clean on these instruments. The
// music is long, and every build makes it.
constexpr float EffectQuality = 0.3f;
constexpr float MusicQuality = 0.0f;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vardane3-sounds <sound folder>\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    if (!MakeFolder(folder)) {
        std::fprintf(stderr, "vardane3-sounds: cannot make %s\n", folder.c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    struct Job {
        synth::SoundJob job;
        float quality;
    };
    std::vector<Job> jobs;
    // The long ones first, so that no core is left with a long track at the end.
    for (synth::SoundJob& j : synth::MusicJobs()) jobs.push_back({std::move(j), MusicQuality});
    for (synth::SoundJob& j : synth::EffectJobs()) jobs.push_back({std::move(j), EffectQuality});

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errors;
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const Job& j = jobs[i];
            const synth::Buffer sound = j.job.make();
            const std::vector<uint8_t> bytes =
                synth::EncodeOggVorbis(sound, j.quality, static_cast<uint32_t>(synth::SeedOf(j.job.name)));
            std::string error = "the encoder refused it";
            if (bytes.empty() || !synth::WriteFileWhole(folder + "/" + j.job.name + ".ogg", bytes, &error)) {
                std::lock_guard<std::mutex> lock(errors);
                std::fprintf(stderr, "vardane3-sounds: %s: %s\n", j.job.name.c_str(), error.c_str());
                failed = true;
            }
        }
    };
    unsigned cores = std::thread::hardware_concurrency();
    if (cores == 0) cores = 1;
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < std::min<unsigned>(cores, 8); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("vardane3-sounds: %zu files in %.1f s\n", jobs.size(), seconds);
    return failed ? 1 : 0;
}
