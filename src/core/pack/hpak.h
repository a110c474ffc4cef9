#pragma once
// One pack archive (".hvf"): its header and table, the search by name and the entry reads.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/pack/inflater.h"
#include "core/pack/resname.h"
#include "platform/largepages.h"

class CMemFile;

struct CHPakEntry {
  int32_t m_alignedSize = 0;     // bytes stored at the offset
  int32_t m_compressedSize = 0;  // bytes of the zlib stream (of the data, when not compressed)
  int32_t m_realSize = 0;        // bytes of the entry's data
  int32_t m_offset = 0;          // from the end of the header
  uint8_t m_flags = 0;           // hpak::kFlag...
  CResName m_name;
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
  using EntryTable = std::vector<CHPakEntry, plat::LargeTableAllocator<CHPakEntry>>;
  const EntryTable& GetEntries() const { return m_entries; }

 private:
  bool ReadTableV1();
  bool ReadTableV2();
  void SortEntries();
  void Clear();

  uint32_t m_version = 0;
  uint32_t m_entryCount = 0;
  uint32_t m_tablePosition = 0;  // absolute
  uint32_t m_tableSize = 0;
  EntryTable m_entries;               // sorted by name
  using HashTable = std::vector<uint32_t, plat::LargeTableAllocator<uint32_t>>;
  HashTable m_hashes;       // the entries' hashes, searched before any name is compared
  HashTable m_hashBuckets;  // first index whose hash has at least these top bits
  std::vector<uint8_t> m_scratch;     // descrambled bytes, as large as the largest aligned size
  CMemFile* m_file = nullptr;         // owned by the file system's list
  std::mutex m_lock;                  // entry reads share the view and the scratch buffer
  CInflater m_inflater;
};
