#pragma once
// Two kinds of timed task: the captcha picture upload and the ranking board (the partial-shutdown
// countdown, which the login mode starts too, is ui/shutdownschedule.h).
#include <cstdint>
#include <span>
#include <vector>

#include "core/schedule/timescheduler.h"

// Sends a captcha picture in chunks of at most 1,024 bytes as packets 0x0A54, one per frame once due.
class CCaptchaUploadSchedule : public CSchedule {
 public:
  static constexpr int32_t kChunkSize = 1024;

  CCaptchaUploadSchedule(int32_t start, const uint8_t key[4], int32_t length, const uint8_t* picture);
  void OnTime(int32_t now) override;

 private:
  int32_t m_length;
  std::vector<uint8_t> m_picture;
  uint8_t m_key[4];
  int32_t m_sent = 0;
};

// Prints a ranking board (packet 0x0AF6, 88 bytes) into the chat once the names on it are known,
// or after the wait limit.
class CShowRankingScheduler : public CSchedule {
 public:
  static constexpr size_t kRecordSize = 88;

  CShowRankingScheduler(int32_t start, int32_t interval, int32_t kind);
  // Copies the 88-byte record; false (and nothing copied) for a shorter one.
  bool SetRankData(std::span<const uint8_t> record);
  void SetWaitLimit(int32_t seconds) { m_waitLimit = seconds; }
  void OnTime(int32_t now) override;
  void PrintBoard();

 private:
  uint32_t CharacterId(int rank) const;
  int32_t Points(int rank) const;

  uint8_t m_record[kRecordSize] = {};
  int32_t m_waitLimit = 0;
};

// The service behind packet 0x0AF6: starts a ranking board unless one is still listed.
void ScheduleRankingBoard(std::span<const uint8_t> packet);
// The listed ranking board, if any, goes at the scheduler's next pass.
void StopRankingBoard();
