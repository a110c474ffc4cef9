#include "network/replaymgr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/diskpath.h"
#include "core/hooks/gamehooks.h"
#include "core/lebytes.h"
#include "core/shell/shellstate.h"
#include "core/syslib/singleton.h"
#include "network/packetlengthtable.h"
#include "platform/clock.h"

namespace {

// Session information tags, in the order written.
enum SessionTag : uint16_t {
  kTagBegin = 950,
  kTagEnd = 951,
  kTagMagicCopy = 960,
  kTagServiceType = 961,
  kTagServerType = 962,
  kTagSex = 963,
  kTagCharName = 964,
  kTagMapName = 965,
  kTagContextValue = 966,
  kTagCellX = 967,
  kTagCellY = 968,
  kTagDirection = 969,
  kTagPlayTime = 970,
  kTagRecordCount = 971,
  kTagEndOffset = 972,
  kTagOptions = 973,
};

// Packets the client keeps and records when a recording starts.
constexpr int kStoredPacketIds[] = {0x99B, 0x1D6};
// Packets built from the client context's lists at the start of a recording.
constexpr int kListPacketIds[] = {271, 565, 669};
constexpr uint16_t kChatIds[] = {0x8D, 0x8E, 0x97, 0x109, 0x17F, 0x2DC};

bool IsChatId(uint16_t id) { return std::find(std::begin(kChatIds), std::end(kChatIds), id) != std::end(kChatIds); }

void CopyText(char* field, size_t fieldSize, const char* text) {
  std::memset(field, 0, fieldSize);
  std::memcpy(field, text, strnlen(text, fieldSize - 1));
}

// Copies at most the field's size of the record's bytes over the field's little-endian bytes.
void CopyIntField(int32_t& field, const uint8_t* data, size_t length) {
  uint8_t bytes[4];
  StoreLE32(bytes, static_cast<uint32_t>(field));
  std::memcpy(bytes, data, std::min<size_t>(length, 4));
  field = static_cast<int32_t>(LoadLE32(bytes));
}
void CopyIntField(uint32_t& field, const uint8_t* data, size_t length) {
  int32_t value = static_cast<int32_t>(field);
  CopyIntField(value, data, length);
  field = static_cast<uint32_t>(value);
}

struct SpeedRow {
  float speed;
  int index;
  float interval;
  float delayFactor;
};
constexpr SpeedRow kSpeeds[] = {
    {0.25f, 1, 4.0f, 1.4f},     {0.5f, 2, 2.0f, 1.2f},  {1.0f, 3, 1.0f, 1.0f},  {2.0f, 4, 0.5f, 0.8f},
    {4.0f, 5, 0.25f, 0.6f},     {8.0f, 6, 0.125f, 0.4f}, {16.0f, 7, 0.0625f, 0.2f},
};
constexpr SpeedRow kOtherSpeed = {0.0f, 0, 1.0f, 1.0f};

const SpeedRow& SpeedRowOf(float speed) {
  for (const SpeedRow& row : kSpeeds) {
    if (row.speed == speed) return row;
  }
  return kOtherSpeed;
}

}  // namespace

CReplayMgr::CReplayMgr() {
  for (int id : kStoredPacketIds) m_lastPackets.push_back({id, {}});
  std::fill(std::begin(m_header.options), std::end(m_header.options), 1);
  m_lastClockTime = timeGetTime();
}

CReplayMgr::~CReplayMgr() { CloseFile(); }

bool CReplayMgr::SetKind(int kind) {
  if (kind == 4) m_mode = kIdle;
  else if (kind == 5) m_mode = kPaused;
  else if (kind >= 1 && kind <= 8) m_mode = kind;
  else m_mode = kIdle;
  if (kind >= 1 && kind <= 3) ShellState.ReplayPlaybackActive = false;
  else if (kind >= 6 && kind <= 8) ShellState.ReplayPlaybackActive = true;
  m_deliverToEnd = false;
  return true;
}

