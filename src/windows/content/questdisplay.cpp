// The quest tracker's texts, drawing, right-click menu and saved shown state.
#include "windows/content/questdisplay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "network/packetids.h"
#include "ui/colorcodes.h"
#include "ui/controls/tagmgr.h"
#include "ui/linktags.h"
#include "ui/popupmenu.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/content/renewdetailquestwnd.h"
#include "windows/mapchat/newchatwnd.h"

REGISTER_WINDOW(UIQuestDisplay::kWindowId, UIQuestDisplay);

namespace {

constexpr size_t kTrackerSummaryBytes = 30;
constexpr int kTrackerMsgDone = 2030;
constexpr int kTrackerMsgDetails = 1622;
constexpr int kTrackerMsgHold = 351;
constexpr int kTrackerTitleHit = 10;
constexpr int kTrackerSummaryRise = 15;
constexpr int kTrackerObjectiveRise = 28;
constexpr int kTrackerObjectiveStep = 13;
constexpr uint32_t kTrackerKey = 0xFF00FF;
constexpr uint32_t kTrackerTitleColour = 0x00D6E1;  // RGB(225, 214, 0)
constexpr uint32_t kTrackerWhite = 0xFFFFFF;
constexpr uint32_t kTrackerBlack = 0;
constexpr size_t kTrackerMonsterNameBytes = 51;
constexpr bool IsTrackerLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The first bytes of the text, at most that many, never ending inside a double-byte character.
std::string TrackerCut(const std::string& text, size_t limit) {
  size_t at = 0;
  while (at < text.size()) {
    const size_t step = IsTrackerLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    if (at + step > limit) break;
    at += step;
  }
  return text.substr(0, at);
}

bool TrackerShows(const QuestInfoRecord& record) { return record.active == 1 && record.trackerFlag == 1; }

void TrackerSendHold(uint32_t questId, uint8_t active) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketQuestActiveRequest);
  out.U32(questId);
  out.U8(active == 0 ? 1 : 0);
  dialogparts::SendPacket(std::move(packet));
}

}  // namespace

std::string QuestTrackerPlainText(UIWindow& window, const std::string& text) {
  std::string plain = StripColorCodes(text);
  plain = StripUrlTags(plain);
  plain = StripNaviTags(plain);
  plain = window.StripTipboxTags(plain);
  plain = StripItemTags(plain);
  plain = window.StripInfoTags(plain);
  UIWindows* windows = InstanceUIWindows();
  const auto* chat = windows ? dynamic_cast<const UINewChatWnd*>(windows->FindWindowById(kWindowIdNewChat)) : nullptr;
  if (chat) plain = chat->ConvertTagText(plain);
  plain = CTagMgr::ExpandNaviLinks(plain);
  return StripQuestTags(plain);
}

std::string QuestTrackerSummary(UIWindow& window, const QuestInfoRecord& record) {
  if (record.descriptions.empty()) return {};
  const std::string plain = QuestTrackerPlainText(window, record.subtitle);
  if (plain.size() <= kTrackerSummaryBytes) return plain;
  return TrackerCut(plain, kTrackerSummaryBytes) + "...";
}

std::string QuestTrackerObjectiveLine(UIWindow& window, const QuestObjective& objective) {
  if (objective.targetCount == 0) return {};
  std::string text;
  if (objective.targetId == QuestObjective::kByConditions) {
    text = CRenewQuestMgr::BuildQuestText(objective.conditionFlags, objective.lowestLevel, objective.highestLevel);
  } else {
    const std::string name = TrackerCut(objective.name, kTrackerMonsterNameBytes - 1);
    const int low = objective.lowestLevel;
    const int high = objective.highestLevel;
    if (low < 0 || high < 0) text = name;
    else if (low != 0 && high != 0) text = FormatMessageText("%s Lv.%d~Lv.%d", {name, low, high});
    else if (low != 0) text = FormatMessageText("%s Lv.%d\xA1\xE3", {name, low});
    else if (high != 0) text = FormatMessageText("%s Lv.%d\xA1\xE5", {name, high});
    else text = name;
  }
  text = QuestTrackerPlainText(window, text);
  if (objective.currentCount == objective.targetCount) {
    return FormatMessageText("%s ( %s )", {text, GetMsgString(kTrackerMsgDone)});
  }
  return FormatMessageText("%s ( %d / %d )",
                           {text, static_cast<int>(objective.currentCount), static_cast<int>(objective.targetCount)});
}

int QuestTrackerBlockHeight(int objectiveCount) {
  if (objectiveCount == 1) return 50;
  if (objectiveCount == 2 || objectiveCount == 3) return 80;
  return 40;
}

