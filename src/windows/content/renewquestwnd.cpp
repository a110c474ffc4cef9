// The quest book: its lists from the quest manager, tabs, scrolling, row boxes and row clicks, its
// drawing, and the quest skin's scroll bar.
#include "windows/content/renewquestwnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/content/renewdetailquestwnd.h"

REGISTER_WINDOW(UIRenewQuestWnd::kWindowId, UIRenewQuestWnd);

namespace {

constexpr int kQuestBookMsgTitle = 3400;
constexpr int kQuestBookMsgTrackerTip = 3409;
constexpr int kQuestBookMsgLockTip = 3407;
constexpr int kQuestBookMsgBottomTip = 3408;
constexpr int kQuestBookMsgTracker = 2019;
constexpr const char* kQuestBookNotFound = "not found quest info";
constexpr int kQuestBookBoxWidth = 280;
constexpr int kQuestBookBoxHeight = 120;
constexpr int kQuestBookBoxOk = 0;
constexpr int kQuestBookTabHeight = 342;
constexpr int kQuestBookTabWidth = 29;
constexpr int kQuestBookStripTop = 17;
constexpr int kQuestBookScrollX = 374;
constexpr int kQuestBookScrollLength = 422;
constexpr int kQuestBookPage = 8;
constexpr int kQuestBookWheelStep = 3;
constexpr int kQuestBookTitleStrip = 16;
constexpr int kQuestBookIconX = 46;
constexpr int kQuestBookIconRise = 7;
constexpr int kQuestBookTextX = 80;
constexpr int kQuestBookTitleRise = 6;
constexpr int kQuestBookSummaryRise = 24;
constexpr int kQuestBookCutWidth = 250;
constexpr int kQuestBookBold = 700;
constexpr uint32_t kQuestBookTitlePressed = 0xE47B2E;   // RGB(46, 123, 228)
constexpr uint32_t kQuestBookTitleColour = 0x955322;    // RGB(34, 83, 149)
constexpr uint32_t kQuestBookSummaryColour = 0x382F2E;  // RGB(46, 47, 56)
constexpr uint32_t kQuestBookCaptionColour = 0x212121;
constexpr size_t kQuestBookLockPacketSize = 7;

std::string QuestBookArt(const std::string& name) { return std::string(kUIFolder) + "renew_questui\\" + name; }

CBitmapRes* QuestBookBitmap(const std::string& name) {
  return LoadUIBitmap(std::string(GetUIPath(QuestBookArt(name).c_str())));
}

UICheckBox* QuestBookBox(UIWindow& parent, int32_t id, int x, int y, int w, int h, const char* on, const char* off) {
  auto* box = new UICheckBox();
  box->SetBitmaps(QuestBookArt(on), QuestBookArt(off));
  box->Create(w, h);
  box->Move(x, y);
  box->SetId(id);
  box->SetCheckQuiet(1);
  box->SetHidden(1);
  parent.AddChild(box);
  return box;
}

// The quest book closes the quest notice when it shows, and the quest detail when it goes.
void CloseQuestNoticeForBook(UIWindows& mgr, int, UIWindow&) { mgr.CloseWindowById(kWindowIdNotifyQuest); }

bool CloseQuestBook(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  // Only an open detail is closed: closing one records its closing in a replay.
  if (mgr.FindWindowById(kWindowIdRenewDetailQuestInfo)) mgr.CloseWindowById(kWindowIdRenewDetailQuestInfo);
  return result;
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdRenewQuest, CloseQuestNoticeForBook);
WINDOW_CLOSE_STEP(kWindowIdRenewQuest, CloseQuestBook);

// ---- The scroll bar ----

void UIRenewQuestScrollBar::OnDraw() {
  if (!BeginDraw()) return;
  if (CBitmapRes* up = QuestBookBitmap("bt_scrollbar_arrow_upper.bmp")) DrawBitmap(1, 0, up, true);
  if (CBitmapRes* down = QuestBookBitmap("bt_scrollbar_arrow_down.bmp")) DrawBitmap(1, m_h - kArrow - 1, down, true);
  const int top = GetThumbOffset() + kArrow;
  const int length = GetThumbLength();
  CBitmapRes* piece = QuestBookBitmap("bt_scrollBar_up.bmp");
  if (piece) {
    for (int y = 0; y <= length - 4; y += 4) DrawBitmap(0, top + y, piece, true);
  }
  if (CBitmapRes* end = QuestBookBitmap("bt_scrollBar_down.bmp")) DrawBitmap(0, top + length - 4, end, true);
}

// ---- The window ----

bool& UIRenewQuestWnd::RecommendedTabSeen() {
  static bool seen = false;
  return seen;
}

void UIRenewQuestWnd::OnCreate(int, int) {
  m_tabStrip = new UITab();
  m_tabStrip->m_tabCount = kTabs;
  m_tabStrip->m_kind = -1;  // the background carries the tab pictures
  m_tabStrip->Create(kQuestBookTabWidth, kQuestBookTabHeight);
  m_tabStrip->Move(0, kQuestBookStripTop);
  AddChild(m_tabStrip);
  m_tabStrip->HandleMessage(this, kWndMsgStateChanged, m_tab, 0, 0, 0);
  UIWindows* windows = InstanceUIWindows();
  UIWindow* tracker = windows ? windows->GetOpenWindow(kWindowIdQuestDisplay) : nullptr;
  if (!tracker && windows) {
    // The tracker is kept, not listed by id: its creation answers no window.
    windows->CreateWindowById(kWindowIdQuestDisplay);
    tracker = windows->GetOpenWindow(kWindowIdQuestDisplay);
  }
  m_showTracker = new UICheckBox();
  m_showTracker->SetBitmapsAndCaption(QuestBookArt("checkbox_on.bmp"), QuestBookArt("checkbox_off.bmp"),
                                      GetMsgString(kQuestBookMsgTracker));
  m_showTracker->m_captionColor = kQuestBookCaptionColour;
  m_showTracker->Create(10, 12);
  m_showTracker->FitToCaption();
  m_showTracker->Move(kRowLeft, 447);
  m_showTracker->SetId(kCmdTracker);
  m_showTracker->SetCheckQuiet(tracker && tracker->GetShow() ? 1 : 0);
  AddChild(m_showTracker);
  dialogparts::AddDialogButton(*this, kCloseButtonId, 327, 442, "btn_close");
  m_scroll = new UIRenewQuestScrollBar();
  m_scroll->Create(kQuestBookScrollX, kQuestBookStripTop, UIScrollBar::kVertical, kQuestBookScrollLength);
  AddChild(m_scroll);
  m_firstRow = 0;
  for (int r = 0; r < kRows; ++r) {
    const int y = kRowTop + kRowHeight * r;
    m_trackerBoxes[static_cast<size_t>(r)] =
        QuestBookBox(*this, kCmdFirstRowBox + r, 350, y + 3, 14, 14, "bt_check_on.bmp", "bt_check_off.bmp");
    m_trackerBoxes[static_cast<size_t>(r)]->SetToolTip(GetMsgString(kQuestBookMsgTrackerTip));
    m_lockBoxes[static_cast<size_t>(r)] =
        QuestBookBox(*this, kCmdFirstRowBox + r, 344, y + 22, 20, 17, "bt_lock_open.bmp", "bt_lock.bmp");
    auto* icon = new UIStaticBitmap();
    icon->SetBitmap(QuestBookArt("ico_nq.bmp").c_str());
    icon->Create(icon->GetWidth(), icon->GetHeight());
    icon->Move(kQuestBookIconX, y + kQuestBookIconRise);
    icon->SetShow(0);
    AddChild(icon);
    m_icons[static_cast<size_t>(r)] = icon;
  }
  HandleMessage(this, kWndMsgRefreshData, kRebuildAll, 0, 0, 0);
}

void UIRenewQuestWnd::RebuildLists(int kind, uint32_t questId) {
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (kind == kRebuildAll || kind == kRebuildOngoing) {
    m_lists[kTabOngoing].clear();
    m_lists[kTabOnHold].clear();
    if (quests) {
      for (const auto& [id, record] : quests->GetQuests())
        m_lists[record.active == 1 ? kTabOngoing : kTabOnHold].push_back(id);
    }
  }
  if (kind == kRebuildAll || kind == kRebuildRecommended) {
    std::vector<uint32_t>& list = m_lists[kTabRecommended];
    list.clear();
    if (quests) {
      for (const uint8_t flag : {1, 0}) {
        for (const auto& [id, record] : quests->GetRecommendedQuests()) {
          if ((record.active == 1) == (flag == 1)) list.push_back(id);
        }
      }
    }
  }
  if (questId == 0) {
    m_selected = 0;
    m_firstRow = 0;
    return;
  }
  const std::vector<uint32_t>& list = m_lists[static_cast<size_t>(m_tab)];
  const auto found = std::find(list.begin(), list.end(), questId);
  m_selected = static_cast<int>(found - list.begin());
  // The selected row is brought into view: below it as the last row, above it as the first.
  if (m_selected > kRows - 1 || m_selected < m_firstRow) {
    m_firstRow = m_selected > kRows - 1 ? m_selected - (kRows - 1) : m_selected;
    UpdateScroll();
    Invalidate();
  }
  // Only a row inside the list names a quest.
  if (m_selected < static_cast<int>(list.size()))
    ShowDetail(list[static_cast<size_t>(m_selected)], m_tab == kTabRecommended);
}

void UIRenewQuestWnd::UpdateScroll() {
  const std::vector<uint32_t>& list = m_lists[static_cast<size_t>(m_tab)];
  const int count = static_cast<int>(list.size());
  if (count > 0 && m_scroll) {
    m_scrollEnabled = count >= kRows + 1;
    m_firstRow = m_scroll->FitToContent(m_firstRow, kRows, count);
  } else if (count == 0) {
    m_scrollEnabled = false;
    m_firstRow = 0;
    if (m_scroll) m_scroll->SetRange(0, kRows, 0);
  }
  UpdateRowControls();
}

void UIRenewQuestWnd::UpdateRowControls() {
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  const std::vector<uint32_t>& list = m_lists[static_cast<size_t>(m_tab)];
  for (int r = 0; r < kRows; ++r) {
    UICheckBox* tracker = m_trackerBoxes[static_cast<size_t>(r)];
    UICheckBox* lock = m_lockBoxes[static_cast<size_t>(r)];
    UIStaticBitmap* icon = m_icons[static_cast<size_t>(r)];
    if (!tracker || !lock || !icon) continue;
    const size_t index = static_cast<size_t>(m_firstRow + r);
    if (index >= list.size() || !quests) {
      tracker->SetHidden(1);
      lock->SetHidden(1);
      icon->SetShow(0);
      continue;
    }
    std::string iconName;
    std::string kind;
    if (m_tab == kTabRecommended) {
      const RecommendedQuestRecord& record = quests->FindRecommendedQuest(list[index]);
      lock->SetCheckQuiet(record.active);
      lock->SetToolTip(GetMsgString(kQuestBookMsgBottomTip));
      lock->SetHidden(0);
      tracker->SetHidden(1);
      iconName = record.iconName;
      kind = record.kindText;
    } else {
      const QuestInfoRecord& record = quests->FindQuest(list[index]);
      lock->SetCheckQuiet(record.active);
      lock->SetToolTip(GetMsgString(kQuestBookMsgLockTip));
      lock->SetHidden(0);
      tracker->SetCheckQuiet(record.trackerFlag);
      tracker->SetHidden(0);
      iconName = record.iconName;
      kind = record.kindText;
    }
    icon->SetBitmap(QuestBookArt(iconName.empty() ? "ico_nq.bmp" : iconName).c_str());
    icon->Create(icon->GetWidth(), icon->GetHeight());
    icon->m_toolTip = kind;
    icon->SetShow(1);
  }
}

void UIRenewQuestWnd::ShowDetail(uint32_t questId, bool recommended) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  plat::LogTrace("game: quest detail %u%s", questId, recommended ? " recommended" : "");
  OpenQuestDetail(questId, recommended);
}