void CReplayMgr::ClearDirectory() {
  for (ReplayDirectoryEntry& e : m_directory) e = ReplayDirectoryEntry{};
}

void CReplayMgr::ClearHeader() {
  ReplayHeaderFields cleared;
  std::memcpy(cleared.options, m_header.options, sizeof(cleared.options));
  m_header = cleared;
  m_records = 0;
  m_fileMode = kFileNone;
  // A stream still open here is closed, not leaked (a recording is not finished by this).
  m_file.reset();
  m_fileSize = 0;
  m_fileOffset = 0;
  m_counter.reset();
}

bool CReplayMgr::OpenFile(const char* path, int fileMode) {
  if (!path) return false;
  CloseFile();
  ClearDirectory();
  m_fileMode = fileMode;
  m_rewriteRequests = 0;
  if (fileMode == kFileWrite) {
    m_file.reset(std::fopen(DiskPathOf(path).c_str(), "wb"));
    if (!m_file) return false;
    m_fileOffset = net::kReplayDataOffset;
    return true;
  }
  if (fileMode != kFileRead) return false;
  m_diskPath = DiskPathOf(path);
  m_file.reset(std::fopen(m_diskPath.c_str(), "rb"));
  if (!m_file) return false;
  m_fileSize = 0;
  if (std::fseek(m_file.get(), 0, SEEK_END) == 0) {
    long size = std::ftell(m_file.get());
    if (size > 0) m_fileSize = static_cast<uint64_t>(size);
  }
  if (!ReadHead()) {
    m_file.reset();
    ClearHeader();
    ClearDirectory();
    return false;
  }
  return true;
}

bool CReplayMgr::ReadHead() {
  ReplayHeaderFields fresh;  // nothing of an earlier file may stay (the option bytes excepted)
  std::memcpy(fresh.options, m_header.options, sizeof(fresh.options));
  m_header = fresh;
  uint8_t block[net::kReplayHeaderSize];
  if (!ReadAt(net::kReplayHeaderOffset, block, sizeof(block))) return false;
  uint32_t magic = LoadLE32(block);
  if (magic != net::kReplayMagic && magic != net::kReplayMagicRunning) return false;
  m_header.magic = magic;
  m_header.date = LoadLE32(block + 4);
  m_header.time = LoadLE32(block + 8);

  for (int i = 0; i < net::kReplayDirectoryEntries; ++i) {
    uint8_t entry[net::kReplayDirectoryEntrySize];
    if (!ReadAt(net::kReplayDirectoryOffset + static_cast<uint32_t>(i) * net::kReplayDirectoryEntrySize, entry,
                sizeof(entry))) {
      break;
    }
    uint16_t slot = LoadLE16(entry);
    if (slot >= net::kReplayDirectoryEntries) break;
    m_directory[slot] = ReplayDirectoryEntry{slot, LoadLE32(entry + 2), LoadLE32(entry + 6)};
  }

  if (ParseSessionInfo(ReadChunk(2)) < 0) return false;
  if (m_header.magicCopy != m_header.magic) RecoverUnclosedRecording();
  return true;
}

void CReplayMgr::RecoverUnclosedRecording() {
  // The counts in the session information are those of the last rewrite, or of the start (no
  // records, no time) when the recording ended before its first: the records on disk tell more.
  const ReplayDirectoryEntry* stream = nullptr;
  for (const ReplayDirectoryEntry& e : m_directory) {
    if (e.slot == 1) stream = &e;
  }
  m_header.recordCount = 0;
  m_header.totalPlayTime = 0;
  m_counter.reset();
  if (!stream || stream->offset == 0 || stream->offset >= m_fileSize) return;
  if (m_fileSize - stream->offset > kCountHereBytes) {
    m_counter = std::make_unique<CReplayRecordCounter>(m_diskPath, stream->offset, m_fileSize);
    return;
  }
  const std::atomic<bool> never{false};
  const ReplayRecordTally tally = CountReplayRecords(m_diskPath, stream->offset, m_fileSize, never);
  m_header.recordCount = tally.count;
  m_header.totalPlayTime = tally.lastTime;
}

