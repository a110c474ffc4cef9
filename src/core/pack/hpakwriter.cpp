#include "core/pack/hpakwriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstddef>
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
  m_keys.insert(KeyOf(name));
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
  m_keys.insert(KeyOf(name));
  m_entries.push_back(std::move(e));
}

std::string CHPakWriter::KeyOf(const std::string& name) {
  std::string key(name.c_str(), strnlen(name.c_str(), CResName::kMaxLength));
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

bool CHPakWriter::HasName(const std::string& name) const { return m_keys.count(KeyOf(name)) != 0; }

uint8_t CHPakWriter::RecordFlags(const Entry& e) const {
  if (e.raw || !hpak::IsVersionOne(m_version)) return e.flags;
  return e.flags & hpak::kFlagCompressed;
}

bool CHPakWriter::EmitStoredBytes(const Entry& e, const Append& append, std::vector<uint8_t>& scratch) const {
  if (e.raw) return append(e.payload.data(), e.payload.size());
  const uint8_t scramble = hpak::IsVersionOne(m_version)
                               ? hpak::ScrambleFlagByExtension(e.name.c_str())
                               : e.flags & (hpak::kFlagScrambled | hpak::kFlagHeaderScrambled);
  const size_t padding = static_cast<size_t>(e.alignedSize) - e.payload.size();
  if (!scramble) {
    static constexpr uint8_t kZeros[hpak::kBlockSize] = {};
    return append(e.payload.data(), e.payload.size()) && append(kZeros, padding);
  }
  scratch.assign(e.payload.begin(), e.payload.end());
  scratch.resize(static_cast<size_t>(e.alignedSize), 0);
  std::vector<uint8_t> stored(scratch.size());
  CPackCipher cipher = KeyedCipher(e.name);
  const uint32_t length = static_cast<uint32_t>(scratch.size());
  if (scramble & hpak::kFlagScrambled) {
    ScramblePackEntry(cipher, scratch.data(), length, stored.data(),
                      PackDigitCount(static_cast<uint32_t>(e.compressedSize)));
  } else {
    uint32_t written = 0;
    DescramblePackEntryHeader(cipher, scratch.data(), length, stored.data(), &written);
  }
  return append(stored.data(), stored.size());
}

// Header, stored entries, table: the table is made first, since the header names its position.
bool CHPakWriter::Emit(const Append& append) const {
  std::vector<uint8_t> table;
  size_t nameBytes = 0;
  for (const Entry& e : m_entries) nameBytes += e.name.size();
  table.reserve(nameBytes + m_entries.size() * (hpak::kRecordFieldsSize + 1));
  LEWriter tableWriter(table);
  uint64_t offset = 0;
  for (const Entry& e : m_entries) {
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
    tableWriter.U8(RecordFlags(e));
    tableWriter.U32(static_cast<uint32_t>(offset));
    offset += e.raw ? e.payload.size() : static_cast<size_t>(e.alignedSize);
  }
  std::vector<uint8_t> header(hpak::kHeaderSize, 0);
  std::memcpy(header.data(), hpak::kMagic.data(), hpak::kMagic.size());
  const uint32_t count = static_cast<uint32_t>(m_entries.size());
  const uint32_t seed = 0x51ED0000u ^ (count * 2654435761u);
  StoreLE32(header.data() + hpak::kTableOffsetAt, static_cast<uint32_t>(offset));
  StoreLE32(header.data() + hpak::kSeedAt, seed);
  const uint32_t countField = count + seed + hpak::kCountBias + static_cast<uint32_t>(m_countAdjustment);
  StoreLE32(header.data() + hpak::kCountFieldAt, countField);
  StoreLE32(header.data() + hpak::kVersionAt, m_version);
  if (!append(header.data(), header.size())) return false;
  std::vector<uint8_t> scratch;
  for (const Entry& e : m_entries) {
    if (!EmitStoredBytes(e, append, scratch)) return false;
  }
  if (hpak::IsVersionOne(m_version)) return append(table.data(), table.size());
  std::vector<uint8_t> packed;
  CompressZlib(table.data(), table.size(), packed, m_level);
  uint8_t sizes[8];
  StoreLE32(sizes, static_cast<uint32_t>(packed.size()));
  StoreLE32(sizes + 4, static_cast<uint32_t>(table.size()));
  return append(sizes, sizeof sizes) && append(packed.data(), packed.size());
}

std::vector<uint8_t> CHPakWriter::Build() const {
  std::vector<uint8_t> out;
  Emit([&out](const uint8_t* data, size_t size) {
    out.insert(out.end(), data, data + size);
    return true;
  });
  return out;
}

bool CHPakWriter::Write(const std::string& path) const {
  // Streamed to the file: an archive of many entries is never held in memory a second time.
  plat::AtomicFileWriter file(path);
  return Emit([&file](const uint8_t* data, size_t size) { return file.Append(data, size); }) && file.Commit();
}
