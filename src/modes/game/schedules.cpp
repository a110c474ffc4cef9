#include "modes/game/schedules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/lebytes.h"
#include "core/text/formatcheck.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "network/packetids.h"
#include "ui/shutdownschedule.h"
#include "ui/uiwindows.h"

namespace {

void AddChatLine(const std::string& text, uint32_t color) {
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), color, 0, 0);
}

struct RankBoardTitle {
  const char* title;
  uint32_t titleColor;
  uint32_t lineColor;
};

const RankBoardTitle& RankBoardTitles(int kind) {
  static const RankBoardTitle kTitles[] = {
      {"========== BLACKSMITH RANK ============", 0x9B9B9B, 0xCDCDCD},
      {"=========== ALCHEMIST RANK =============", 0x9BCD9B, 0xCDFFCD},
      {"============ TAEKWON RANK =============", 0xCD9B9B, 0xFFCDCD},
      {"=========== KILLER RANK ==============", 0x9B9B9B, 0xCDCDCD},
  };
  static const RankBoardTitle kOther = {"===========================================", 0, 0};
  return kind >= 0 && kind < 4 ? kTitles[kind] : kOther;
}

constexpr const char* kSeparator = "===========================================";

int32_t g_rankingScheduleId = 0;

}  // namespace

CCaptchaUploadSchedule::CCaptchaUploadSchedule(int32_t start, const uint8_t key[4], int32_t length,
                                               const uint8_t* picture)
    : CSchedule(start, 1, kRepeat), m_length(length > 0 && picture ? length : 0) {
  std::memcpy(m_key, key, sizeof(m_key));
  if (m_length > 0) m_picture.assign(picture, picture + m_length);
}

void CCaptchaUploadSchedule::OnTime(int32_t) {
  // The start time is not renewed: after the first chunk one chunk goes every frame.
  if (m_sent >= m_length) {
    m_active = 0;
    return;
  }
  int32_t chunk = std::min(m_length - m_sent, kChunkSize);
  std::vector<uint8_t> packet;
  packet.reserve(static_cast<size_t>(chunk) + 8);
  LEWriter writer(packet);
  writer.U16(kPacketCaptchaUpload);
  writer.U16(static_cast<uint16_t>(chunk + 8));
  writer.Bytes(m_key, sizeof(m_key));
  writer.Bytes(m_picture.data() + m_sent, static_cast<size_t>(chunk));
  CTimeScheduler::SendPacket(static_cast<int>(packet.size()), packet.data());
  m_sent += chunk;
  if (m_sent >= m_length) m_active = 0;
}

CShowRankingScheduler::CShowRankingScheduler(int32_t start, int32_t interval, int32_t kind)
    : CSchedule(start, interval, kind) {}

bool CShowRankingScheduler::SetRankData(std::span<const uint8_t> record) {
  if (record.size() < kRecordSize) return false;
  std::memcpy(m_record, record.data(), kRecordSize);
  return true;
}

uint32_t CShowRankingScheduler::CharacterId(int rank) const { return LoadLE32(m_record + 4 + 4 * rank); }

int32_t CShowRankingScheduler::Points(int rank) const { return static_cast<int32_t>(LoadLE32(m_record + 44 + 4 * rank)); }

void CShowRankingScheduler::OnTime(int32_t now) {
  if (static_cast<int64_t>(now) >= static_cast<int64_t>(m_start) + m_waitLimit) {
    PrintBoard();
    m_active = 0;
    return;
  }
  bool allKnown = true;
  for (int rank = 0; rank < 10; ++rank) {
    uint32_t id = CharacterId(rank);
    if (id == 0) continue;
    // Asking queues the request for an unknown name; the answer for one is a stand-in text, so
    // the dictionary is asked whether a name has come.
    GetPlayerNameById(id);
    if (!IsPlayerNameKnown(id)) allKnown = false;
  }
  if (allKnown) {
    PrintBoard();
    m_active = 0;
  } else {
    AddChatLine(GetMsgString(kMsgRankingNamesPending), CPartialShutDownSchedule::kNoticeColor);
  }
}

void CShowRankingScheduler::PrintBoard() {
  int16_t kind = static_cast<int16_t>(LoadLE16(m_record + 2));
  const RankBoardTitle& title = RankBoardTitles(kind);
  AddChatLine(title.title, title.titleColor);
  for (int rank = 0; rank < 10; ++rank) {
    uint32_t id = CharacterId(rank);
    std::string name = id ? GetPlayerNameById(id) : std::string();
    if (name.empty() || name.find("<NAMELESS>") != std::string::npos) name = GetMsgString(kMsgUnknownName);
    char line[160];
    std::snprintf(line, sizeof(line), "[ %2d ] %s  :  %4d POINT", rank + 1, name.c_str(), Points(rank));
    AddChatLine(line, title.lineColor);
  }
  AddChatLine(kSeparator, title.titleColor);
  char own[64];
  std::snprintf(own, sizeof(own), "MY POINT    :  %4d POINT ", static_cast<int32_t>(LoadLE32(m_record + 84)));
  AddChatLine(own, title.lineColor);
  AddChatLine(kSeparator, title.titleColor);
}

void ScheduleRankingBoard(std::span<const uint8_t> packet) {
  CTimeScheduler* scheduler = InstanceCTimeScheduler();
  if (!scheduler || packet.size() < CShowRankingScheduler::kRecordSize) return;
  if (scheduler->FindSchedule(g_rankingScheduleId)) return;  // the last board still waits
  int32_t now = Time32();
  auto* board = new CShowRankingScheduler(now, 1, CSchedule::kRepeat);
  board->SetWaitLimit(3);
  board->SetRankData(packet);
  board->OnTime(now);
  g_rankingScheduleId = board->GetId();
  scheduler->AddSchedule(board);
}

void StopRankingBoard() {
  CTimeScheduler* scheduler = InstanceCTimeScheduler();
  if (CSchedule* board = scheduler ? scheduler->FindSchedule(g_rankingScheduleId) : nullptr) board->SetActive(false);
}