void CReplayMgr::TakeRecordCount() {
  if (!m_counter || !m_counter->Done()) return;
  const ReplayRecordTally tally = m_counter->Tally();
  m_header.recordCount = tally.count;
  m_header.totalPlayTime = tally.lastTime;
  m_counter.reset();
}

bool CReplayMgr::ReadAt(uint32_t offset, void* data, size_t count) {
  if (!m_file || m_fileMode != kFileRead) return false;
  if (static_cast<uint64_t>(offset) + count > m_fileSize) return false;
  if (std::fseek(m_file.get(), static_cast<long>(offset), SEEK_SET) != 0) return false;
  return count == 0 || std::fread(data, 1, count, m_file.get()) == count;
}

bool CReplayMgr::WriteAt(uint32_t offset, const void* data, size_t count) {
  if (!m_file || m_fileMode != kFileWrite) return false;
  if (std::fseek(m_file.get(), static_cast<long>(offset), SEEK_SET) != 0) return false;
  return count == 0 || std::fwrite(data, 1, count, m_file.get()) == count;
}

bool CReplayMgr::SetPlayerInfo(uint32_t date, uint32_t time, const char* charName, const char* mapName,
                               int32_t contextValue, int32_t cellX, int32_t cellY, int32_t direction,
                               int32_t serviceType, int32_t serverType, int32_t sex) {
  if (!charName || !mapName) return false;
  m_header.date = date;
  m_header.time = time;
  CopyText(m_header.charName, sizeof(m_header.charName), charName);
  CopyText(m_header.mapName, sizeof(m_header.mapName), mapName);
  m_header.contextValue = contextValue;
  m_header.cellX = cellX;
  m_header.cellY = cellY;
  m_header.direction = direction;
  m_header.serviceType = serviceType;
  m_header.serverType = serverType;
  m_header.sex = sex;
  m_header.magic = m_header.magicCopy = net::kReplayMagic;
  return true;
}

bool CReplayMgr::SetOptionBlock(const uint8_t* bytes, int count) {
  size_t n = static_cast<size_t>(std::clamp(count, 0, net::kReplayOptionBytes));
  std::memset(m_header.options, 0, n);
  if (bytes) std::memcpy(m_header.options, bytes, n);
  return true;
}

void CReplayMgr::StartTimer() {
  if (m_mode == kRecordingMapChange || m_mode == kPlayingMapChange) return;
  m_startFrameCount = m_frameCount;
  m_startTime = m_lastClockTime = timeGetTime();
}

void CReplayMgr::ResetCounters() {
  if (m_mode == kRecordingMapChange || m_mode == kPlayingMapChange) return;
  m_records = 0;
  m_frameCount = 0;
  m_playClock = 0;
  m_playClockFraction = 0;
}

void CReplayMgr::UpdateElapsed() { m_header.totalPlayTime = timeGetTime() - m_startTime; }

void CReplayMgr::CloseFile() {
  m_counter.reset();
  if (!m_file) return;
  if (m_fileMode == kFileWrite) WriteHeader(kHeaderEnd);
  m_file.reset();
  m_fileMode = kFileNone;
}

bool CReplayMgr::WriteDirectory() {
  uint8_t bytes[net::kReplayDirectoryEntries * net::kReplayDirectoryEntrySize];
  for (int i = 0; i < net::kReplayDirectoryEntries; ++i) {
    uint8_t* e = bytes + i * net::kReplayDirectoryEntrySize;
    StoreLE16(e, m_directory[i].slot);
    StoreLE32(e + 2, m_directory[i].length);
    StoreLE32(e + 6, m_directory[i].offset);
  }
  return WriteAt(net::kReplayDirectoryOffset, bytes, sizeof(bytes));
}

