// The snapshot chunks' framing, the walk and the list codecs.
#include "context/snapshotchunk.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/lebytes.h"
#include "core/taggedrecord.h"

namespace {

constexpr uint16_t kPartyBegin = 251;
constexpr uint16_t kPartyEnd = 252;
constexpr uint16_t kPartyValid = 253;
constexpr uint16_t kPartyAccount = 254;
constexpr uint16_t kPartyChar = 255;
constexpr uint16_t kPartyName = 256;
constexpr uint16_t kPartyMap = 257;
constexpr uint16_t kPartyRole = 258;
constexpr uint16_t kPartyOffline = 259;
constexpr uint16_t kPartyColor = 260;
constexpr size_t kChunkPartyTextBuffer = 260;
constexpr size_t kHeaderBytes = 6;

void AppendRecord(std::vector<uint8_t>& out, uint16_t tag, const void* data, size_t length) {
  AppendTaggedRecord(out, tag, data, static_cast<uint32_t>(length));
}

template <class T>
void AppendValue(std::vector<uint8_t>& out, uint16_t tag, const T& value) {
  AppendRecord(out, tag, &value, sizeof(value));
}

}  // namespace

SnapshotWriter::SnapshotWriter(uint16_t openTag) : m_openTag(openTag) { AppendRecord(m_bytes, openTag, nullptr, 0); }

void SnapshotWriter::Record(uint16_t tag, const void* data, size_t length) { AppendRecord(m_bytes, tag, data, length); }

std::vector<uint8_t> SnapshotWriter::Finish() {
  AppendRecord(m_bytes, static_cast<uint16_t>(m_openTag + 1), nullptr, 0);
  return std::move(m_bytes);
}

int32_t WalkSnapshotChunk(std::span<const uint8_t> chunk, uint16_t openTag, uint16_t alsoEnds,
                          const std::function<void(uint16_t tag, std::span<const uint8_t> data)>& store) {
  if (chunk.size() < 2 || LoadLE16(chunk.data()) != openTag) return -1;
  const uint16_t closeTag = static_cast<uint16_t>(openTag + 1);
  size_t position = kHeaderBytes;
  while (position < chunk.size()) {
    if (chunk.size() - position < kHeaderBytes) break;
    const uint16_t tag = LoadLE16(chunk.data() + position);
    const uint32_t length = LoadLE32(chunk.data() + position + 2);
    if (tag == closeTag || (alsoEnds != 0 && tag == alsoEnds)) {
      position += kHeaderBytes;
      break;
    }
    if (length > chunk.size() - position - kHeaderBytes) break;
    position += kHeaderBytes;
    store(tag, chunk.subspan(position, length));
    position += length;
  }
  return static_cast<int32_t>(std::min(position, chunk.size()));
}

void StoreSnapshotBytes(void* member, size_t width, std::span<const uint8_t> data) {
  if (!data.empty()) std::memcpy(member, data.data(), std::min(width, data.size()));
}

std::string SnapshotBufferText(std::span<const uint8_t> data, size_t bufferBytes) {
  const size_t usable = std::min(data.size(), bufferBytes - 1);
  const auto* text = reinterpret_cast<const char*>(data.data());
  return std::string(text, usable ? strnlen(text, usable) : 0);
}

std::vector<uint8_t> SerializePartyMemberRecord(const CPartyMemberRecord& record) {
  std::vector<uint8_t> out;
  out.reserve(96 + record.m_name.size() + record.m_mapName.size());
  AppendRecord(out, kPartyBegin, nullptr, 0);
  AppendValue(out, kPartyValid, record.m_isValid);
  AppendValue(out, kPartyAccount, record.m_accountId);
  AppendValue(out, kPartyChar, record.m_charId);
  AppendValue(out, kPartyRole, record.m_role);
  AppendValue(out, kPartyOffline, record.m_isOffline);
  AppendValue(out, kPartyColor, record.m_listColor);
  AppendRecord(out, kPartyName, record.m_name.data(), record.m_name.size());
  AppendRecord(out, kPartyMap, record.m_mapName.data(), record.m_mapName.size());
  AppendRecord(out, kPartyEnd, nullptr, 0);
  return out;
}