void UIRenewQuestWnd::Trace() const {
  plat::LogTrace("game: quest tab %d, %zu rows", m_tab, m_lists[static_cast<size_t>(m_tab)].size());
}

int UIRenewQuestWnd::ScrollTo(int firstRow) {
  const int old = m_firstRow;
  m_firstRow = firstRow;
  if (m_firstRow != old) {
    UpdateScroll();
    Invalidate();
  }
  return m_firstRow - old;
}

void UIRenewQuestWnd::ChooseTab(int tab) {
  if (tab == m_tab) return;
  m_tab = std::clamp(tab, 0, kTabs - 1);
  if (m_tabStrip) m_tabStrip->HandleMessage(this, kWndMsgStateChanged, m_tab, 0, 0, 0);
  if (m_tab == kTabRecommended && !RecommendedTabSeen()) {
    RecommendedTabSeen() = true;
    CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
    // The first moved-down quest is shown; with none (every flag set) no detail opens.
    for (const uint32_t id : m_lists[kTabRecommended]) {
      const RecommendedQuestRecord* record = quests ? quests->FindRecommendedQuestOrNull(id) : nullptr;
      if (record && record->active == 0) {
        ShowDetail(id, true);
        break;
      }
    }
    if (quests) {
      for (const auto& [id, record] : quests->GetRecommendedQuests()) {
        RecommendedQuestRecord& r = quests->RecommendedFor(id);
        r.title = FitTextToWidth(record.title, kQuestBookCutWidth, 0, 12, kQuestBookBold);
        r.subtitle = FitTextToWidth(record.subtitle, kQuestBookCutWidth, 0, 12, 0);
      }
    }
  }
  m_selected = 0;
  m_firstRow = 0;
  UpdateScroll();
  Invalidate();
}

