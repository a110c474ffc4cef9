#pragma once
// Packet id -> how a packet of that id is framed (fixed length, or a variable length carried at
// offset 2 with a smallest allowed value) and whether the replay recorder keeps it. Fixed data,
// built with the process-wide objects before start-up.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One row of the built-in table: the ids first..last share one entry. The rows are kept in
// network/packetlengths.tsv; scripts/gen-packet-lengths.py writes them into packetlengthdata.cpp.
struct PacketLengthRow {
  uint16_t first;
  uint16_t last;
  int32_t length;  // -1 for a variable-length packet
  int32_t minimum;
  int32_t replayFlag;
};

extern const PacketLengthRow kPacketLengthRows[];
extern const size_t kPacketLengthRowCount;

class CPacketLengthTable {
 public:
  // Kinds of Lookup's result.
  static constexpr int kVariable = 0;
  static constexpr int kFixed = 1;
  static constexpr int kUnknown = -1;

  CPacketLengthTable();  // filled with the built-in rows

  // Inserts an entry; an id that has one keeps it.
  void Add(int id, int length, int minimum, int replayFlag);
  // {1, length} for a fixed-length id, {0, minimum} for a variable-length id, {-1, 4} otherwise.
  std::pair<int, int> Lookup(int id) const {
    const Entry* e = Find(id);
    if (!e) return {kUnknown, 4};
    if (e->length >= 0) return {kFixed, e->length};
    if (e->length == -1) return {kVariable, e->minimum};
    return {kUnknown, 4};
  }
  // The entry's replay flag; 0 for an id without entry.
  int GetReplayFlag(int id) const {
    const Entry* e = Find(id);
    return e ? e->replayFlag : 0;
  }
  size_t Count() const { return m_count; }

 private:
  struct Entry {
    int32_t length = 0;
    int32_t minimum = 0;
    int32_t replayFlag = 0;
    bool present = false;
  };
  void Fill();
  const Entry* Find(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= m_entries.size()) return nullptr;
    const Entry& e = m_entries[static_cast<size_t>(id)];
    return e.present ? &e : nullptr;
  }

  std::vector<Entry> m_entries;  // indexed by id
  size_t m_count = 0;
};

CPacketLengthTable* InstanceCPacketLengthTable();