int CReplayMgr::WriteHeader(int kind) {
  m_header.recordCount = m_records;
  m_header.endOffset = m_fileOffset;
  m_header.magic = m_header.magicCopy = net::kReplayMagic;
  if (!m_file || m_fileMode != kFileWrite) return 0;
  bool ok;
  switch (kind) {
    case kHeaderStart: {
      m_directory[24] = ReplayDirectoryEntry{net::kReplayDirectoryEndSlot, 0, 0};
      // Not closed yet: should the recording end without CloseFile, the reader must not trust its
      // zero records and zero play time.
      m_header.magicCopy = net::kReplayMagicRunning;
      std::vector<uint8_t> info = BuildSessionInfo();
      ok = WriteChunk(2, info, kNewChunk);
      std::array<uint8_t, 100> banner = BuildReplayBanner();
      ok = ok && WriteAt(0, banner.data(), banner.size());
      uint8_t block[net::kReplayHeaderSize];
      StoreLE32(block, m_header.magic);
      StoreLE32(block + 4, m_header.date);
      StoreLE32(block + 8, m_header.time);
      ok = ok && WriteAt(net::kReplayHeaderOffset, block, sizeof(block));
      // The directory goes out now too: a recording cut short still opens.
      ok = ok && WriteDirectory();
      break;
    }
    case kHeaderPeriodic:
      if (++m_rewriteRequests < net::kReplayRewriteInterval) {
        // The frame's records go to the system at once: a client that is killed keeps them.
        std::fflush(m_file.get());
        return 1;
      }
      m_header.magic = m_header.magicCopy = net::kReplayMagicRunning;
      ok = WriteChunk(2, BuildSessionInfo(), kRewriteChunk) && WriteDirectory();
      if (ok) m_rewriteRequests = 0;
      break;
    case kHeaderEnd:
      ok = WriteChunk(2, BuildSessionInfo(), kRewriteChunk) && WriteDirectory();
      break;
    default:
      return 0;
  }
  std::fflush(m_file.get());
  return ok ? 1 : 0;
}

bool CReplayMgr::WriteChunk(int number, std::span<const uint8_t> bytes, int placement) {
  if (number < 1 || number > 24 || bytes.empty()) return false;
  if (bytes.size() > UINT32_MAX - m_fileOffset) return false;
  std::vector<uint8_t> scrambled(bytes.begin(), bytes.end());
  ScrambleChunk(scrambled.size(), scrambled.data());
  ReplayDirectoryEntry& entry = m_directory[number];
  const uint32_t length = static_cast<uint32_t>(scrambled.size());
  if (placement == kNewChunk) {
    if (!WriteAt(m_fileOffset, scrambled.data(), scrambled.size())) return false;
    entry = ReplayDirectoryEntry{static_cast<uint16_t>(number), length, m_fileOffset};
    m_fileOffset += length;
    return true;
  }
  // Rewriting in place must not spill into what follows the chunk.
  if (placement != kRewriteChunk || entry.slot != number || entry.offset == 0 || entry.length != length) return false;
  return WriteAt(entry.offset, scrambled.data(), scrambled.size());
}

std::vector<uint8_t> CReplayMgr::ReadChunk(int number) {
  if (number < 1 || number > 24) return {};
  const ReplayDirectoryEntry* entry = nullptr;
  if (m_directory[number].slot == number) {
    entry = &m_directory[number];
  } else {
    for (const ReplayDirectoryEntry& e : m_directory) {
      if (e.slot == number) entry = &e;
    }
  }
  if (!entry || entry->length == 0 || entry->offset == 0 || entry->length > net::kReplayMaxChunkSize) return {};
  if (static_cast<uint64_t>(entry->offset) + entry->length > m_fileSize) return {};
  std::vector<uint8_t> bytes(entry->length);
  if (!ReadAt(entry->offset, bytes.data(), bytes.size())) return {};
  ScrambleChunk(bytes.size(), bytes.data());
  return bytes;
}

bool CReplayMgr::ScrambleChunk(size_t count, uint8_t* buffer) const {
  if (!buffer || count == 0) return false;
  ScrambleReplayBytes(buffer, count, m_header.date, m_header.time);
  return true;
}

