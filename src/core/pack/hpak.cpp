#include "core/pack/hpak.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/file/memmapfile.h"
#include "core/lebytes.h"
#include "core/pack/hpakformat.h"
#include "core/pack/packcipher.h"

namespace {

constexpr uint32_t kBucketBits = 14;
constexpr uint32_t kBucketCount = 1u << kBucketBits;

struct HeaderInfo {
  uint32_t version = 0;
  uint32_t count = 0;
  uint32_t tablePosition = 0;
};

bool ReadHeaderInfo(CMemFile* file, HeaderInfo& info) {
  const uint8_t* header = file ? file->Read(0, hpak::kHeaderSize) : nullptr;
  if (!header || std::memcmp(header, hpak::kMagic.data(), hpak::kMagic.size()) != 0) return false;
  uint32_t tableOffset = LoadLE32(header + hpak::kTableOffsetAt);
  uint32_t seed = LoadLE32(header + hpak::kSeedAt);
  uint32_t countField = LoadLE32(header + hpak::kCountFieldAt);
  info.version = LoadLE32(header + hpak::kVersionAt);
  info.count = countField - seed - hpak::kCountBias;
  uint64_t position = static_cast<uint64_t>(tableOffset) + hpak::kHeaderSize;
  if (position > file->GetSize()) return false;
  info.tablePosition = static_cast<uint32_t>(position);
  return true;
}

// Whether the stored bytes lie inside the file and the sizes agree with each other, so that a read
// never leaves the file and an allocation never exceeds what the stored bytes can give.
bool IsReadable(const CHPakEntry& e, uint32_t fileSize) {
  if (e.m_alignedSize < 0 || e.m_compressedSize < 0 || e.m_realSize < 0) return false;
  uint64_t start = static_cast<uint64_t>(static_cast<uint32_t>(e.m_offset)) + hpak::kHeaderSize;
  if (start + static_cast<uint32_t>(e.m_alignedSize) > fileSize) return false;
  bool scrambled = (e.m_flags & (hpak::kFlagScrambled | hpak::kFlagHeaderScrambled)) != 0;
  if (!scrambled && e.m_compressedSize > e.m_alignedSize) return false;
  uint64_t source = static_cast<uint32_t>(scrambled ? e.m_alignedSize : e.m_compressedSize);
  uint64_t limit = (e.m_flags & hpak::kFlagCompressed) ? source * hpak::kMaxInflateRatio : source;
  return static_cast<uint64_t>(e.m_realSize) <= limit;
}

// The 17 bytes after a version-2 name.
bool ReadFields(LEReader& in, CHPakEntry& e) {
  return in.I32(e.m_compressedSize) && in.I32(e.m_alignedSize) && in.I32(e.m_realSize) && in.U8(e.m_flags) &&
         in.I32(e.m_offset);
}

// A zero-terminated name at the reader's position (its length without the zero), or null.
const char* TakeName(LEReader& in, const uint8_t* base, size_t& length) {
  const uint8_t* start = base + in.Position();
  const void* zero = in.Remaining() ? std::memchr(start, 0, in.Remaining()) : nullptr;
  if (!zero) return nullptr;
  length = static_cast<size_t>(static_cast<const uint8_t*>(zero) - start);
  in.Take(length + 1);
  return reinterpret_cast<const char*>(start);
}

// Calls sink(name, entry fields) for each record of a version-2 table.
template <class Sink>
bool ParseTableV2(CMemFile* file, const HeaderInfo& h, CInflater& inflater, uint32_t& tableSize, Sink&& sink) {
  const uint8_t* sizes = file->Read(h.tablePosition, 8);
  if (!sizes) return false;
  uint32_t packed = LoadLE32(sizes);
  uint32_t unpacked = LoadLE32(sizes + 4);
  if (static_cast<uint64_t>(unpacked) > static_cast<uint64_t>(packed) * hpak::kMaxInflateRatio) return false;
  // Nor more than the archive's entries can need: a few megabytes of table could otherwise ask for
  // gigabytes.
  if (static_cast<uint64_t>(unpacked) > static_cast<uint64_t>(h.count) * hpak::kMaxTableRecordSize) return false;
  if (static_cast<uint64_t>(h.tablePosition) + 8 + packed > file->GetSize()) return false;
  tableSize = packed + 8;
  const uint8_t* stream = file->Read(h.tablePosition + 8, packed);
  if (!stream) return false;
  std::vector<uint8_t> table(static_cast<size_t>(unpacked) + 8);
  uint32_t length = unpacked + 8;
  if (inflater.Uncompress(table.data(), &length, stream, packed) != CInflater::kOk) return false;
  // Each entry takes at least its terminating zero and the 17 bytes of fields.
  if (static_cast<uint64_t>(h.count) * (hpak::kRecordFieldsSize + 1) > length) return false;
  LEReader in(table.data(), length);
  for (uint32_t i = 0; i < h.count; ++i) {
    size_t nameLength = 0;
    const char* name = TakeName(in, table.data(), nameLength);
    CHPakEntry e;
    if (!name || !ReadFields(in, e)) return false;
    sink(std::string_view(name, nameLength), e);
  }
  return true;
}

// Calls sink(name, entry fields) for each record of a version-1 table.
template <class Sink>
bool ParseTableV1(CMemFile* file, const HeaderInfo& h, uint32_t& tableSize, Sink&& sink) {
  tableSize = file->GetSize() - h.tablePosition;
  const uint8_t* bytes = file->Read(h.tablePosition, tableSize);
  if (!bytes) return false;
  if (static_cast<uint64_t>(h.count) * (4 + hpak::kRecordFieldsSize) > tableSize) return false;
  LEReader in(bytes, tableSize);
  std::vector<uint8_t> field;
  for (uint32_t i = 0; i < h.count; ++i) {
    if (h.version > 0x0103) return false;
    int32_t fieldLength = 0;
    if (!in.I32(fieldLength) || fieldLength < 0) return false;
    const uint8_t* raw = in.Take(static_cast<uint32_t>(fieldLength));
    if (!raw) return false;
    if (h.version == 0x0100) {
      field.assign(raw, raw + fieldLength);
      for (uint8_t& b : field) b = hpak::SwapNibbles(b);
    } else {
      if (fieldLength < static_cast<int32_t>(hpak::kNameFieldLead + hpak::kNameFieldTail)) return false;
      uint32_t length = static_cast<uint32_t>(fieldLength) - hpak::kNameFieldLead - hpak::kNameFieldTail;
      std::vector<uint8_t> swapped(raw + hpak::kNameFieldLead, raw + hpak::kNameFieldLead + length);
      for (uint8_t& b : swapped) b = hpak::SwapNibbles(b);
      // The key text changes nothing (every round key is zero); it is built per record as the
      // format always did.
      uint8_t key[8] = {hpak::kKeyFirst, static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8),
                        static_cast<uint8_t>(i >> 16), static_cast<uint8_t>(h.version),
                        static_cast<uint8_t>(h.version >> 8), 0, hpak::kKeyLast};
      CPackCipher cipher;
      cipher.SetKey(key);
      // Every whole block is deciphered; a final partial block stays as it is.
      field = swapped;
      for (uint32_t b = 0; b + hpak::kBlockSize <= length; b += hpak::kBlockSize) {
        cipher.DecipherBlock(1, swapped.data() + b, field.data() + b);
      }
    }
    size_t nameLength = std::find(field.begin(), field.end(), uint8_t{0}) - field.begin();
    uint32_t a = 0, b = 0, c = 0;
    CHPakEntry e;
    if (!in.U32(a) || !in.U32(b) || !in.U32(c) || !in.U8(e.m_flags) || !in.I32(e.m_offset)) return false;
    e.m_realSize = static_cast<int32_t>(c);
    e.m_compressedSize = static_cast<int32_t>(a - c - hpak::kSizeBiasA);
    e.m_alignedSize = static_cast<int32_t>(b - hpak::kSizeBiasB);
    std::string name(reinterpret_cast<const char*>(field.data()), nameLength);
    e.m_flags |= hpak::ScrambleFlagByExtension(name.c_str());
    sink(std::string_view(name), e);
  }
  return true;
}

