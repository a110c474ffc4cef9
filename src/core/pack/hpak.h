#pragma once
// One pack archive (".hvf"): its header and table, the search by name and the entry reads.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/pack/inflater.h"
#include "core/pack/resname.h"
#include "platform/largepages.h"

class CMemFile;

// One table entry. Its name lives in the archive's own records (lower-cased as CResName keeps it,
// cut to CResName::kMaxLength bytes); the pointer stays valid while the archive lives.
struct CHPakEntry {
  int32_t m_alignedSize = 0;     // bytes stored at the offset
  int32_t m_compressedSize = 0;  // bytes of the zlib stream (of the data, when not compressed)
  int32_t m_realSize = 0;        // bytes of the entry's data
  int32_t m_offset = 0;          // from the end of the header
  uint8_t m_flags = 0;           // hpak::kFlag...
  uint32_t m_nameHash = 5381;    // CResName's hash of the name
  const char* m_name = "";
};

// One table record with its name as stored (case kept): what the pack tool lists.
struct HPakRecord {
  std::string name;
  int32_t alignedSize = 0;
  int32_t compressedSize = 0;
  int32_t realSize = 0;
  int32_t offset = 0;
  uint8_t flags = 0;
  bool readable = false;  // sizes and range fit the file; unreadable records are left out of the table
};

class CHPak {
 public:
  CHPak() = default;
  virtual ~CHPak();
  CHPak(const CHPak&) = delete;
  CHPak& operator=(const CHPak&) = delete;

  // Reads and checks the header, then the table of its version; on failure the archive is empty.
  bool ReadHeader(CMemFile* file);
  bool FindEntry(const CResName& key, CHPakEntry* out) const;
  // Writes the entry's real-size bytes to destination. False when the stored bytes cannot be read
  // or do not inflate to exactly the real size.
  bool ReadEntry(const CHPakEntry& entry, uint8_t* destination);

  // The table of an archive as stored, in table order; false when ReadHeader would fail.
  static bool ListTable(CMemFile* file, std::vector<HPakRecord>& records);

  uint32_t GetVersion() const { return m_version; }
  uint32_t GetEntryCount() const { return m_entryCount; }
  uint32_t GetTablePosition() const { return m_tablePosition; }
  uint32_t GetTableSize() const { return m_tableSize; }
  // The readable entries in CResName order, made on demand (tools and tests).
  std::vector<CHPakEntry> GetEntries() const;
  // Memory the table holds beyond its names (search index, records' fields, the rest of their
  // buffer), and the bytes of its names with their zeros.
  size_t TableBytes() const;
  size_t NameBytes() const { return m_records.nameBytes; }

  // The readable records as kept: each name lower-cased with its zero, then its 17 bytes of fields
  // in the version-2 layout, so that a look-up finds name and fields together. A version-2 table is
  // kept where it was inflated; version-1 records are copied into a buffer of their own. The buffer
  // never moves once the records are indexed.
  struct RecordStore {
    std::unique_ptr<char[]> bytes;
    size_t capacity = 0;
    size_t used = 0;       // of a buffer of its own
    size_t nameBytes = 0;  // every name with its zero
    uint32_t largestAligned = 0;
    bool inPlace = false;
  };
  using OrderTable = std::vector<uint64_t, plat::LargeTableAllocator<uint64_t>>;

 private:
  bool ReadTableV1();
  bool ReadTableV2();
  // Puts the records in CResName order and builds the search index.
  void SortEntries();
  void Clear();
  // The entry of the record at that offset of the buffer, whose name has that length.
  CHPakEntry EntryAt(uint32_t offset, size_t nameLength, uint32_t hash) const;

  uint32_t m_version = 0;
  uint32_t m_entryCount = 0;
  uint32_t m_tablePosition = 0;  // absolute
  uint32_t m_tableSize = 0;
  RecordStore m_records;
  OrderTable m_order;  // hash << 32 | offset of the record, in CResName order
  using BucketTable = std::vector<uint32_t, plat::LargeTableAllocator<uint32_t>>;
  BucketTable m_buckets;           // first of m_order whose hash has at least these top bits
  std::vector<uint8_t> m_scratch;  // descrambled bytes, as large as the largest aligned size
  CMemFile* m_file = nullptr;      // owned by the file system's list
  std::mutex m_lock;               // entry reads share the view and the scratch buffer
  CInflater m_inflater;
};
