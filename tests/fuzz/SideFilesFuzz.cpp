// Fuzz target for the binary side files. The first byte picks the reader (.OOL, .MAL, .unt);
// the rest is the file. Any input must be read or refused cleanly; a file that was read must
// write and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzStart.h"
#include "files/BinarySideFiles.h"
#include "state/MapGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    if (size == 0) return 0;
    MemorySource source(data + 1, size - 1);
    MemorySink sink;
    switch (data[0] % 3) {
    case 0:
        if (ReadOobSideFile(source) != 1) return 0;
        if (WriteOobSideFile(sink) != 1) std::abort();
        break;
    case 1:
        if (ReadMapSideFile(source) != 1) return 0;
        if (MapMaxX < 19 || MapMaxX > 299 || MapMaxY < 19 || MapMaxY > 299) std::abort();
        if (WriteMapSideFile(sink) != 1) std::abort();
        break;
    default:
        ReadUnitSideFile(source);
        return 0;
    }
    MemorySource again(sink.bytes.data(), sink.bytes.size());
    if ((data[0] % 3 == 0 ? ReadOobSideFile(again) : ReadMapSideFile(again)) != 1) {
        std::fprintf(stderr, "a written side file did not read back\n");
        std::abort();
    }
    return 0;
}