template <class Sink>
bool ParseTable(CMemFile* file, const HeaderInfo& h, CInflater& inflater, uint32_t& tableSize, Sink&& sink) {
  if (hpak::IsVersionOne(h.version)) return ParseTableV1(file, h, tableSize, sink);
  if (hpak::IsVersionTwo(h.version)) return ParseTableV2(file, h, inflater, tableSize, sink);
  return false;
}

}  // namespace

CHPak::~CHPak() = default;

void CHPak::Clear() {
  m_version = 0;
  m_entryCount = 0;
  m_tablePosition = 0;
  m_tableSize = 0;
  m_entries.clear();
  m_entries.shrink_to_fit();
  m_hashes.clear();
  m_hashes.shrink_to_fit();
  m_hashBuckets.clear();
  m_hashBuckets.shrink_to_fit();
  m_scratch.clear();
  m_scratch.shrink_to_fit();
  m_file = nullptr;
}

bool CHPak::ReadHeader(CMemFile* file) {
  Clear();
  HeaderInfo h;
  if (!ReadHeaderInfo(file, h)) return false;
  m_file = file;
  m_version = h.version;
  m_entryCount = h.count;
  m_tablePosition = h.tablePosition;
  bool ok = hpak::IsVersionOne(h.version) ? ReadTableV1() : hpak::IsVersionTwo(h.version) ? ReadTableV2() : false;
  if (!ok) {
    Clear();
    return false;
  }
  SortEntries();
  size_t largest = 0;
  for (const CHPakEntry& e : m_entries) largest = std::max(largest, static_cast<size_t>(e.m_alignedSize));
  m_scratch.assign(largest, 0);
  m_entryCount = static_cast<uint32_t>(m_entries.size());
  return true;
}

