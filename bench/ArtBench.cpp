// The art tool's whole run without the disk: every family of the graphics folder and of the
// program's resources drawn and encoded as the files hold them. The goal is 60 s for the whole
// run with the terrain families; "pictures" and "bytes" say how much was made.
#include <benchmark/benchmark.h>

#include "tools/art/Families.h"

namespace {

void BM_ArtWholeRun(benchmark::State& state) {
    size_t pictures = 0, bytes = 0;
    for (auto _ : state) {
        pictures = bytes = 0;
        for (const auto* families : {&art::AllFamilies(), &art::ResourceFamilies()})
            for (art::FamilyMaker make : *families)
                for (const art::Picture& p : make()) {
                    bytes += art::EncodePicture(p).size();
                    ++pictures;
                }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pictures"] = double(pictures);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ArtWholeRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
