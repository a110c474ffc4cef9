#include "core/pack/hpakwriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

#include "core/lebytes.h"
#include "core/pack/hpakformat.h"
#include "core/pack/packcipher.h"
#include "core/pack/resname.h"
#include "platform/files.h"

namespace {

uint32_t RoundUpToBlock(size_t size) {
  return static_cast<uint32_t>((size + hpak::kBlockSize - 1) / hpak::kBlockSize * hpak::kBlockSize);
}

CPackCipher KeyedCipher(const std::string& name) {
  CPackCipher cipher;
  cipher.SetKey(MakePackEntryKey(CResName(name).c_str()).data());
  return cipher;
}

// The name field of a version-1 record.
std::vector<uint8_t> NameField(const std::string& name, uint32_t version) {
  std::vector<uint8_t> plain(name.begin(), name.end());
  plain.push_back(0);
  std::vector<uint8_t> field;
  if (version == 0x0100) {
    for (uint8_t b : plain) field.push_back(hpak::SwapNibbles(b));
    return field;
  }
  plain.resize(RoundUpToBlock(plain.size()), 0);
  std::vector<uint8_t> ciphered(plain.size());
  CPackCipher cipher = KeyedCipher(name);
  for (size_t b = 0; b < plain.size(); b += hpak::kBlockSize) cipher.DecipherBlock(1, &plain[b], &ciphered[b]);
  field.assign(hpak::kNameFieldLead, 0x5A);
  for (uint8_t b : ciphered) field.push_back(hpak::SwapNibbles(b));
  field.insert(field.end(), hpak::kNameFieldTail, 0xA5);
  return field;
}

}  // namespace

bool CompressZlib(const uint8_t* data, size_t size, std::vector<uint8_t>& out, int level) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
  if (!compressor) return false;
  out.resize(libdeflate_zlib_compress_bound(compressor, size));
  uint8_t none = 0;
  size_t written = libdeflate_zlib_compress(compressor, size ? data : &none, size, out.data(), out.size());
  libdeflate_free_compressor(compressor);
  out.resize(written);
  return written > 0;
}

bool CHPakWriter::AddEntry(const std::string& name, const uint8_t* data, size_t size, uint8_t flags) {
  Entry e;
  e.name = name;
  e.flags = flags;
  e.realSize = static_cast<int32_t>(size);
  if (flags & hpak::kFlagCompressed) {
    if (!CompressZlib(data, size, e.payload, m_level)) return false;
  } else {
    e.payload.assign(data, data + size);
  }
  e.compressedSize = static_cast<int32_t>(e.payload.size());
  e.alignedSize = static_cast<int32_t>(RoundUpToBlock(e.payload.size()));
  m_entries.push_back(std::move(e));
  return true;
}

void CHPakWriter::AddRawEntry(const std::string& name, std::vector<uint8_t> stored, int32_t compressedSize,
                              int32_t alignedSize, int32_t realSize, uint8_t flags) {
  Entry e;
  e.name = name;
  e.payload = std::move(stored);
  e.compressedSize = compressedSize;
  e.alignedSize = alignedSize;
  e.realSize = realSize;
  e.flags = flags;
  e.raw = true;
  m_entries.push_back(std::move(e));
}

bool CHPakWriter::HasName(const std::string& name) const {
  CResName key(name.c_str());
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [&](const Entry& e) { return CResName(e.name.c_str()) == key; });
}

std::vector<uint8_t> CHPakWriter::StoredBytes(const Entry& e, uint8_t& flags) const {
  flags = e.flags;
  if (e.raw) return e.payload;
  std::vector<uint8_t> padded = e.payload;
  padded.resize(static_cast<size_t>(e.alignedSize), 0);
  uint8_t scramble = e.flags & (hpak::kFlagScrambled | hpak::kFlagHeaderScrambled);
  if (hpak::IsVersionOne(m_version)) {
    scramble = hpak::ScrambleFlagByExtension(e.name.c_str());
    flags = e.flags & hpak::kFlagCompressed;
  }
  if (!scramble) return padded;
  std::vector<uint8_t> stored(padded.size());
  CPackCipher cipher = KeyedCipher(e.name);
  uint32_t length = static_cast<uint32_t>(padded.size());
  if (scramble & hpak::kFlagScrambled) {
    ScramblePackEntry(cipher, padded.data(), length, stored.data(),
                      PackDigitCount(static_cast<uint32_t>(e.compressedSize)));
  } else {
    uint32_t written = 0;
    DescramblePackEntryHeader(cipher, padded.data(), length, stored.data(), &written);
  }
  return stored;
}

std::vector<uint8_t> CHPakWriter::Build() const {
  std::vector<uint8_t> out(hpak::kHeaderSize, 0);
  std::memcpy(out.data(), hpak::kMagic.data(), hpak::kMagic.size());
  std::vector<uint8_t> table;
  LEWriter tableWriter(table);
  for (const Entry& e : m_entries) {
    uint8_t flags = 0;
    std::vector<uint8_t> stored = StoredBytes(e, flags);
    uint32_t offset = static_cast<uint32_t>(out.size() - hpak::kHeaderSize);
    out.insert(out.end(), stored.begin(), stored.end());
    if (hpak::IsVersionOne(m_version)) {
      std::vector<uint8_t> field = NameField(e.name, m_version);
      tableWriter.U32(static_cast<uint32_t>(field.size()));
      tableWriter.Bytes(field.data(), field.size());
      uint32_t real = static_cast<uint32_t>(e.realSize);
      tableWriter.U32(static_cast<uint32_t>(e.compressedSize) + real + hpak::kSizeBiasA);
      tableWriter.U32(static_cast<uint32_t>(e.alignedSize) + hpak::kSizeBiasB);
      tableWriter.U32(real);
    } else {
      tableWriter.Bytes(e.name.data(), e.name.size());
      tableWriter.U8(0);
      tableWriter.U32(static_cast<uint32_t>(e.compressedSize));
      tableWriter.U32(static_cast<uint32_t>(e.alignedSize));
      tableWriter.U32(static_cast<uint32_t>(e.realSize));
    }
    tableWriter.U8(flags);
    tableWriter.U32(offset);
  }
  uint32_t tablePosition = static_cast<uint32_t>(out.size());
  if (hpak::IsVersionOne(m_version)) {
    out.insert(out.end(), table.begin(), table.end());
  } else {
    std::vector<uint8_t> packed;
    CompressZlib(table.data(), table.size(), packed, m_level);
    LEWriter outWriter(out);
    outWriter.U32(static_cast<uint32_t>(packed.size()));
    outWriter.U32(static_cast<uint32_t>(table.size()));
    outWriter.Bytes(packed.data(), packed.size());
  }
  uint32_t count = static_cast<uint32_t>(m_entries.size());
  uint32_t seed = 0x51ED0000u ^ (count * 2654435761u);
  StoreLE32(out.data() + hpak::kTableOffsetAt, tablePosition - hpak::kHeaderSize);
  StoreLE32(out.data() + hpak::kSeedAt, seed);
  const uint32_t countField = count + seed + hpak::kCountBias + static_cast<uint32_t>(m_countAdjustment);
  StoreLE32(out.data() + hpak::kCountFieldAt, countField);
  StoreLE32(out.data() + hpak::kVersionAt, m_version);
  return out;
}

bool CHPakWriter::Write(const std::string& path) const {
  std::vector<uint8_t> bytes = Build();
  return plat::WriteFileAtomically(path, bytes.data(), bytes.size());
}
