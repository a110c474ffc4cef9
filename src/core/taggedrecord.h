#pragma once
// Tagged records: {u16 tag, u32 payload length, payload}, little-endian, no padding. Window states
// and replay snapshot chunks are runs of them; a record of length 0 is a marker.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Makes out anew: the six header bytes and a copy of the length bytes of data (none when the
// length is 0). Returns out, which the caller appends to its own run.
std::vector<uint8_t>& MakeTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const void* data, uint32_t length);

// Appends one record to the end of out, written in place (the same bytes as MakeTaggedRecord).
void AppendTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const void* data, uint32_t length);
// A record holding one little-endian u32.
void AppendTaggedU32(std::vector<uint8_t>& out, uint16_t tag, uint32_t value);

// The same record made from the whole contents of source (element records nested in a chunk).
std::vector<uint8_t>& BuildTaggedRecord(std::vector<uint8_t>& out, uint16_t tag, const std::vector<uint8_t>& source);

// Reads the record at offset: its tag and its payload, and moves offset behind it. False, with
// offset unchanged, when fewer than six bytes remain or the stated length runs past the end: the
// bytes may come from a replay file of someone else.
bool NextTaggedRecord(std::span<const uint8_t> bytes, size_t& offset, uint16_t& tag, std::span<const uint8_t>& payload);
