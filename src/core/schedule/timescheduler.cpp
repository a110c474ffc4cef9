#include "core/schedule/timescheduler.h"

#include <atomic>
#include <utility>

#include "core/schedule/timestamp.h"
#include "core/shell/framewake.h"
#include "platform/clock.h"

namespace {
// The id counter shared by all schedules.
std::atomic<int32_t> g_lastScheduleId{0};
CTimeScheduler::PacketSender g_packetSender;
CTimeScheduler::ConnectionSend g_connectionSend = nullptr;
}  // namespace

CSchedule::CSchedule(int32_t start, int32_t interval, int32_t kind)
    : m_id(g_lastScheduleId.fetch_add(1) + 1), m_start(start), m_interval(interval), m_kind(kind) {}

void CSchedule::OnTime(int32_t now) {
  if (m_kind == kOnce) m_active = 0;
  else if (m_kind == kRepeat) m_start = now;
}

bool CSchedule::IsDue(int32_t now) const {
  return m_interval > 0 && static_cast<int64_t>(m_start) + m_interval < now;
}

bool CTimeScheduler::CreateInstance() {
  if (!CSingleton<CTimeScheduler>::CreateInstance()) return false;
  return GetInstance()->IsReady();
}

CSchedule* CTimeScheduler::AddSchedule(CSchedule* schedule) {
  if (!schedule) return nullptr;
  schedule->SetStart(Time32());
  m_schedules.emplace_back(schedule);
  return schedule;
}

CSchedule* CTimeScheduler::FindSchedule(int32_t id) {
  for (auto& schedule : m_schedules) {
    if (schedule->GetId() == id) return schedule.get();
  }
  return nullptr;
}

void CTimeScheduler::Process() {
  for (auto it = m_schedules.begin(); it != m_schedules.end();) {
    CSchedule* schedule = it->get();
    if (!schedule->IsActive()) {
      it = m_schedules.erase(it);
      continue;
    }
    int32_t now = Time32();
    if (schedule->IsDue(now)) schedule->OnTime(now);
    ++it;
  }
  // Schedules fall due on whole seconds of the calendar: the frame loop wakes for the next one.
  if (!m_schedules.empty()) {
    const int64_t calendarMs = plat::Clock().UnixTimeMs();
    WakeFrameAt(timeGetTime() + static_cast<uint32_t>(1000 - calendarMs % 1000));
  }
}

void CTimeScheduler::SetPacketSender(PacketSender sender) { g_packetSender = std::move(sender); }

CTimeScheduler::ConnectionSend CTimeScheduler::SetConnectionSender(ConnectionSend send) {
  return std::exchange(g_connectionSend, send);
}

bool CTimeScheduler::SendPacket(int length, uint8_t* packet) {
  if (g_packetSender) return g_packetSender(length, packet);
  return g_connectionSend && g_connectionSend(length, packet);
}