namespace {

// Collects the readable records into a table; records that the file cannot back are left out, so
// they never match a name.
struct EntrySink {
  CHPak::EntryTable& entries;
  uint32_t fileSize;
  void operator()(std::string_view name, CHPakEntry& e) const {
    if (!IsReadable(e, fileSize)) return;
    e.m_name.Set(std::string(name).c_str());
    entries.push_back(e);
  }
};

}  // namespace

bool CHPak::ReadTableV1() {
  HeaderInfo h{m_version, m_entryCount, m_tablePosition};
  return ParseTableV1(m_file, h, m_tableSize, EntrySink{m_entries, m_file->GetSize()});
}

bool CHPak::ReadTableV2() {
  HeaderInfo h{m_version, m_entryCount, m_tablePosition};
  return ParseTableV2(m_file, h, m_inflater, m_tableSize, EntrySink{m_entries, m_file->GetSize()});
}

void CHPak::SortEntries() {
  std::sort(m_entries.begin(), m_entries.end(),
            [](const CHPakEntry& a, const CHPakEntry& b) { return a.m_name < b.m_name; });
  m_hashes.resize(m_entries.size());
  for (size_t i = 0; i < m_entries.size(); ++i) m_hashes[i] = m_entries[i].m_name.Hash();
  // The top bits of a hash narrow the binary search to a few entries at once.
  m_hashBuckets.assign(kBucketCount + 1, 0);
  size_t i = 0;
  for (uint32_t bucket = 0; bucket <= kBucketCount; ++bucket) {
    while (i < m_hashes.size() && (m_hashes[i] >> (32 - kBucketBits)) < bucket) ++i;
    m_hashBuckets[bucket] = static_cast<uint32_t>(i);
  }
}

bool CHPak::FindEntry(const CResName& key, CHPakEntry* out) const {
  if (m_hashes.empty()) return false;
  uint32_t bucket = key.Hash() >> (32 - kBucketBits);
  auto first = std::lower_bound(m_hashes.begin() + m_hashBuckets[bucket], m_hashes.begin() + m_hashBuckets[bucket + 1],
                                key.Hash());
  for (size_t i = static_cast<size_t>(first - m_hashes.begin()); i < m_hashes.size() && m_hashes[i] == key.Hash();
       ++i) {
    int order = std::strcmp(m_entries[i].m_name.c_str(), key.c_str());
    if (order > 0) break;
    if (order == 0) {
      if (out) *out = m_entries[i];
      return true;
    }
  }
  return false;
}

bool CHPak::ReadEntry(const CHPakEntry& entry, uint8_t* destination) {
  std::lock_guard<std::mutex> lock(m_lock);
  if (!m_file || !destination || !IsReadable(entry, m_file->GetSize())) return false;
  const uint32_t aligned = static_cast<uint32_t>(entry.m_alignedSize);
  const uint32_t real = static_cast<uint32_t>(entry.m_realSize);
  const uint8_t* stored = m_file->Read(static_cast<uint32_t>(entry.m_offset) + hpak::kHeaderSize, aligned);
  if (!stored) return false;
  const uint8_t* source = stored;
  uint32_t length = static_cast<uint32_t>(entry.m_compressedSize);
  if (entry.m_flags & (hpak::kFlagScrambled | hpak::kFlagHeaderScrambled)) {
    if (aligned > m_scratch.size()) return false;
    CPackCipher cipher;
    cipher.SetKey(MakePackEntryKey(entry.m_name.c_str()).data());
    uint32_t written = 0;
    if (entry.m_flags & hpak::kFlagScrambled) {
      DescramblePackEntry(cipher, stored, aligned, m_scratch.data(), &written,
                          PackDigitCount(static_cast<uint32_t>(entry.m_compressedSize)));
    } else {
      DescramblePackEntryHeader(cipher, stored, aligned, m_scratch.data(), &written);
    }
    source = m_scratch.data();
    length = aligned;
  }
  if (entry.m_flags & hpak::kFlagCompressed) {
    uint32_t produced = real;
    return m_inflater.Uncompress(destination, &produced, source, length) == CInflater::kOk && produced == real;
  }
  if (real > 0) std::memcpy(destination, source, real);
  return true;
}

bool CHPak::ListTable(CMemFile* file, std::vector<HPakRecord>& records) {
  records.clear();
  HeaderInfo h;
  if (!ReadHeaderInfo(file, h)) return false;
  CInflater inflater;
  uint32_t tableSize = 0;
  const uint32_t fileSize = file->GetSize();
  bool ok = ParseTable(file, h, inflater, tableSize, [&](std::string_view name, const CHPakEntry& e) {
    HPakRecord r;
    r.name = std::string(name);
    r.alignedSize = e.m_alignedSize;
    r.compressedSize = e.m_compressedSize;
    r.realSize = e.m_realSize;
    r.offset = e.m_offset;
    r.flags = e.m_flags;
    r.readable = IsReadable(e, fileSize);
    records.push_back(std::move(r));
  });
  if (!ok) records.clear();
  return ok;
}
