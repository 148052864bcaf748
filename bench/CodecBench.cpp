// Codec speed: Implode and Explode of 1 MB of mixed table-like data and of 1 MB of text at
// each window size, with the packed size as a fraction of the input ("ratio"). Where they are
// installed, libdynamite unpacks the same streams (the reference for Explode's speed) and
// zlib's deflate level 6 packs the same data ("zlib6_ratio").
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "codec/Implode.h"
#include "codec/MemoryCallbacks.h"
#include "tests/codec/CodecSamples.h"

#ifdef VD_HAVE_DYNAMITE
extern "C" {
#include <libdynamite.h>
}
#endif
#ifdef VD_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

// 1,048,576 bytes.
constexpr size_t kSampleSize = 1 << 20;

// Both samples are built on the first call, whichever kind is asked for, and then kept. The
// benchmarks call this before their timed loops, so building them is not measured. Kind 0 is the
// mixed data; any other value gives the text.
const std::string& Sample(int64_t kind) {
    static const std::string mixed = codec_samples::Mixed(kSampleSize, 101);
    static const std::string text = codec_samples::Text(kSampleSize, 102);
    return kind == 0 ? mixed : text;
}

std::vector<char> Pack(const std::string& input, unsigned int dictionary) {
    // Room for data that grows when packed: twice the input plus 64 bytes, 2,097,216 for the 1 MB
    // samples.
    std::vector<char> packed(2 * input.size() + 64);
    uint32_t length = 0;
    ImplodeToMemory(input.data(), static_cast<uint32_t>(input.size()), packed.data(),
                    static_cast<uint32_t>(packed.size()), &length, 0, dictionary);
    // Cuts the buffer to the stream's real length, so that the unpackers are handed no trailing
    // bytes.
    packed.resize(length);
    return packed;
}

// Arguments 0 and 1 are the kind and the window size, giving for example "text window 2048".
void SetLabel(benchmark::State& state) {
    state.SetLabel(std::string(state.range(0) == 0 ? "mixed" : "text") + " window " +
                   std::to_string(state.range(1)));
}

void BM_Implode(benchmark::State& state) {
    const std::string& input = Sample(state.range(0));
    const auto dictionary = static_cast<unsigned int>(state.range(1));
    // Allocated once outside the loop, so the timing covers the packing and not the allocation.
    std::vector<char> packed(2 * input.size() + 64);
    uint32_t length = 0;
    for (auto _ : state) {
        ImplodeToMemory(input.data(), static_cast<uint32_t>(input.size()), packed.data(),
                        static_cast<uint32_t>(packed.size()), &length, 0, dictionary);
        benchmark::DoNotOptimize(length);
    }
    // Speed is counted in unpacked bytes here and in the unpacking benchmarks, which makes their
    // figures comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    // Smaller is better: 524,288 packed bytes from 1,048,576 would give 0.5.
    state.counters["ratio"] = static_cast<double>(length) / static_cast<double>(input.size());
#ifdef VD_HAVE_ZLIB
    // zlength goes in as the capacity, zlib's worst case for this input, and comes out as the
    // packed length. This runs once after the loop and adds nothing to the measured time.
    uLongf zlength = compressBound(input.size());
    std::vector<Bytef> zout(zlength);
    compress2(zout.data(), &zlength, reinterpret_cast<const Bytef*>(input.data()), input.size(),
              6);
    state.counters["zlib6_ratio"] = static_cast<double>(zlength) / input.size();
#endif
    SetLabel(state);
}

void BM_Explode(benchmark::State& state) {
    const std::string& input = Sample(state.range(0));
    // Packed before the loop, so only the unpacking is timed.
    const std::vector<char> packed = Pack(input, static_cast<unsigned int>(state.range(1)));
    std::string out(input.size(), '\0');
    for (auto _ : state) {
        const bool ok = ExplodeToMemory(packed.data(), static_cast<uint32_t>(packed.size()),
                                        out.data(), static_cast<uint32_t>(out.size()));
        if (!ok) state.SkipWithError("explode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    SetLabel(state);
}

#ifdef VD_HAVE_DYNAMITE
// The cookie shared by the two callbacks: a read position in the packed stream and a write
// position in the output. It owns neither buffer, so both must outlive the call.
struct DynamiteMemory {
    const std::vector<char>* in;
    size_t inPos;
    char* out;
    size_t outPos;
    size_t outSize;
};

size_t DynamiteRead(void* buffer, size_t size, void* cookie) {
    auto& m = *static_cast<DynamiteMemory*>(cookie);
    // Hands over what is left when less remains than was asked for: with 100 bytes left, a request
    // for 4,096 gets 100 and the next one gets 0, the end of the input.
    const size_t n = std::min(size, m.in->size() - m.inPos);
    std::memcpy(buffer, m.in->data() + m.inPos, n);
    m.inPos += n;
    return n;
}

size_t DynamiteWrite(void* buffer, size_t size, void* cookie) {
    auto& m = *static_cast<DynamiteMemory*>(cookie);
    // Limits the copy to the room left in the output buffer.
    const size_t n = std::min(size, m.outSize - m.outPos);
    std::memcpy(m.out + m.outPos, buffer, n);
    m.outPos += n;
    return size;
}

void BM_DynamiteExplode(benchmark::State& state) {
    const std::string& input = Sample(state.range(0));
    const std::vector<char> packed = Pack(input, static_cast<unsigned int>(state.range(1)));
    std::string out(input.size(), '\0');
    for (auto _ : state) {
        // Made anew in each iteration so that both positions start at 0 again.
        DynamiteMemory m{&packed, 0, out.data(), 0, out.size()};
        if (dynamite_explode(DynamiteRead, DynamiteWrite, &m) != DYNAMITE_SUCCESS) {
            state.SkipWithError("libdynamite failed");
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    SetLabel(state);
}
#endif

void Windows(benchmark::internal::Benchmark* b) {
    for (int64_t kind : {0, 1}) {
        // The order within Args matters: the benchmarks read the kind as range(0) and the window
        // as range(1). Two kinds by three windows make six runs of each benchmark.
        for (int64_t dictionary : {1024, 2048, 4096}) b->Args({kind, dictionary});
    }
}

}  // namespace

BENCHMARK(BM_Implode)->Apply(Windows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Explode)->Apply(Windows)->Unit(benchmark::kMillisecond);
#ifdef VD_HAVE_DYNAMITE
BENCHMARK(BM_DynamiteExplode)->Apply(Windows)->Unit(benchmark::kMillisecond);
#endif
