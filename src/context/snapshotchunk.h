#pragma once
// The replay snapshot chunks' framing: a chunk is a run of tagged records (core/taggedrecord.h)
// between an opening record and a closing record of the opening tag + 1, both of length 0. The
// writer builds one; the walk applies one read from a replay file, which may come from anyone: no
// record is read past its chunk, no value past its member.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "context/itemlist.h"
#include "context/partymemberrecord.h"
#include "data/itemrecord.h"

class SnapshotWriter {
 public:
  explicit SnapshotWriter(uint16_t openTag);
  // One record of the tag with the bytes (AppendTaggedRecord's bytes, written in place).
  void Record(uint16_t tag, const void* data, size_t length);
  void Text(uint16_t tag, const std::string& text) { Record(tag, text.data(), text.size()); }
  void Bytes(uint16_t tag, const std::vector<uint8_t>& bytes) { Record(tag, bytes.data(), bytes.size()); }
  // Appends the closing record and hands the chunk over.
  std::vector<uint8_t> Finish();

 private:
  std::vector<uint8_t> m_bytes;
  uint16_t m_openTag;
};

// Walks a chunk: -1, having called nothing, when it is empty or does not open with openTag;
// otherwise store(tag, data) for each record after the opening one until the closing tag (or
// alsoEnds, when not 0) or the end of the data, and the position where the walk stopped. A record
// whose header or data would run past the chunk ends the walk unread.
int32_t WalkSnapshotChunk(std::span<const uint8_t> chunk, uint16_t openTag, uint16_t alsoEnds,
                          const std::function<void(uint16_t tag, std::span<const uint8_t> data)>& store);

// The first bytes of a member from a record: at most its width, the rest kept.
void StoreSnapshotBytes(void* member, size_t width, std::span<const uint8_t> data);
// A text through a zero-filled buffer of that size (its last byte kept for the terminator): the
// characters up to the first NUL.
std::string SnapshotBufferText(std::span<const uint8_t> data, size_t bufferBytes);

// Element forms nested in list records: the party member record (251 ... 252).
std::vector<uint8_t> SerializePartyMemberRecord(const CPartyMemberRecord& record);
// Reads one element form into record; the bytes it used (0 when the data does not open with 251).
size_t ParsePartyMemberRecord(CPartyMemberRecord& record, std::span<const uint8_t> data);

// The concatenated element forms of a list, in list order.
std::vector<uint8_t> SerializePartyList(const std::vector<CPartyMemberRecord>& list);
std::vector<uint8_t> SerializeItemList(const CItemList& list);
std::vector<uint8_t> SerializeItemArray(const CItemRecord (&slots)[10]);
// Appends every element of a list record's data to the list (not emptied first). An element that
// uses no bytes or runs past the data ends the record.
void ParsePartyListRecord(std::vector<CPartyMemberRecord>& list, std::span<const uint8_t> data);
void ParseItemListRecord(CItemList& list, std::span<const uint8_t> data);
// Fills slots 0 to 9 in order with the item forms of the data; later slots keep their contents.
void ParseItemArrayRecord(CItemRecord (&slots)[10], std::span<const uint8_t> data);

// What chunk 12 carries of the entry queue and its two windows: the social windows give it from
// their own file (the context sees neither). Without it the chunk holds only its frame.
class IEntryQueueSnapshot {
 public:
  // The stand-by window's two numbers, which come before its text.
  struct Pending {
    int32_t first = 0;
    int32_t second = 0;
  };
  virtual ~IEntryQueueSnapshot() = default;
  virtual void WriteSnapshot(SnapshotWriter& writer) = 0;
  virtual void ApplyRecord(uint16_t tag, std::span<const uint8_t> data, Pending& pending) = 0;
};
// Sets the entry-queue side (the caller keeps ownership); null forgets it.
void SetEntryQueueSnapshot(IEntryQueueSnapshot* entryQueue);
