// Memory streams.
#include "files/ByteStreams.h"

#include <algorithm>
#include <cstring>

size_t MemorySource::Read(void* buffer, size_t n) {
    // position_ never passes size_, so the subtraction cannot wrap; a request past the end gets
    // what remains, then 0.
    const size_t k = std::min(n, size_ - position_);
    if (k) std::memcpy(buffer, data_ + position_, k);
    position_ += k;
    return k;
}

bool MemorySink::Write(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + n);
    return true;
}
