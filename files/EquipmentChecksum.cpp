// The equipment checksum: a CRC-32 register (reflected polynomial 0xEDB88320) over the values
// and flags of the equipment records.
#include "files/EquipmentChecksum.h"

#include <array>

#include "state/EquipmentTable.h"

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // One step per bit, lowest first; the polynomial goes in when the bit shifted out is 1.
        // For n = 128, seven plain shifts leave 1 and the eighth gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();
static_assert(kCrcTable[1] == 0x77073096u && kCrcTable[255] == 0x2D02EF8Du);

}  // namespace

// The register's low byte and the new byte pick the entry; the other 24 bits move down.
uint32_t Crc32Byte(uint32_t reg, uint8_t byte) { return kCrcTable[(reg ^ byte) & 0xFF] ^ (reg >> 8); }

uint32_t Crc32Word(uint32_t reg, uint32_t word) {
    // Low byte first whatever the machine's byte order: 0x11223344 goes in as 44, 33, 22, 11.
    for (int i = 0; i < 4; ++i, word >>= 8) reg = Crc32Byte(reg, static_cast<uint8_t>(word & 0xFF));
    return reg;
}

uint32_t EquipmentChecksum() {
    static_assert(ChecksumRecordCount <= EquipmentCount);
    // Starting from all ones lets leading zero words count; from 0 they would leave the register
    // at 0.
    uint32_t reg = 0xFFFFFFFFu;
    for (int i = 0; i < ChecksumRecordCount; ++i) {
        const EquipmentRecord& e = EquipmentTable[i];
        // The order is part of the result: moving a word changes the checksum, and stored values
        // would no longer match. The casts keep the bits, so -1 enters as 0xFFFFFFFF.
        const uint32_t words[16] = {static_cast<uint32_t>(e.EQUIP1), static_cast<uint32_t>(e.EQUIP2), e.Flags1, e.Flags2,
                                    static_cast<uint32_t>(e.AT), static_cast<uint32_t>(e.AP), static_cast<uint32_t>(e.AA),
                                    static_cast<uint32_t>(e.DF), static_cast<uint32_t>(e.ARTY_RNG),
                                    static_cast<uint32_t>(e.EARLY_RNG), static_cast<uint32_t>(e.SAM_RNG),
                                    static_cast<uint32_t>(e.NUKE), static_cast<uint32_t>(e.VOL),
                                    static_cast<uint32_t>(e.WEIGHT), static_cast<uint32_t>(e.SHELL_W),
                                    static_cast<uint32_t>(e.ARMOR)};
        for (uint32_t w : words) reg = Crc32Word(reg, w);
    }
    return reg;
}
