#include "core/schedule/timestamp.h"

#include <ctime>

#include "platform/clock.h"

namespace {
std::tm LocalTime(int32_t value) {
  std::time_t time = value;
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields;
}
}  // namespace

int32_t Time32() { return static_cast<int32_t>(plat::Clock().UnixTime()); }

int32_t CTimeStamp::SetDate(uint16_t year, uint16_t month, uint16_t day, uint16_t hour) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_isdst = 0;
  m_time = static_cast<int32_t>(std::mktime(&fields));
  return m_time;
}

void CTimeStamp::ToLocalTime(TimeStampFields& out) {
  if (m_time < 0) m_time = 0;
  std::tm fields = LocalTime(m_time);
  out = {};
  out.year = static_cast<uint16_t>(fields.tm_year + 1900);
  out.month = static_cast<uint16_t>(fields.tm_mon + 1);
  out.day = static_cast<uint16_t>(fields.tm_mday);
  out.hour = static_cast<uint16_t>(fields.tm_hour);
  out.minute = static_cast<uint16_t>(fields.tm_min);
  out.second = static_cast<uint16_t>(fields.tm_sec);
}

bool CTimeStamp::IsPast() const { return std::difftime(m_time, Time32()) < 0; }

int CTimeStamp::GetYear() const { return LocalTime(m_time).tm_year + 1900; }
int CTimeStamp::GetMonth() const { return LocalTime(m_time).tm_mon + 1; }
int CTimeStamp::GetDay() const { return LocalTime(m_time).tm_mday; }
int CTimeStamp::GetHour() const { return LocalTime(m_time).tm_hour; }
int CTimeStamp::GetMinute() const { return LocalTime(m_time).tm_min; }
int CTimeStamp::GetSecond() const { return LocalTime(m_time).tm_sec; }