void UIRenewQuestWnd::OnRowBox(UIWindow* sender, int row, int32_t checked) {
  const std::vector<uint32_t>& list = m_lists[static_cast<size_t>(m_tab)];
  const size_t index = static_cast<size_t>(m_firstRow + row);
  if (index >= list.size()) return;
  const uint32_t questId = list[index];
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  const bool lock = sender == m_lockBoxes[static_cast<size_t>(row)];
  const bool tracker = sender == m_trackerBoxes[static_cast<size_t>(row)];
  if (m_tab == kTabRecommended) {
    if (!lock || !quests) return;
    quests->SetRecommendedActive(questId, checked ? 1 : 0);
    HandleMessage(this, kWndMsgRefreshData, kRebuildRecommended, 0, 0, 0);
    quests->SaveRecommendedActiveList();
    return;
  }
  if (lock) {
    // The server decides: nothing changes here until it answers.
    std::vector<uint8_t> packet;
    packet.reserve(kQuestBookLockPacketSize);
    LEWriter out(packet);
    out.U16(kPacketQuestActiveRequest);
    out.U32(questId);
    out.U8(checked ? 1 : 0);
    dialogparts::SendPacket(std::move(packet));
  } else if (tracker && quests) {
    quests->SetQuestSimpleView(questId, checked ? 1 : 0);
    quests->SaveOngoingSimpleViewList();
    UIWindows* windows = InstanceUIWindows();
    if (UIWindow* display = windows ? windows->GetOpenWindow(kWindowIdQuestDisplay) : nullptr) display->Invalidate();
  }
}

