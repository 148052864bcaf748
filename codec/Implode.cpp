// Implode: packs a byte stream into one implode stream. The match search finds, at every
// token, the longest earlier match inside the dictionary (the nearest among equals), and a
// one-step lazy choice may emit a literal first when the next byte starts a better match.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>

#include "codec/CodeTables.h"
#include "codec/Implode.h"

namespace {

using namespace implode_tables;

constexpr uint32_t kBatch = 4096;      // input is read in batches of this size
constexpr uint32_t kMaxMatch = 516;    // longest repetition we emit
constexpr uint32_t kLazyLongest = 8;   // matches shorter than this try the next byte first
constexpr uint32_t kFarTwoByte = 256;  // a 2-byte match reaches at most this far back
constexpr uint32_t kLazyFar = 130;     // a match this far loses to one just 1 byte longer
// Input is processed only while a full match plus the lazy step's byte is in the buffer, so
// that no choice depends on where a batch ends.
constexpr uint32_t kLookahead = kMaxMatch + 1;
constexpr uint32_t kMaxDictionary = 4096;
constexpr uint32_t kBufferSize = kMaxDictionary + kLookahead + kBatch;
constexpr uint32_t kOutChunk = 2048;

// Positions are indexed by a hash of the three bytes that start there; the chains link each
// position to the previous one with the same hash. A 2-byte match, which only counts when it
// is near, is looked for in the bytes just before instead.
constexpr uint32_t kHashBits = 11;
constexpr uint32_t kHashSize = 1u << kHashBits;
// The chains hold positions plus 1, so that 0 ends a chain and lies below every position: the
// walk then needs one bound check, and a slide moves every link down by one saturating step.
constexpr uint16_t kNoPosition = 0;
// The last position (plus 1) of each hash of the pair that starts there, for the 2-byte
// matches.
constexpr uint32_t kPairHashBits = 9;
constexpr uint32_t kPairHashSize = 1u << kPairHashBits;
static_assert(kBufferSize < 0xFFFF);

struct ImplodeState {
    CodecReadCallback read;
    CodecWriteCallback write;
    void* param;
    uint32_t dictBits;
    uint32_t dictSize;
    bool ascii;
    bool inputEnded;
    uint64_t acc;      // pending output bits, first bit lowest
    uint32_t accBits;
    uint32_t outLen;   // whole bytes in out
    uint32_t end;      // bytes of input in buf
    uint32_t pos;      // next byte to encode
    uint32_t indexed;  // positions below this are in the hash chains
    uint16_t head[kHashSize];
    uint8_t count[kHashSize];  // chain sizes (up to 255, halved at each slide), to find rare ones
    uint16_t lastPair[kPairHashSize];
    uint16_t prev[kBufferSize + 1];  // by position plus 1
    uint8_t buf[kBufferSize + 4];  // word reads may pass the data's end
    uint8_t out[kOutChunk];
};

static_assert(sizeof(ImplodeState) + alignof(ImplodeState) - 1 <= kImplodeWorkAreaSize,
              "the implode state must fit the caller's work area");

template <class T>
T* StateIn(char* workArea) {
    auto address = reinterpret_cast<uintptr_t>(workArea);
    address = (address + alignof(T) - 1) & ~uintptr_t{alignof(T) - 1};
    return new (reinterpret_cast<void*>(address)) T;
}

struct Match {
    uint32_t length;  // 0 when there is none
    uint32_t distance;
};

// ---- output ----

void FlushChunk(ImplodeState& s) {
    unsigned int size = s.outLen;
    s.write(reinterpret_cast<char*>(s.out), &size, s.param);
    s.outLen = 0;
}

inline void PutBits(ImplodeState& s, uint32_t value, uint32_t count) {
    s.acc |= uint64_t{value} << s.accBits;
    s.accBits += count;
    if (s.accBits < 32) return;
    if (s.outLen + 4 <= kOutChunk) {
        // Four whole bytes at once (little-endian by construction).
        const uint64_t acc = s.acc;
        for (int i = 0; i < 4; ++i) s.out[s.outLen + i] = static_cast<uint8_t>(acc >> (8 * i));
        s.outLen += 4;
        s.acc = acc >> 32;
        s.accBits -= 32;
        if (s.outLen == kOutChunk) FlushChunk(s);
        return;
    }
    while (s.accBits >= 8) {
        s.out[s.outLen++] = static_cast<uint8_t>(s.acc);
        s.acc >>= 8;
        s.accBits -= 8;
        if (s.outLen == kOutChunk) FlushChunk(s);
    }
}

inline void EmitLiteral(ImplodeState& s, uint8_t byte) {
    if (s.ascii) {
        PutBits(s, uint32_t{kAsciiCodes[byte]} << 1, kAsciiCodeBits[byte] + 1u);
    } else {
        PutBits(s, uint32_t{byte} << 1, 9);
    }
}

inline void EmitRepetition(ImplodeState& s, const Match& m) {
    const LengthField& field = kLengthFields[m.length];
    PutBits(s, field.value, field.bits);
    const uint32_t lowBits = m.length == 2 ? 2 : s.dictBits;
    const uint32_t d = m.distance - 1;
    const uint32_t sym = d >> lowBits;
    PutBits(s, kDistanceCodes[sym] | ((d & ((1u << lowBits) - 1)) << kDistanceCodeBits[sym]),
            kDistanceCodeBits[sym] + lowBits);
}

// ---- input and the match search ----

// The first bytes at p in the top of a word, as many as `bytes` (the rest are zero). Reads
// four bytes: buf has room behind its data.
template <int bytes>
inline uint32_t Leading(const uint8_t* p) {
    uint32_t word;
    std::memcpy(&word, p, 4);
    if constexpr (std::endian::native == std::endian::little) {
        return word << (32 - 8 * bytes);
    } else {
        return word >> (32 - 8 * bytes) << (32 - 8 * bytes);
    }
}

inline uint32_t TripleHash(const uint8_t* p) {
    return (Leading<3>(p) * 0x9E3779B1u) >> (32 - kHashBits);
}

inline uint32_t PairHash(const uint8_t* p) {
    return (Leading<2>(p) * 0x9E3779B1u) >> (32 - kPairHashBits);
}

// Adds every position below target to the chains (each needs the two bytes after it).
inline void IndexUpTo(ImplodeState& s, uint32_t target) {
    if (s.end < 3) return;
    const uint32_t stop = std::min(target, s.end - 2);
    uint32_t i = s.indexed;
    for (; i < stop; ++i) {
        const uint32_t h = TripleHash(s.buf + i);
        s.prev[i + 1] = s.head[h];
        s.head[h] = static_cast<uint16_t>(i + 1);
        s.count[h] = static_cast<uint8_t>(s.count[h] + (s.count[h] != UINT8_MAX));
        s.lastPair[PairHash(s.buf + i)] = static_cast<uint16_t>(i + 1);
    }
    if (i > s.indexed) s.indexed = i;
}

inline uint32_t CommonLength(const uint8_t* a, const uint8_t* b, uint32_t limit) {
    uint32_t n = 0;
    while (n + 8 <= limit) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little) {
                return n + static_cast<uint32_t>(std::countr_zero(x ^ y)) / 8;
            } else {
                return n + static_cast<uint32_t>(std::countl_zero(x ^ y)) / 8;
            }
        }
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