std::vector<uint8_t> CReplayMgr::BuildSessionInfo() const {
  std::vector<uint8_t> out;
  out.reserve(net::kReplaySessionInfoSize);
  LEWriter w(out);
  auto record = [&w](uint16_t tag, const void* data, uint32_t length) {
    w.U16(tag);
    w.U32(length);
    w.Bytes(data, length);
  };
  auto value = [&record](uint16_t tag, uint32_t v) {
    uint8_t bytes[4];
    StoreLE32(bytes, v);
    record(tag, bytes, 4);
  };
  record(kTagBegin, nullptr, 0);
  value(kTagServiceType, static_cast<uint32_t>(m_header.serviceType));
  value(kTagServerType, static_cast<uint32_t>(m_header.serverType));
  value(kTagSex, static_cast<uint32_t>(m_header.sex));
  record(kTagCharName, m_header.charName, sizeof(m_header.charName));
  record(kTagMapName, m_header.mapName, sizeof(m_header.mapName));
  value(kTagContextValue, static_cast<uint32_t>(m_header.contextValue));
  value(kTagCellX, static_cast<uint32_t>(m_header.cellX));
  value(kTagCellY, static_cast<uint32_t>(m_header.cellY));
  value(kTagDirection, static_cast<uint32_t>(m_header.direction));
  value(kTagPlayTime, m_header.totalPlayTime);
  value(kTagRecordCount, m_header.recordCount);
  value(kTagEndOffset, m_header.endOffset);
  record(kTagOptions, m_header.options, sizeof(m_header.options));
  value(kTagMagicCopy, m_header.magicCopy);
  record(kTagEnd, nullptr, 0);
  return out;
}

int CReplayMgr::ParseSessionInfo(const std::vector<uint8_t>& bytes) {
  LEReader r(bytes.data(), bytes.size());
  uint16_t tag = 0;
  uint32_t length = 0;
  if (!r.U16(tag) || tag != kTagBegin || !r.U32(length)) return -1;
  r.Take(std::min<size_t>(length, r.Remaining()));
  while (r.U16(tag) && r.U32(length)) {
    size_t available = std::min<size_t>(length, r.Remaining());
    const uint8_t* data = r.Take(available);
    if (tag == kTagEnd) return static_cast<int>(r.Position());
    switch (tag) {
      case kTagServiceType: CopyIntField(m_header.serviceType, data, available); break;
      case kTagServerType: CopyIntField(m_header.serverType, data, available); break;
      case kTagSex: CopyIntField(m_header.sex, data, available); break;
      case kTagContextValue: CopyIntField(m_header.contextValue, data, available); break;
      case kTagCellX: CopyIntField(m_header.cellX, data, available); break;
      case kTagCellY: CopyIntField(m_header.cellY, data, available); break;
      case kTagDirection: CopyIntField(m_header.direction, data, available); break;
      case kTagPlayTime: CopyIntField(m_header.totalPlayTime, data, available); break;
      case kTagRecordCount: CopyIntField(m_header.recordCount, data, available); break;
      case kTagEndOffset: CopyIntField(m_header.endOffset, data, available); break;
      case kTagMagicCopy: CopyIntField(m_header.magicCopy, data, available); break;
      case kTagCharName:
        std::memcpy(m_header.charName, data, std::min(available, sizeof(m_header.charName)));
        m_header.charName[sizeof(m_header.charName) - 1] = 0;
        break;
      case kTagMapName:
        std::memcpy(m_header.mapName, data, std::min(available, sizeof(m_header.mapName)));
        m_header.mapName[sizeof(m_header.mapName) - 1] = 0;
        break;
      case kTagOptions:
        std::memcpy(m_header.options, data, std::min(available, sizeof(m_header.options)));
        break;
      default:
        break;  // unknown tags are skipped by their length
    }
    if (available < length) break;  // the chunk ends inside this record
  }
  return static_cast<int>(bytes.size());  // ended with the chunk
}