int64_t UIRenewQuestWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message == kWndMsgTabChosen || (message == kWndMsgCommand && a1 == kCmdTracker)) {
    RecordEvent(static_cast<int32_t>(message), static_cast<int32_t>(a1), static_cast<int32_t>(a2), 0);
  }
  switch (message) {
    case kWndMsgCommand: {
      UIWindows* windows = InstanceUIWindows();
      if (a1 == kCloseButtonId) {
        if (windows) windows->CloseWindowById(kWindowId);
      } else if (a1 == kCmdTracker) {
        if (UIWindow* display = windows ? windows->GetOpenWindow(kWindowIdQuestDisplay) : nullptr)
          display->SetShow(a2 ? 1 : 0);
      } else if (a1 >= kCmdFirstRowBox && a1 < kCmdFirstRowBox + kRows) {
        if (sender) OnRowBox(sender, static_cast<int>(a1 - kCmdFirstRowBox), static_cast<int32_t>(a2));
      } else {
        return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
      }
      return 0;
    }
    case kWndMsgScrollVertical: return ScrollTo(m_firstRow + static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollTo(m_firstRow - kQuestBookPage);
    case kWndMsgScrollDown: return ScrollTo(m_firstRow + kQuestBookPage);
    case kWndMsgTabChosen:
      ChooseTab(static_cast<int>(a1));
      Trace();
      return 0;
    case kWndMsgRefreshData: {
      const int kind = static_cast<int>(a1);
      const uint32_t questId = static_cast<uint32_t>(a2);
      if (questId != 0) {
        for (int i = 0; i < kTabs; ++i) {
          const std::vector<uint32_t>& list = m_lists[static_cast<size_t>(i)];
          if (std::find(list.begin(), list.end(), questId) == list.end()) continue;
          HandleMessage(this, kWndMsgTabChosen, i, 0, 0, 0);
          RebuildLists(kind, questId);
          UpdateScroll();
          Invalidate();
          Trace();
          return 0;
        }
        if (UIWindows* windows = InstanceUIWindows()) {
          windows->MessageBox(kQuestBookNotFound, kQuestBookBoxOk, 0, 0, 0, UIMessageBox::kKoreanCaption,
                              kQuestBookBoxWidth, kQuestBookBoxHeight, 0);
        }
        return 0;
      }
      RebuildLists(kind, 0);
      UpdateScroll();
      Invalidate();
      Trace();
      return 0;
    }
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIRenewQuestWnd::OnLButtonDown(int x, int y) {
  if (y <= kQuestBookTitleStrip) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (x < kRowLeft || x > kRowRight || y < kRowTop || y > kRowsBottom) return;
  const int row = (y - kRowTop) / kRowHeight + m_firstRow;
  const std::vector<uint32_t>& list = m_lists[static_cast<size_t>(m_tab)];
  if (row < 0 || static_cast<size_t>(row) >= list.size()) return;
  m_pressed = 1;
  m_selected = row;
  Invalidate();
  ShowDetail(list[static_cast<size_t>(row)], m_tab == kTabRecommended);
}

void UIRenewQuestWnd::OnLButtonUp(int x, int y) {
  m_pressed = 0;
  Invalidate();
  UIFrameWnd::OnLButtonUp(x, y);
}

void UIRenewQuestWnd::OnMouseWheel(int delta) {
  if (!m_scrollEnabled || delta == 0) return;
  // The bar reports its moves to the window as message 7: the wheel moves the rows the same way.
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? kQuestBookWheelStep : -kQuestBookWheelStep, 0, 0, 0);
}

void UIRenewQuestWnd::OnDraw() {
  ClearDC(kColorKey);
  const std::string background = "bg_quest" + std::to_string(m_tab + 1) + ".bmp";
  if (CBitmapRes* back = QuestBookBitmap(background)) DrawBitmap(0, 0, back, true);
  TextOut(45, 2, GetMsgString(kQuestBookMsgTitle), 0, 0, 13, 0, 0);
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const std::vector<uint32_t>& list = m_lists[static_cast<size_t>(m_tab)];
  for (int r = 0; r < kRows; ++r) {
    const size_t index = static_cast<size_t>(m_firstRow + r);
    if (index >= list.size()) break;
    std::string title;
    std::string summary;
    if (m_tab == kTabRecommended) {
      const RecommendedQuestRecord* record = InstanceCRenewQuestMgr()->FindRecommendedQuestOrNull(list[index]);
      if (!record) break;
      title = record->title;
      summary = record->subtitle;
    } else {
      const auto it = quests->GetQuests().find(list[index]);
      if (it == quests->GetQuests().end()) break;
      title = it->second.title;
      summary = it->second.subtitle;
    }
    const int off = kRowHeight * r;
    const bool selected = static_cast<int>(index) == m_selected;
    const int p = selected ? m_pressed : 0;
    const char* back =
        selected ? (m_pressed ? "bg_questList_press.bmp" : "bg_questList_check.bmp") : "bg_questList.bmp";
    if (CBitmapRes* row = QuestBookBitmap(back)) DrawBitmap(kRowLeft, off + kRowTop + p, row, true);
    if (UIStaticBitmap* icon = m_icons[static_cast<size_t>(r)])
      icon->Move(kQuestBookIconX, off + kRowTop + kQuestBookIconRise + p);
    const int y = off + kRowTop + p;
    TextOut(kQuestBookTextX, y + kQuestBookTitleRise, title.c_str(), 0, 0, 12,
            selected ? kQuestBookTitlePressed : kQuestBookTitleColour, kQuestBookBold);
    TextOut(kQuestBookTextX, y + kQuestBookSummaryRise, summary.c_str(), 0, 0, 12, kQuestBookSummaryColour, 0);
  }
}