// The distance back to the nearest earlier start of the pair at p within kFarTwoByte, 0 when
// there is none. The last start of any pair with the same hash is that one, or else a later
// start of another pair; then the bytes before it are searched, eight candidates at a time (a
// lane of z is zero where both bytes match).
uint32_t NearPairDistance(const ImplodeState& s, uint32_t p) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    const uint8_t* const buf = s.buf;
    const uint32_t lowest = p > kFarTwoByte ? p - kFarTwoByte : 0;
    uint32_t c = p;  // candidates from c on have been looked at
    const uint32_t last = s.lastPair[PairHash(buf + p)];  // plus 1
    if (last <= lowest) return 0;
    if (last <= p) {  // a start not before p (none so far) would tell nothing: search all
        if (buf[last - 1] == buf[p] && buf[last] == buf[p + 1]) return p + 1 - last;
        c = last - 1;
    }
    const uint64_t first = buf[p] * kOnes;
    const uint64_t second = buf[p + 1] * kOnes;
    while (c >= lowest + 8) {
        uint64_t x, y;
        std::memcpy(&x, buf + c - 8, 8);
        std::memcpy(&y, buf + c - 7, 8);
        const uint64_t z = (x ^ first) | (y ^ second);
        if (((z - kOnes) & ~z & (kOnes << 7)) != 0) break;
        c -= 8;
    }
    while (c > lowest) {
        --c;
        if (buf[c] == buf[p] && buf[c + 1] == buf[p + 1]) return p - c;
    }
    return 0;
}

