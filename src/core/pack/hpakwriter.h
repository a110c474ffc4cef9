#pragma once
// Writes pack archives in the format the reader takes (hpakformat.h): the pack tool and the test
// fixtures build their archives with it. The client itself never writes one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

// Deflates into a zlib stream; false when the compressor cannot be made.
bool CompressZlib(const uint8_t* data, size_t size, std::vector<uint8_t>& out, int level = 6);

class CHPakWriter {
 public:
  explicit CHPakWriter(uint32_t version = 0x0200) : m_version(version) {}

  // 0x02xx writes a compressed table; 0x0100 to 0x01ff the old uncompressed tables (0x0100 with
  // nibble-swapped names, the others with enciphered names). Any other value is written with a
  // version-2 table, which readers refuse.
  void SetVersion(uint32_t version) { m_version = version; }
  uint32_t GetVersion() const { return m_version; }
  void SetCompressionLevel(int level) { m_level = level; }

  // Adds data under a name (CP949, '\' separators). Flag 1 compresses; flags 2 and 4 scramble the
  // whole entry or its leading blocks in a version-2 archive. Version-1 archives keep only flag 1:
  // their readers choose the scrambling by the name's extension, and so does the writer.
  bool AddEntry(const std::string& name, const uint8_t* data, size_t size, uint8_t flags);
  // Adds a record whose fields and stored bytes are taken as given (fixtures of damaged archives).
  void AddRawEntry(const std::string& name, std::vector<uint8_t> stored, int32_t compressedSize,
                   int32_t alignedSize, int32_t realSize, uint8_t flags);
  // Added to the count field, so that the header's count disagrees with the table.
  void SetCountAdjustment(int32_t delta) { m_countAdjustment = delta; }

  size_t GetEntryCount() const { return m_entries.size(); }
  // True when a name equal to this one but for the case of ASCII letters was added (names compared
  // as the reader keys them: cut to their longest length).
  bool HasName(const std::string& name) const;

  std::vector<uint8_t> Build() const;
  // Writes the archive to a UTF-8 disk path.
  bool Write(const std::string& path) const;

 private:
  struct Entry {
    std::string name;
    std::vector<uint8_t> payload;  // compressed or plain bytes, before padding and scrambling
    int32_t compressedSize = 0;
    int32_t alignedSize = 0;
    int32_t realSize = 0;
    uint8_t flags = 0;
    bool raw = false;
  };
  using Append = std::function<bool(const uint8_t* data, size_t size)>;
  // Hands the archive's bytes to append in file order; false when append failed.
  bool Emit(const Append& append) const;
  // The entry's stored bytes: padded, scrambled as its flags (or, in version 1, its name) say.
  bool EmitStoredBytes(const Entry& e, const Append& append, std::vector<uint8_t>& scratch) const;
  // The flags its record stores.
  uint8_t RecordFlags(const Entry& e) const;
  // A name as the reader's table keys it: lower-cased in its ASCII letters, cut to its longest length.
  static std::string KeyOf(const std::string& name);

  uint32_t m_version;
  int m_level = 6;
  int32_t m_countAdjustment = 0;
  std::vector<Entry> m_entries;
  // The keys of every added name, so that checking a name costs the same at any archive size.
  std::unordered_set<std::string> m_keys;
};
