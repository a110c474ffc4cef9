#pragma once
// Replay recording and playback. While recording, the packets that the dispatcher receives (those
// the packet length table marks, and the client's own action records 0x8AE) go into a replay file
// with their frame count and time; while playing, the dispatcher takes them back from the file as
// a play clock running at the chosen speed reaches their times.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "network/netconstants.h"
#include "network/replayformat.h"
#include "network/replayrecordcount.h"

// The header block and the session information of a replay file.
struct ReplayHeaderFields {
  uint32_t magic = net::kReplayMagic;
  uint32_t date = 0;  // year in bits 0-15, month 16-23, day 24-31
  uint32_t time = 0;  // hour in bits 8-15, minute 16-23, second 24-31
  int32_t serviceType = 0;
  int32_t serverType = 0;
  int32_t sex = 0;
  char charName[64] = {};
  char mapName[20] = {};
  int32_t contextValue = 0;  // the client context's first field
  int32_t cellX = 0;
  int32_t cellY = 0;
  int32_t direction = 0;
  uint32_t totalPlayTime = 0;  // milliseconds
  uint32_t recordCount = 0;
  uint32_t endOffset = 0;  // just behind the last packet record
  uint8_t options[net::kReplayOptionBytes] = {};
  uint32_t magicCopy = net::kReplayMagic;  // kReplayMagicRunning in the copies written while recording
};

class CReplayMgr {
 public:
  enum Mode {
    kIdle = 1,
    kRecording = 2,
    kRecordingMapChange = 3,
    kPaused = 6,
    kPlaying = 7,
    kPlayingMapChange = 8,
  };
  enum FileMode { kFileNone = -1, kFileWrite = 31, kFileRead = 32 };
  enum HeaderKind { kHeaderStart = 11, kHeaderPeriodic = 12, kHeaderEnd = 13 };
  enum Placement { kNewChunk = 14, kRewriteChunk = 15 };
  // The records one frame of playback gives out at most (those due after wait for the next frames;
  // the play clock runs on): a recording of a flood would otherwise be dispatched in one frame.
  static constexpr uint32_t kRecordsPerFrame = 400;
  // An unclosed recording whose records take more than this is counted on a thread of its own.
  static constexpr uint64_t kCountHereBytes = uint64_t{16} << 20;
  // Chat packets, recorded only while option byte kChatOption is set.
  static constexpr int kChatOption = 6;
  static constexpr uint16_t kActionRecordId = 0x8AE;

  CReplayMgr();
  ~CReplayMgr();  // closes an open recording properly
  CReplayMgr(const CReplayMgr&) = delete;
  CReplayMgr& operator=(const CReplayMgr&) = delete;

  // kFileWrite creates the file (the write offset becomes 362); kFileRead opens it and reads its
  // head, and on any failure closes it and clears the header and the directory. The path is the
  // client's (CP949, '\' separators), relative to the current folder.
  bool OpenFile(const char* path, int fileMode);
  // 4 stops (mode 1), 5 pauses (mode 6), 1 to 8 otherwise give themselves, anything else 1.
  bool SetKind(int kind);
  int Mode() const { return m_mode; }
  void ClearHeader();
  bool SetPlayerInfo(uint32_t date, uint32_t time, const char* charName, const char* mapName, int32_t contextValue,
                     int32_t cellX, int32_t cellY, int32_t direction, int32_t serviceType, int32_t serverType,
                     int32_t sex);
  bool SetOptionBlock(const uint8_t* bytes, int count);
  void StartTimer();
  void ResetCounters();
  void UpdateElapsed();
  void CloseFile();

  // Recording. The session information written at the start says "not closed" (the running magic
  // copy): a recording that ends without CloseFile is read back with its records counted anew.
  int WriteHeader(int kind);
  bool WriteChunk(int number, std::span<const uint8_t> bytes, int placement);
  std::vector<uint8_t> ReadChunk(int number);
  bool ScrambleChunk(size_t count, uint8_t* buffer) const;
  std::vector<uint8_t> BuildSessionInfo() const;
  int ParseSessionInfo(const std::vector<uint8_t>& bytes);
  bool BeginChunk();
  // timeMode '+': frame and time since the start (time + extraMs); '*': the same without the
  // extra; anything else: both 0.
  bool RecordPacket(int length, const uint8_t* packet, char timeMode, uint32_t extraMs);
  bool AppendRecord(const std::vector<uint8_t>& packet, char timeMode, uint32_t extraMs);
  void StoreLastPacket(int id, int length, const uint8_t* packet);
  void RecordSessionState();