// The longest match for the bytes at p, longer than floor, among the positions inside the
// dictionary; the nearest one among equals. Candidates are walked nearest first, so a later
// one replaces the best only when it is strictly longer. The chains find the matches of 3
// bytes or more; a 2-byte match is only wanted when there is none of those.
//
// Every candidate that beats the best so far shares the best's byte triples, so once the best
// holds a triple rarer than the first one, the walk goes on along that triple's chain (each
// entry shifted back by the triple's offset) instead: far fewer candidates to look at on data
// with very common triples, such as the zeros of table records, and the same result.
Match FindMatch(ImplodeState& s, uint32_t p, uint32_t floor) {
    const uint32_t limit = std::min(kMaxMatch, s.end - p);
    if (limit < 2 || limit <= floor) return {0, 0};
    uint32_t best = std::max(floor, 2u);
    uint32_t bestDistance = 0;
    if (limit > best) {
        const uint8_t* const buf = s.buf;
        const uint16_t* const prev = s.prev;
        const uint8_t* const here = s.buf + p;
        const uint32_t oldest = p > s.dictSize ? p - s.dictSize : 0;
        uint32_t offset = 0;  // the chain walked is that of the triple at here + offset
        uint32_t chainSize = s.count[TripleHash(here)];
        uint32_t weighed = 1;  // triples at offsets below this have been weighed
        uint32_t entry = s.head[TripleHash(here)];
        uint32_t seenFrom = p;  // candidates at or after this one have been looked at
        bool newChain = true;
        // The walk takes the entries in [low, low + span): older ones lie outside the
        // dictionary, and kNoPosition wraps far above.
        uint32_t low = 0, span = 0;
        uint16_t herePair;
        std::memcpy(&herePair, here, 2);
        for (;;) {
            // Moves to the chain of the rarest triple among the first best + 1 bytes.
            // Without branches: which triple is rarer is a coin toss to the processor.
            uint32_t rarest = offset;
            for (uint32_t o = weighed; o + 2 <= best; ++o) {
                const uint32_t size = s.count[TripleHash(here + o)];
                const bool rarer = size < chainSize;
                rarest = rarer ? o : rarest;
                chainSize = rarer ? size : chainSize;
            }
            weighed = std::max(weighed, best - 1);
            if (rarest != offset) {
                IndexUpTo(s, p + rarest);  // candidates just before p show there
                offset = rarest;
                entry = s.head[TripleHash(here + offset)];
                newChain = true;
            }
            if (newChain) {
                // A chain begins with the entries already looked at, or not before p.
                newChain = false;
                while (entry > seenFrom + offset) entry = prev[entry];
                low = oldest + offset + 1;
                span = seenFrom - oldest;
            }
            // On to the next candidate that beats the best at its last byte and shares the
            // first pair (the chains are of hashes), both in one test.
            const uint32_t hereKey = uint32_t{herePair} | uint32_t{here[best]} << 16;
            uint32_t c = 0;  // the candidate plus 1, 0 for none
            while (entry - low < span) {
                const uint32_t candidate = entry - offset;
                entry = prev[entry];
                const uint8_t* there = buf + candidate - 1;
                uint16_t therePair;
                std::memcpy(&therePair, there, 2);
                if ((uint32_t{therePair} | uint32_t{there[best]} << 16) == hereKey) {
                    c = candidate;
                    break;
                }
            }
            if (c == 0) break;
            const uint32_t length = CommonLength(buf + c - 1, here, limit);
            if (length <= best) continue;
            best = length;
            bestDistance = p + 1 - c;
            seenFrom = c - 1;
            if (best == limit) break;
        }
    }
    if (bestDistance != 0) return {best, bestDistance};
    if (floor >= 2) return {0, 0};
    const uint32_t near = NearPairDistance(s, p);
    return near == 0 ? Match{0, 0} : Match{2, near};
}

// Reads one batch behind the data already held; returns how many bytes came.
uint32_t ReadBatch(ImplodeState& s) {
    uint32_t got = 0;
    while (got < kBatch && !s.inputEnded) {
        unsigned int want = kBatch - got;
        unsigned int n = s.read(reinterpret_cast<char*>(s.buf + s.end + got), &want, s.param);
        if (n == 0) {
            s.inputEnded = true;
            break;
        }
        got += std::min<uint32_t>(n, kBatch - got);
    }
    s.end += got;
    return got;
}