bool CReplayMgr::BeginChunk() {
  if (m_records == 0) {
    m_directory[1] = ReplayDirectoryEntry{1, 0, m_fileOffset};
    if (m_file && m_fileMode == kFileWrite && WriteDirectory()) std::fflush(m_file.get());
  }
  return true;
}

bool CReplayMgr::RecordPacket(int length, const uint8_t* packet, char timeMode, uint32_t extraMs) {
  if (length < 2 || length > 0xFFFF || !packet) return false;
  const uint16_t id = LoadLE16(packet);
  if (id != kActionRecordId) {
    if (InstanceCPacketLengthTable()->GetReplayFlag(id) == 0) return false;
    if (IsChatId(id) && m_header.options[kChatOption] == 0) return false;
  }
  if (!m_file || m_fileMode != kFileWrite) return false;
  uint32_t frame = 0;
  uint32_t time = 0;
  if (timeMode == '+' || timeMode == '*') {
    frame = m_frameCount - m_startFrameCount;
    time = timeGetTime() - m_startTime + (timeMode == '+' ? extraMs : 0);
  }
  std::vector<uint8_t> record(net::kReplayRecordHeaderSize + static_cast<size_t>(length));
  StoreLE32(record.data(), frame);
  StoreLE32(record.data() + 4, time);
  StoreLE16(record.data() + 8, static_cast<uint16_t>(length));
  uint8_t* bytes = record.data() + net::kReplayRecordHeaderSize;
  std::memcpy(bytes, packet, static_cast<size_t>(length));
  ScrambleChunk(static_cast<size_t>(length), bytes);
  if (!WriteAt(m_fileOffset, record.data(), record.size())) return false;
  ++m_records;
  m_fileOffset += static_cast<uint32_t>(record.size());
  return true;
}

bool CReplayMgr::AppendRecord(const std::vector<uint8_t>& packet, char timeMode, uint32_t extraMs) {
  if (packet.size() > 0xFFFF) return false;
  return RecordPacket(static_cast<int>(packet.size()), packet.data(), timeMode, extraMs);
}

void CReplayMgr::StoreLastPacket(int id, int length, const uint8_t* packet) {
  if (length <= 0 || !packet) return;
  for (LastPacket& entry : m_lastPackets) {
    if (entry.id == id) entry.bytes.assign(packet, packet + length);
  }
}

void CReplayMgr::RecordSessionState() {
  for (const LastPacket& entry : m_lastPackets) AppendRecord(entry.bytes, ')', 0);
  for (int id : kListPacketIds) AppendRecord(Hooks().buildListPacket(id), ')', 0);
  std::vector<uint8_t> status;
  if (Hooks().buildStatusPacket(status)) AppendRecord(status, ')', 0);
}

void CReplayMgr::SeekToDirectorySlot() {
  m_records = 0;
  m_fileOffset = m_directory[1].slot == 1 ? m_directory[1].offset : 0;
}

int CReplayMgr::AdvanceClock() {
  m_readThisFrame = 0;
  TakeRecordCount();
  if (!ShellState.ReplayPlaybackActive) {
    ++m_frameCount;
    return 1;
  }
  const uint32_t now = timeGetTime();
  if (m_mode == kPaused) {
    m_lastClockTime = now;
    return 1;
  }
  ++m_frameCount;
  double advance = static_cast<double>(now - m_lastClockTime) * m_speed + m_playClockFraction;
  double whole = std::floor(advance);
  m_playClockFraction = advance - whole;
  m_playClock += static_cast<uint32_t>(whole);
  m_lastClockTime = now;
  if (!m_counter && m_playClock >= m_header.totalPlayTime) {
    m_playClock = m_header.totalPlayTime;
    m_mode = kPaused;
    // The packets up to the end were made due by this step: they are read after it, as ever.
    m_deliverToEnd = true;
    return 0;
  }
  return 1;
}