std::vector<std::pair<uint32_t, int>> UIQuestDisplay::ShownQuests() const {
  std::vector<std::pair<uint32_t, int>> shown;
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return shown;
  int top = 0;
  for (const auto& [id, record] : quests->GetQuests()) {
    if (!TrackerShows(record)) continue;
    shown.emplace_back(id, top);
    top += QuestTrackerBlockHeight(record.objectiveCount);
    if (static_cast<int>(shown.size()) >= kMaxShown) break;
  }
  return shown;
}

void UIQuestDisplay::OnDraw() {
  ClearDC(kTrackerKey);
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const auto& map = quests->GetQuests();
  for (const auto& [id, top] : ShownQuests()) {
    const auto it = map.find(id);
    if (it == map.end()) continue;
    const QuestInfoRecord& record = it->second;
    const int index = static_cast<int>(std::distance(map.begin(), it));
    if (index == m_selected) FillRect(-12, top - 2, m_w - 10, 40, kTrackerBlack);
    const std::string title =
        record.title.empty() ? FormatMessageText("Unknown Quest, ID = %d", {static_cast<int>(id)}) : record.title;
    TextOutShadow(0, top, title.c_str(), 0, kTrackerTitleColour, kTrackerBlack, 0, 12, 0);
    const std::string summary = QuestTrackerSummary(*this, record);
    if (!summary.empty())
      TextOutShadow(0, top + kTrackerSummaryRise, summary.c_str(), 0, kTrackerWhite, kTrackerBlack, 0, 12, 0);
    if (record.objectiveCount <= 0 || record.objectiveCount > QuestInfoRecord::kMaxObjectives) continue;
    for (int w = 0; w < record.objectiveCount; ++w) {
      const std::string line = QuestTrackerObjectiveLine(*this, record.objectives[w]);
      if (line.empty()) continue;
      const int y = top + kTrackerObjectiveRise + kTrackerObjectiveStep * w;
      TextOut(11, y + 1, line.c_str(), 0, 0, 12, kTrackerBlack, 0);
      TextOut(10, y, line.c_str(), 0, 0, 12, kTrackerWhite, 0);
    }
  }
}

void UIQuestDisplay::OnRButtonUp(int, int y) {
  const int old = m_selected;
  m_selected = -1;
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (quests) {
    const auto& map = quests->GetQuests();
    for (const auto& [id, top] : ShownQuests()) {
      if (y < top || y > top + kTrackerTitleHit) continue;
      m_selected = static_cast<int>(std::distance(map.begin(), map.find(id)));
      break;
    }
  }
  if (m_selected != old) Invalidate();
  if (m_selected >= 0) HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0);
}

void UIQuestDisplay::SaveLayout() {
  if (m_savedRect) m_savedRect->questDisplay = m_show;
}

void UIQuestDisplay::OpenMenu() {
  m_menuEntries.clear();
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (windows->FindWindowById(kWindowIdMenu)) SetShow(0);
  if (m_selected >= 0) {
    m_menuEntries.emplace_back(GetMsgString(kTrackerMsgDetails), kMenuDetails);
    m_menuEntries.emplace_back(GetMsgString(kTrackerMsgHold), kMenuHold);
  }
  if (m_menuEntries.empty()) return;
  OpenPopupMenuAtPointer(*this, m_menuEntries, kWindowId);
}

void UIQuestDisplay::OnMenuChosen(intptr_t row) {
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests || m_selected < 0 || row < 0 || static_cast<size_t>(row) >= m_menuEntries.size()) return;
  const auto& map = quests->GetQuests();
  if (static_cast<size_t>(m_selected) >= map.size()) return;
  const auto it = std::next(map.begin(), m_selected);
  if (m_menuEntries[static_cast<size_t>(row)].m_id == kMenuHold) {
    TrackerSendHold(it->first, it->second.active);
    Invalidate();
  } else {
    OpenQuestDetail(it->first, false);
  }
}

int64_t UIQuestDisplay::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp: {
      m_savedRect = reinterpret_cast<UIRectInfo*>(a1);
      if (m_savedRect) {
        CheckRectRuleOnScreen("UIQuestDisplay", *m_savedRect);
        SetShow(m_savedRect->questDisplay ? 1 : 0);
      }
      return 0;
    }
    case kWndMsgMenuChosen: OnMenuChosen(a1); return 0;
    case kWndMsgContextMenu: OpenMenu(); return 0;
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

namespace {

// The quest tracker stands this far from the screen's right edge.
constexpr int kQuestDisplayFromRight = 320;

void PlaceQuestDisplay(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.ScreenWidth() - kQuestDisplayFromRight;
}

}  // namespace

WINDOW_MADE(kWindowIdQuestDisplay, PlaceQuestDisplay);
