// The checksum of the equipment table that a scenario was saved with, stored in the head record
// so that opening it with another equipment database is noticed.
#pragma once
#include <cstdint>

// Records 0..2,010 are covered, words 2..17 of each (the name and country words are text slots
// that differ between runs).
constexpr int ChecksumRecordCount = 2011;

uint32_t Crc32Byte(uint32_t reg, uint8_t byte);
uint32_t Crc32Word(uint32_t reg, uint32_t word);
// The register after the covered words, with no final inversion: the complement of the
// standard CRC-32 of the covered bytes.
uint32_t EquipmentChecksum();
