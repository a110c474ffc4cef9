#include "core/pack/hpak.h"

#include <algorithm>
#include <cstring>
#include <memory>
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

// Tells a sink that keeps the records how many the table holds and how many bytes their names
// take at most (each with its terminating zero), once the table's size has vouched for the count.
template <class Sink>
void ReserveIn(Sink& sink, uint32_t records, size_t nameBytes) {
  if constexpr (requires { sink.Reserve(records, nameBytes); }) sink.Reserve(records, nameBytes);
}

// Offers a sink the inflated table before the walk: a sink that keeps the names can keep them where
// they are, in the table's own buffer.
template <class Sink>
void AdoptIn(Sink& sink, std::unique_ptr<uint8_t[]>& table, size_t length) {
  if constexpr (requires { sink.Adopt(table, length); }) sink.Adopt(table, length);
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
  // Not zeroed first: the inflater writes what is read.
  auto table = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(unpacked) + 8);
  uint32_t length = unpacked + 8;
  if (inflater.Uncompress(table.get(), &length, stream, packed) != CInflater::kOk) return false;
  // Each entry takes at least its terminating zero and the 17 bytes of fields.
  if (static_cast<uint64_t>(h.count) * (hpak::kRecordFieldsSize + 1) > length) return false;
  uint8_t* bytes = table.get();
  AdoptIn(sink, table, length);
  ReserveIn(sink, h.count, length - static_cast<size_t>(h.count) * hpak::kRecordFieldsSize);
  LEReader in(bytes, length);
  for (uint32_t i = 0; i < h.count; ++i) {
    size_t nameLength = 0;
    const char* name = TakeName(in, bytes, nameLength);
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
  // A name takes at most its field and a zero.
  ReserveIn(sink, h.count, tableSize - static_cast<size_t>(h.count) * (3 + hpak::kRecordFieldsSize));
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
  m_records = RecordStore{};
  m_order.clear();
  m_order.shrink_to_fit();
  m_buckets.clear();
  m_buckets.shrink_to_fit();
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
  m_scratch.assign(m_records.largestAligned, 0);
  m_entryCount = static_cast<uint32_t>(m_order.size());
  return true;
}

namespace {

void StoreFields(char* at, const CHPakEntry& e) {
  auto* p = reinterpret_cast<uint8_t*>(at);
  StoreLE32(p, static_cast<uint32_t>(e.m_compressedSize));
  StoreLE32(p + 4, static_cast<uint32_t>(e.m_alignedSize));
  StoreLE32(p + 8, static_cast<uint32_t>(e.m_realSize));
  p[12] = e.m_flags;
  StoreLE32(p + 13, static_cast<uint32_t>(e.m_offset));
}

// Keeps the readable records and indexes them in table order: names lower-cased where they lie in
// an adopted table buffer, or copied with their fields into a buffer reserved once for the most
// the table can need. Records that the file cannot back are left out, so they never match a name.
struct RecordSink {
  CHPak::RecordStore& records;
  CHPak::OrderTable& order;
  uint32_t fileSize;

  void operator()(std::string_view name, const CHPakEntry& e) const {
    if (!IsReadable(e, fileSize)) return;
    const size_t length = std::min(name.size(), CResName::kMaxLength);
    char* kept = nullptr;
    if (records.inPlace) {
      // The name lies in the adopted buffer with its fields behind its zero; a name cut short gets
      // its zero and its fields written behind the part kept.
      kept = const_cast<char*>(name.data());
      if (length < name.size()) {
        kept[length] = '\0';
        StoreFields(kept + length + 1, e);
      }
    } else {
      if (records.used + length + 1 + hpak::kRecordFieldsSize > records.capacity) return;  // reserved too little
      kept = records.bytes.get() + records.used;
      records.used += length + 1 + hpak::kRecordFieldsSize;
      kept[length] = '\0';
      StoreFields(kept + length + 1, e);
    }
    const uint32_t hash = CResName::LowerAndHash(name.data(), length, kept);
    records.nameBytes += length + 1;
    records.largestAligned = std::max(records.largestAligned, static_cast<uint32_t>(e.m_alignedSize));
    order.push_back(static_cast<uint64_t>(hash) << 32 | static_cast<uint64_t>(kept - records.bytes.get()));
  }
  void Reserve(uint32_t count, size_t nameBytes) const {
    order.reserve(count);
    if (!records.inPlace) {
      // No kept name is longer than a key.
      nameBytes = std::min(nameBytes, static_cast<size_t>(count) * (CResName::kMaxLength + 1));
      records.capacity = nameBytes + static_cast<size_t>(count) * hpak::kRecordFieldsSize;
      records.bytes = std::make_unique_for_overwrite<char[]>(records.capacity);
    }
  }
  void Adopt(std::unique_ptr<uint8_t[]>& table, size_t length) const {
    records.bytes.reset(reinterpret_cast<char*>(table.release()));
    records.capacity = length;
    records.inPlace = true;
  }
};

}  // namespace

