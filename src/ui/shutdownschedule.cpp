#include "ui/shutdownschedule.h"

#include <ctime>
#include <string>

#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/text/formatcheck.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/uiwindows.h"

namespace {

void AddChatLine(const std::string& text, uint32_t color) {
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), color, 0, 0);
}

int32_t WholeSeconds(int32_t later, int32_t earlier) { return static_cast<int32_t>(std::difftime(later, earlier)); }

}  // namespace

CPartialShutDownSchedule::CPartialShutDownSchedule(int32_t start, int32_t interval, int32_t kind)
    : CSchedule(start, interval, kind) {}

void CPartialShutDownSchedule::SetEndTime(int32_t endTime, int32_t referenceTime) {
  m_end = CTimeStamp(endTime);
  m_reference = CTimeStamp(referenceTime);
  int32_t remaining = WholeSeconds(endTime, referenceTime);
  if (remaining <= 0) return;
  m_remaining = remaining;
  if (remaining < 3600) NextNotice();
  else if (remaining < 7200) m_interval = remaining - 3000;
}

void CPartialShutDownSchedule::NextNotice() {
  while (m_noticeIndex < 6) {
    int32_t wait = m_remaining - kNoticeTimes[m_noticeIndex];
    if (wait > 0) {
      m_interval = wait;
      return;
    }
    ++m_noticeIndex;
  }
}

void CPartialShutDownSchedule::OnTime(int32_t now) {
  CSchedule::OnTime(now);
  m_remaining = WholeSeconds(m_end.GetTime(), now);
  if (m_remaining >= 3600) {
    AddChatLine(FormatIntegers(GetMsgString(kMsgShutdownHoursLeft), {m_remaining / 3600, m_remaining % 3600 / 60}),
                kNoticeColor);
    return;
  }
  if (m_noticeIndex >= 6) {
    m_active = 0;
    return;
  }
  // The login mode shows no notices and keeps the index.
  if (CModeRunner::CurrentType() != kModeGame || !CModeRunner::CurrentMode()) return;
  AddChatLine(FormatIntegers(GetMsgString(kMsgShutdownAt), {m_end.GetYear(), m_end.GetMonth(), m_end.GetDay(),
                                                            m_end.GetHour(), m_end.GetMinute(), m_end.GetSecond()}),
              kNoticeColor);
  ++m_noticeIndex;
  NextNotice();
}