  // Playback. The clock step that reaches the total play time pauses; the packets that step made
  // due are still given out by the next ReadNextPacket calls, which otherwise need mode 7. Each
  // clock step (one a frame) lets ReadNextPacket give out kRecordsPerFrame records. While the records
  // of an unclosed recording are being counted, playback reads on to the file's end and the clock
  // does not stop at a total it does not know yet.
  void SeekToDirectorySlot();
  int AdvanceClock();
  bool ReadNextPacket(uint8_t* buffer, uint16_t* id, size_t capacity = net::kPacketBufferSize,
                      uint16_t* length = nullptr);
  void SpeedUp();
  void SlowDown();
  void SetSpeed(float speed) { m_speed = speed; }
  float GetSpeed() const { return m_speed; }
  int GetSpeedIndex() const;
  float GetSpeedInterval() const;
  float GetSpeedDelayFactor() const;
  uint32_t GetElapsedHms() const;
  bool IsServerTypeAllowed(int kind) const;
  // An unclosed recording's records are still being counted (the header's count and play time
  // come when they are).
  bool IsCountingRecords() const { return m_counter != nullptr; }
  // Takes a finished count into the header.
  void TakeRecordCount();
  bool IsMenuBlocked(int menuId) const;
  // A window command ignored while the replay control window is open: all but folding, the
  // control's own, the marks and unfolding, and the windows whose display option is on.
  bool IsCommandBlocked(int32_t command) const;
  // The replay control window tells when it opens and closes.
  void SetControlWindowOpen(bool open) { m_controlWindowOpen = open; }

  const ReplayHeaderFields& Header() const { return m_header; }
  const ReplayDirectoryEntry& DirectoryEntry(int index) const { return m_directory[static_cast<size_t>(index)]; }
  int FileMode() const { return m_fileMode; }
  uint32_t FileOffset() const { return m_fileOffset; }
  uint32_t Records() const { return m_records; }
  uint32_t PlayClock() const { return m_playClock; }
  uint32_t FrameCount() const { return m_frameCount; }
  // When the recording began (milliseconds of the system timer).
  uint32_t GetStartTime() const { return m_startTime; }
  // Moves the start on by a pause's length, so the time since the start leaves the pause out. The
  // play clock needs no shift: it stands still while paused.
  void ShiftStartTime(uint32_t ms) { m_startTime += ms; }

  // The recording window's position, restored after a map change.
  int32_t m_recordWndX = 0;
  int32_t m_recordWndY = 0;

 private:
  bool IsBlockedWhilePlaying(int menuId) const;

  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  struct LastPacket {
    int id = 0;
    std::vector<uint8_t> bytes;
  };

  bool ReadHead();
  bool WriteAt(uint32_t offset, const void* data, size_t count);
  bool ReadAt(uint32_t offset, void* data, size_t count);
  bool WriteDirectory();
  // A recording that was not closed: counts its whole packet records to the end of the file and
  // takes the play time from the last of them, at once for a small file, else on a thread.
  void RecoverUnclosedRecording();
  void ClearDirectory();

  std::vector<LastPacket> m_lastPackets;  // one for each id kept, in the order they are recorded
  int m_mode = kIdle;
  uint32_t m_startFrameCount = 0;
  uint32_t m_startTime = 0;
  uint32_t m_lastClockTime = 0;
  uint32_t m_frameCount = 0;
  uint32_t m_playClock = 0;
  double m_playClockFraction = 0;  // carried below a millisecond, so slow speeds still advance
  bool m_deliverToEnd = false;  // the clock paused at the end; its last step's packets are due
  float m_speed = 1.0f;
  ReplayHeaderFields m_header;
  ReplayDirectoryEntry m_directory[net::kReplayDirectoryEntries];
  int m_fileMode = kFileNone;
  bool m_controlWindowOpen = false;
  std::unique_ptr<std::FILE, FileCloser> m_file;
  uint64_t m_fileSize = 0;  // of a file opened for reading
  uint32_t m_fileOffset = 0;
  uint32_t m_records = 0;
  uint32_t m_rewriteRequests = 0;
  std::string m_diskPath;  // of a file opened for reading
  uint32_t m_readThisFrame = 0;
  std::unique_ptr<CReplayRecordCounter> m_counter;
};

CReplayMgr* InstanceCReplayMgr();