bool CHPak::ReadTableV1() {
  HeaderInfo h{m_version, m_entryCount, m_tablePosition};
  return ParseTableV1(m_file, h, m_tableSize, RecordSink{m_records, m_order, m_file->GetSize()});
}

bool CHPak::ReadTableV2() {
  HeaderInfo h{m_version, m_entryCount, m_tablePosition};
  return ParseTableV2(m_file, h, m_inflater, m_tableSize, RecordSink{m_records, m_order, m_file->GetSize()});
}

namespace {

// Sorts (hash, offset) keys by their hash, equal hashes in the order they came: three counting
// passes of eleven bits each over the hash.
void RadixSortByHash(CHPak::OrderTable& keys) {
  std::vector<uint64_t> spare(keys.size());
  uint64_t* from = keys.data();
  uint64_t* to = spare.data();
  const size_t count = keys.size();
  for (uint32_t shift = 32; shift < 64; shift += 11) {
    uint32_t counts[2048] = {};
    for (size_t i = 0; i < count; ++i) ++counts[(from[i] >> shift) & 2047];
    uint32_t total = 0;
    for (uint32_t& c : counts) {
      const uint32_t n = c;
      c = total;
      total += n;
    }
    for (size_t i = 0; i < count; ++i) to[counts[(from[i] >> shift) & 2047]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys.data()) std::copy(from, from + count, keys.data());
}

}  // namespace

void CHPak::SortEntries() {
  const size_t count = m_order.size();
  // Small (hash, offset) keys sort fast and the records stay where they are; only names of equal
  // hashes are compared.
  RadixSortByHash(m_order);
  const char* bytes = m_records.bytes.get();
  for (size_t first = 0; first < count;) {
    size_t last = first + 1;
    while (last < count && (m_order[last] >> 32) == (m_order[first] >> 32)) ++last;
    if (last - first > 1) {
      std::sort(m_order.begin() + static_cast<std::ptrdiff_t>(first),
                m_order.begin() + static_cast<std::ptrdiff_t>(last), [bytes](uint64_t a, uint64_t b) {
                  const int order = std::strcmp(bytes + static_cast<uint32_t>(a), bytes + static_cast<uint32_t>(b));
                  return order != 0 ? order < 0 : a < b;
                });
    }
    first = last;
  }
  // The top bits of a hash narrow the binary search to a few keys at once.
  m_buckets.assign(kBucketCount + 1, 0);
  size_t i = 0;
  for (uint32_t bucket = 0; bucket <= kBucketCount; ++bucket) {
    while (i < count && (m_order[i] >> (64 - kBucketBits)) < bucket) ++i;
    m_buckets[bucket] = static_cast<uint32_t>(i);
  }
}

size_t CHPak::TableBytes() const {
  return m_order.capacity() * sizeof(uint64_t) + m_buckets.capacity() * sizeof(uint32_t) +
         (m_records.capacity - m_records.nameBytes);
}

CHPakEntry CHPak::EntryAt(uint32_t offset, size_t nameLength, uint32_t hash) const {
  const char* name = m_records.bytes.get() + offset;
  const auto* f = reinterpret_cast<const uint8_t*>(name + nameLength + 1);
  CHPakEntry e;
  e.m_compressedSize = static_cast<int32_t>(LoadLE32(f));
  e.m_alignedSize = static_cast<int32_t>(LoadLE32(f + 4));
  e.m_realSize = static_cast<int32_t>(LoadLE32(f + 8));
  e.m_flags = f[12];
  e.m_offset = static_cast<int32_t>(LoadLE32(f + 13));
  e.m_nameHash = hash;
  e.m_name = name;
  return e;
}

std::vector<CHPakEntry> CHPak::GetEntries() const {
  std::vector<CHPakEntry> entries;
  entries.reserve(m_order.size());
  for (uint64_t key : m_order) {
    const uint32_t offset = static_cast<uint32_t>(key);
    entries.push_back(EntryAt(offset, std::strlen(m_records.bytes.get() + offset), static_cast<uint32_t>(key >> 32)));
  }
  return entries;
}

bool CHPak::FindEntry(const CResName& key, CHPakEntry* out) const {
  if (m_order.empty()) return false;
  const uint32_t hash = key.Hash();
  const uint32_t bucket = hash >> (32 - kBucketBits);
  auto first = std::lower_bound(m_order.begin() + m_buckets[bucket], m_order.begin() + m_buckets[bucket + 1],
                                static_cast<uint64_t>(hash) << 32);
  for (auto it = first; it != m_order.end() && static_cast<uint32_t>(*it >> 32) == hash; ++it) {
    const uint32_t offset = static_cast<uint32_t>(*it);
    const int order = std::strcmp(m_records.bytes.get() + offset, key.c_str());
    if (order > 0) break;
    if (order == 0) {
      if (out) *out = EntryAt(offset, std::strlen(key.c_str()), hash);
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
    cipher.SetKey(MakePackEntryKey(entry.m_name).data());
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