// Drops what lies beyond the dictionary behind the next byte.
void Slide(ImplodeState& s) {
    const uint32_t from = s.pos > s.dictSize ? s.pos - s.dictSize : 0;
    if (from == 0) return;
    std::memmove(s.buf, s.buf + from, s.end - from);
    s.end -= from;
    s.pos -= from;
    // The chains move down with the bytes (links to positions that left end them) instead of
    // being built again; the sizes are halved, which keeps them weighted to recent data.
    const auto shift = static_cast<uint16_t>(from);
    auto shifted = [shift](uint16_t link) { return static_cast<uint16_t>(link - std::min(link, shift)); };
    for (uint16_t& h : s.head) h = shifted(h);
    for (uint16_t& h : s.lastPair) h = shifted(h);
    const uint32_t indexed = s.indexed > from ? s.indexed - from : 0;
    std::memmove(s.prev + 1, s.prev + 1 + from, indexed * sizeof s.prev[0]);
    for (uint32_t i = 1; i <= indexed; ++i) s.prev[i] = shifted(s.prev[i]);
    s.indexed = indexed;
    for (uint8_t& c : s.count) c = static_cast<uint8_t>(c >> 1);
}

void EncodeUpTo(ImplodeState& s, uint32_t limit) {
    Match pending{0, 0};
    bool havePending = false;
    while (s.pos < limit) {
        Match m;
        if (havePending) {
            m = pending;
            havePending = false;
        } else {
            IndexUpTo(s, s.pos);
            m = FindMatch(s, s.pos, 0);
        }
        if (m.length >= 2 && m.length < kLazyLongest && s.pos + 1 < s.end) {
            IndexUpTo(s, s.pos + 1);
            // Only a longer match there can change the choice.
            const Match next = FindMatch(s, s.pos + 1, m.length);
            if (next.length >= m.length + 2 ||
                (next.length == m.length + 1 && m.distance >= kLazyFar)) {
                EmitLiteral(s, s.buf[s.pos]);
                ++s.pos;
                // The search at the next byte saw the same chains; reuse it.
                pending = next;
                havePending = true;
                continue;
            }
        }
        if (m.length >= 2) {
            EmitRepetition(s, m);
            s.pos += m.length;
        } else {
            EmitLiteral(s, s.buf[s.pos]);
            ++s.pos;
        }
    }
}

}  // namespace

unsigned int Implode(CodecReadCallback read, CodecWriteCallback write, char* workArea,
                     void* param, unsigned int* type, unsigned int* dictionarySize) {
    uint32_t dictBits;
    switch (*dictionarySize) {
        case 1024: dictBits = 4; break;
        case 2048: dictBits = 5; break;
        case 4096: dictBits = 6; break;
        default: return kImplodeBadDictionary;
    }
    if (*type != kLiteralsBinary && *type != kLiteralsAscii) return kImplodeBadType;

    ImplodeState& s = *StateIn<ImplodeState>(workArea);
    s.read = read;
    s.write = write;
    s.param = param;
    s.dictBits = dictBits;
    s.dictSize = *dictionarySize;
    s.ascii = *type == kLiteralsAscii;
    s.inputEnded = false;
    s.acc = 0;
    s.accBits = 0;
    s.out[0] = static_cast<uint8_t>(*type);
    s.out[1] = static_cast<uint8_t>(dictBits);
    s.outLen = 2;
    s.end = 0;
    s.pos = 0;
    s.indexed = 0;
    std::fill(std::begin(s.head), std::end(s.head), kNoPosition);
    std::fill(std::begin(s.count), std::end(s.count), 0);
    std::fill(std::begin(s.lastPair), std::end(s.lastPair), kNoPosition);
    std::fill(std::end(s.buf) - 4, std::end(s.buf), 0);

    for (;;) {
        ReadBatch(s);
        if (s.inputEnded) {
            EncodeUpTo(s, s.end);
            break;
        }
        EncodeUpTo(s, s.end - kLookahead);
        Slide(s);
    }

    const LengthField& endCode = kLengthFields[kEndLength];
    PutBits(s, endCode.value, endCode.bits);
    while (s.accBits >= 8) {
        s.out[s.outLen++] = static_cast<uint8_t>(s.acc);
        s.acc >>= 8;
        s.accBits -= 8;
        if (s.outLen == kOutChunk) FlushChunk(s);
    }
    if (s.accBits > 0) s.out[s.outLen++] = static_cast<uint8_t>(s.acc);
    if (s.outLen > 0) FlushChunk(s);
    return kImplodeDone;
}