bool CReplayMgr::ReadNextPacket(uint8_t* buffer, uint16_t* id, size_t capacity, uint16_t* length) {
  if (!buffer) return false;
  if (m_mode != kPlaying && !(m_mode == kPaused && m_deliverToEnd)) return false;
  TakeRecordCount();
  bool delivered = false;
  // While the count goes on, the file's end bounds the records.
  const uint32_t records = m_counter ? UINT32_MAX : m_header.recordCount;
  while (!delivered && m_records < records) {
    // The frame's share is given out: the rest waits for the next clock step, the pause too.
    if (m_readThisFrame >= kRecordsPerFrame) return false;
    uint8_t head[net::kReplayRecordHeaderSize];
    if (!ReadAt(m_fileOffset, head, sizeof(head))) break;
    if (m_playClock < LoadLE32(head + 4)) break;
    ++m_readThisFrame;
    const uint16_t size = LoadLE16(head + 8);
    const uint64_t next = static_cast<uint64_t>(m_fileOffset) + sizeof(head) + size;
    if (next > UINT32_MAX) break;
    if (size < 2 || size > capacity) {  // a damaged record: skip it
      m_fileOffset = static_cast<uint32_t>(next);
      ++m_records;
      continue;
    }
    if (!ReadAt(m_fileOffset + sizeof(head), buffer, size)) break;
    ScrambleChunk(size, buffer);
    if (id) *id = LoadLE16(buffer);
    if (length) *length = size;
    m_fileOffset = static_cast<uint32_t>(next);
    ++m_records;
    delivered = true;
  }
  if (!delivered) m_deliverToEnd = false;  // everything due is out: the pause holds
  return delivered;
}

void CReplayMgr::SpeedUp() {
  if (m_speed == 0.25f) m_speed = 0.5f;
  else if (m_speed == 0.5f) m_speed = 1.0f;
  else if (m_speed == 1.0f) m_speed = 2.0f;
  else if (m_speed == 2.0f || m_speed == 4.0f) m_speed = 4.0f;
}

void CReplayMgr::SlowDown() {
  if (m_speed == 4.0f) m_speed = 2.0f;
  else if (m_speed == 2.0f) m_speed = 1.0f;
  else if (m_speed == 1.0f) m_speed = 0.5f;
  else if (m_speed == 0.5f || m_speed == 0.25f) m_speed = 0.25f;
}

int CReplayMgr::GetSpeedIndex() const { return SpeedRowOf(m_speed).index; }

float CReplayMgr::GetSpeedInterval() const { return SpeedRowOf(m_speed).interval; }

float CReplayMgr::GetSpeedDelayFactor() const { return SpeedRowOf(m_speed).delayFactor; }

uint32_t CReplayMgr::GetElapsedHms() const {
  uint32_t s = m_header.totalPlayTime / 1000;
  return ((s / 3600) & 0xFFFF) | (((s / 60) % 60) << 16) | ((s % 60) << 24);
}

bool CReplayMgr::IsServerTypeAllowed(int kind) const {
  if (kind == 2) return m_header.serverType >= kServerPrimary && m_header.serverType <= kServerLocal;
  return m_header.serverType == ClientInfo.ServerType;
}

bool CReplayMgr::IsMenuBlocked(int menuId) const {
  if (!ShellState.ReplayPlaybackActive) return false;
  return IsBlockedWhilePlaying(menuId);
}

bool CReplayMgr::IsCommandBlocked(int32_t command) const {
  return m_controlWindowOpen && IsBlockedWhilePlaying(command);
}

bool CReplayMgr::IsBlockedWhilePlaying(int menuId) const {
  switch (menuId) {
    case 184: case 254: case 269: case 493: return false;
    case 178: return m_header.options[1] == 0;
    case 177: return m_header.options[2] == 0;
    case 179: return m_header.options[3] == 0;
    case 182: return m_header.options[5] == 0;
    case 175: return m_header.options[8] == 0;
    default: return true;
  }
}

CReplayMgr* InstanceCReplayMgr() { return CSingleton<CReplayMgr>::GetInstance(); }
