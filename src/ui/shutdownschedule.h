#pragma once
// The countdown to a partial shutdown of the service, which the character server announces to the
// login mode and which runs on into the game.
#include <cstdint>

#include "core/schedule/timescheduler.h"
#include "core/schedule/timestamp.h"

// Chat notices before a partial shutdown of the service: hourly while an hour or more is left, then
// at 1,800, 900, 600, 300, 180 and 60 seconds before the end (the end-date notices in the game mode only).
class CPartialShutDownSchedule : public CSchedule {
 public:
  static constexpr int32_t kNoticeTimes[6] = {1800, 900, 600, 300, 180, 60};
  static constexpr uint32_t kNoticeColor = 0x00FFFF;

  CPartialShutDownSchedule(int32_t start, int32_t interval, int32_t kind);
  void SetEndTime(int32_t endTime, int32_t referenceTime);
  void NextNotice();
  void OnTime(int32_t now) override;

  int32_t GetRemaining() const { return m_remaining; }
  int32_t GetNoticeIndex() const { return m_noticeIndex; }

 private:
  CTimeStamp m_reference;
  CTimeStamp m_end;
  int32_t m_remaining = 0;
  int32_t m_noticeIndex = 0;
};