size_t ParsePartyMemberRecord(CPartyMemberRecord& record, std::span<const uint8_t> data) {
  const int32_t used = WalkSnapshotChunk(data, kPartyBegin, 0, [&record](uint16_t tag, std::span<const uint8_t> value) {
    switch (tag) {
      case kPartyValid: StoreSnapshotBytes(&record.m_isValid, sizeof(record.m_isValid), value); break;
      case kPartyAccount: StoreSnapshotBytes(&record.m_accountId, sizeof(record.m_accountId), value); break;
      case kPartyChar: StoreSnapshotBytes(&record.m_charId, sizeof(record.m_charId), value); break;
      case kPartyRole: StoreSnapshotBytes(&record.m_role, sizeof(record.m_role), value); break;
      case kPartyOffline: StoreSnapshotBytes(&record.m_isOffline, sizeof(record.m_isOffline), value); break;
      case kPartyColor: StoreSnapshotBytes(&record.m_listColor, sizeof(record.m_listColor), value); break;
      case kPartyName: record.m_name = SnapshotBufferText(value, kChunkPartyTextBuffer); break;
      case kPartyMap: record.m_mapName = SnapshotBufferText(value, kChunkPartyTextBuffer); break;
      default: break;
    }
  });
  return used < 0 ? 0 : static_cast<size_t>(used);
}

std::vector<uint8_t> SerializePartyList(const std::vector<CPartyMemberRecord>& list) {
  std::vector<uint8_t> out;
  for (const CPartyMemberRecord& record : list) {
    const std::vector<uint8_t> form = SerializePartyMemberRecord(record);
    out.insert(out.end(), form.begin(), form.end());
  }
  return out;
}

std::vector<uint8_t> SerializeItemList(const CItemList& list) {
  std::vector<uint8_t> out;
  for (const CItemRecord& record : list) {
    const std::vector<uint8_t> form = record.ToTaggedRecords();
    out.insert(out.end(), form.begin(), form.end());
  }
  return out;
}

std::vector<uint8_t> SerializeItemArray(const CItemRecord (&slots)[10]) {
  std::vector<uint8_t> out;
  for (const CItemRecord& record : slots) {
    const std::vector<uint8_t> form = record.ToTaggedRecords();
    out.insert(out.end(), form.begin(), form.end());
  }
  return out;
}

// The list records are walked with an offset into the record's data: each element starts where
// the one before ended.
void ParsePartyListRecord(std::vector<CPartyMemberRecord>& list, std::span<const uint8_t> data) {
  size_t consumed = 0;
  while (consumed < data.size()) {
    CPartyMemberRecord record;
    record.m_isValid = 1;
    const size_t used = ParsePartyMemberRecord(record, data.subspan(consumed));
    if (used == 0) break;
    list.push_back(std::move(record));
    consumed += used;
  }
}

void ParseItemListRecord(CItemList& list, std::span<const uint8_t> data) {
  size_t consumed = 0;
  // Each element is read in place at the list's end; one that reads nothing is taken off again
  // and ends the list.
  auto readNext = [&](CItemRecord& record) {
    const int32_t used = record.FromTaggedRecords(data.subspan(consumed));
    if (used <= 0) return false;
    consumed += static_cast<size_t>(used);
    return true;
  };
  while (consumed < data.size() && list.AppendRead(readNext)) {
  }
}

void ParseItemArrayRecord(CItemRecord (&slots)[10], std::span<const uint8_t> data) {
  size_t consumed = 0;
  CItemRecord work;
  for (CItemRecord& slot : slots) {
    if (consumed >= data.size()) break;
    const int32_t used = work.FromTaggedRecords(data.subspan(consumed));
    if (used <= 0) break;
    slot.CopyFrom(work);
    consumed += static_cast<size_t>(used);
  }
}
