#pragma once
// Calendar times: a 32-bit count of seconds since 1970-01-01 00:00 UTC, read in local time.
#include <cstdint>

struct TimeStampFields {
  uint16_t year = 0;  // four digits
  uint16_t month = 0;  // 1 to 12
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t reserved[2] = {};
};

class CTimeStamp {
 public:
  explicit CTimeStamp(int32_t time = 0) : m_time(time) {}
  virtual ~CTimeStamp() = default;

  // The local date and hour (minutes and seconds 0, daylight saving time not in effect), normalised
  // as mktime does (month 13 is January of the next year). Returns the stored value.
  int32_t SetDate(uint16_t year, uint16_t month, uint16_t day, uint16_t hour);
  // A negative stored time is first set to 0.
  void ToLocalTime(TimeStampFields& out);
  // True when the stored time lies before now; now itself is not past.
  bool IsPast() const;

  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int32_t GetTime() const { return m_time; }

 private:
  int32_t m_time;
};

// Now, in whole seconds of the client's clock, as a 32-bit value (the clock of the schedules).
int32_t Time32();
