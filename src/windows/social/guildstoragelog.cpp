#include "windows/social/guildstoragelog.h"

#include <algorithm>
#include <cstdio>

#include "context/guildstoragelog.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIGuild_Storage_Log::kWindowId, UIGuild_Storage_Log);

namespace {

constexpr int kStorageLogMsgTitle = 2547;
constexpr int kStorageLogMsgRecentOnly = 2548;
constexpr int kStorageLogMsgTabs[UIGuild_Storage_Log::kTabCount] = {2544, 2545, 2546};
struct StorageLogHeader {
  int message;
  int x;
};
constexpr StorageLogHeader kStorageLogHeaders[] = {{2542, 6}, {2538, 70}, {2539, 150}, {2540, 200}, {2541, 320}};

constexpr int kStorageLogRowTop = 60;
constexpr int kStorageLogRowStep = 15;
struct StorageLogColumn {
  int x;
  int width;
};
constexpr StorageLogColumn kStorageLogColumns[UIGuild_Storage_Log::kColumns] = {
    {50, 100}, {150, 20}, {190, 80}, {280, 130}};
constexpr int kStorageLogRowHeight = 15;

constexpr int kStorageLogBodyTop = 17;
constexpr int kStorageLogTabX = 0, kStorageLogTabY = 17;
constexpr int kStorageLogTabThickness = 20, kStorageLogTabPadding = 50;
constexpr int32_t kStorageLogTabLit = 0xC89623;
constexpr int32_t kStorageLogTabDefault = -1;

constexpr int kStorageLogPageX = 175, kStorageLogPageY = 228;
constexpr int kStorageLogNoteX = 234, kStorageLogNoteY = 23, kStorageLogNoteHeight = 11;
constexpr uint32_t kStorageLogNoteColour = 255;
constexpr int kStorageLogHeaderY = 47;
constexpr int kStorageLogTextHeight = 12;
constexpr int kStorageLogArrowX = 6;

constexpr const char* kStorageLogFolder = "basic_interface\\";
struct StorageLogButton {
  const char* name;
  int command;
  int x, y;
};
constexpr StorageLogButton kStorageLogButtons[] = {
    {"stickon", UIGuild_Storage_Log::kCmdPreviousPage, 160, 229},
    {"stickoff", UIGuild_Storage_Log::kCmdNextPage, 215, 229},
    {"btn_close", UIGuild_Storage_Log::kCmdClose, 350, 225},
};

int32_t StorageLogPages(size_t count) {
  return static_cast<int32_t>((count + UIGuild_Storage_Log::kRowsPerPage - 1) / UIGuild_Storage_Log::kRowsPerPage);
}

}  // namespace

UIGuild_Storage_Log::UIGuild_Storage_Log() {
  const std::vector<GuildStorageLogEntry>* lists[kTabCount] = {&GuildStorageLog.all, &GuildStorageLog.putIn,
                                                               &GuildStorageLog.takenOut};
  for (int t = 0; t < kTabCount; ++t) {
    m_listSizes[t] = static_cast<int32_t>(lists[t]->size());
    m_pageCounts[t] = StorageLogPages(lists[t]->size());
  }
}

// The lists belong to the log just shown: the next request starts from empty ones.
UIGuild_Storage_Log::~UIGuild_Storage_Log() { GuildStorageLog.Reset(); }

void UIGuild_Storage_Log::OnCreate(int, int) {
  for (int row = 0; row < kRowsPerPage; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const StorageLogColumn& c = kStorageLogColumns[column];
      m_cells[row][column] =
          wndparts::AddText(this, c.x, kStorageLogRowTop + kStorageLogRowStep * row, c.width, kStorageLogRowHeight, "");
    }
  }
  for (const StorageLogButton& b : kStorageLogButtons) {
    AddNamedButton((std::string(kStorageLogFolder) + b.name).c_str(), b.command, b.x, b.y);
  }
  m_tabs = new UITabControl();
  m_tabs->Create(1, kStorageLogTabThickness, kStorageLogTabPadding, 1, 0, 0, UITabControl::kDefaultBackground,
                 UITabControl::kDefaultBackground, UITabControl::kDefaultFrame, UITabControl::kDefaultFrame, 0, 0);
  m_tabs->Move(kStorageLogTabX, kStorageLogTabY);
  AddChild(m_tabs);
  for (int message : kStorageLogMsgTabs) m_tabs->AddTab(GetMsgString(message));
}

UIStaticText* UIGuild_Storage_Log::GetCell(int row, int column) const {
  if (row < 0 || row >= kRowsPerPage || column < 0 || column >= kColumns) return nullptr;
  return m_cells[row][column];
}

const std::vector<GuildStorageLogEntry>& UIGuild_Storage_Log::CurrentList() const {
  switch (m_currentTab) {
    case kTabPutIn: return GuildStorageLog.putIn;
    case kTabTakenOut: return GuildStorageLog.takenOut;
    default: return GuildStorageLog.all;
  }
}

std::string UIGuild_Storage_Log::PageText() const {
  int32_t pages = m_pageCounts[m_currentTab];
  if (m_currentTab != kTabAll && pages == 0) pages = 1;
  char text[32];
  std::snprintf(text, sizeof text, "%02d / %02d", m_page, pages);
  return text;
}

void UIGuild_Storage_Log::FillPage() {
  const std::vector<GuildStorageLogEntry>& list = CurrentList();
  // The size taken when the window was made, unless a newer log has since left fewer.
  const int32_t size = std::min(m_listSizes[m_currentTab], static_cast<int32_t>(list.size()));
  while (m_nextRow <= kRowsPerPage && m_nextRecord < size) {
    const GuildStorageLogEntry& entry = list[static_cast<size_t>(m_nextRecord)];
    m_shownDirections.push_back(entry.action);
    const bool red = entry.lastByte == 1;
    const std::array<std::string, kColumns> texts = {entry.itemName, std::to_string(entry.amount), entry.characterName,
                                                     entry.timeText};
    for (int column = 0; column < kColumns; ++column) {
      UIStaticText* cell = m_cells[m_nextRow - 1][column];
      if (!cell) continue;
      cell->SetTextColor(red ? 255 : 0, 0, 0);
      if (column == kColumns - 1) cell->SetTextEllipsis(texts[column].c_str());
      else cell->SetText(texts[column].c_str(), 0);
    }
    ++m_nextRow;
    ++m_nextRecord;
  }
}

void UIGuild_Storage_Log::ClearRows() {
  for (auto& row : m_cells) {
    for (UIStaticText* cell : row) {
      if (cell) cell->SetText("", 0);
    }
  }
  Invalidate();
}

void UIGuild_Storage_Log::NextPage() {
  if (m_page >= m_pageCounts[m_currentTab]) return;
  m_nextRow = 1;
  ++m_page;
  m_shownDirections.clear();
  HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

void UIGuild_Storage_Log::PreviousPage() {
  if (m_page <= 1) return;
  if (m_nextRow == kRowsPerPage + 1) m_nextRecord -= 2 * kRowsPerPage;
  else m_nextRecord = m_nextRecord - m_nextRecord % kRowsPerPage - kRowsPerPage;
  // Pages turned faster than drawn leave fewer records behind than the step back takes.
  m_nextRecord = std::max(m_nextRecord, 0);
  m_nextRow = 1;
  --m_page;
  m_shownDirections.clear();
  HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

void UIGuild_Storage_Log::ChooseTab(int32_t tab) {
  if (tab < 0 || tab >= kTabCount) return;
  m_currentTab = tab;
  m_page = 1;
  m_nextRow = 1;
  m_nextRecord = 0;
  m_shownDirections.clear();
  HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

int64_t UIGuild_Storage_Log::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCmdClose, kWindowId)) return 0;
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdNextPage) {
        NextPage();
      } else if (a1 == kCmdPreviousPage) {
        PreviousPage();
      }
      return 0;
    case kWndMsgTabChosen: ChooseTab(static_cast<int32_t>(a1)); return 0;
    case kWndMsgRefresh: ClearRows(); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIGuild_Storage_Log::OnDraw() {
  DrawTitleBar(false, GetMsgString(kStorageLogMsgTitle), 0);
  DrawBackground(kStorageLogBodyTop, 0, nullptr);
  DrawButtonBar(0, m_w, 1);
  if (m_tabs) {
    for (int32_t& colour : m_tabs->m_tabColors) colour = kStorageLogTabDefault;
    if (static_cast<size_t>(m_currentTab) < m_tabs->m_tabColors.size()) {
      m_tabs->m_tabColors[static_cast<size_t>(m_currentTab)] = kStorageLogTabLit;
    }
    m_tabs->Invalidate();
  }
  const char* note = GetMsgString(kStorageLogMsgRecentOnly);
  TextOut(kStorageLogNoteX, kStorageLogNoteY, note, 0, 0, kStorageLogNoteHeight, kStorageLogNoteColour, 0);
  for (const StorageLogHeader& h : kStorageLogHeaders) {
    TextOut(h.x, kStorageLogHeaderY, GetMsgString(h.message), 0, 0, kStorageLogTextHeight, 0, 0);
  }
  const std::string page = PageText();
  TextOut(kStorageLogPageX, kStorageLogPageY, page.c_str(), 0, 0, kStorageLogTextHeight, 0, 0);
  if (CurrentList().empty()) return;
  FillPage();
  const std::string folder = std::string(kUIFolder) + kStorageLogFolder;
  for (size_t i = 0; i < m_shownDirections.size(); ++i) {
    const bool in = m_shownDirections[i] == GuildStorageLogState::kActionPutIn;
    CBitmapRes* arrow = LoadUIBitmap(folder + (in ? "in.bmp" : "out.bmp"));
    if (arrow) DrawBitmap(kStorageLogArrowX, kStorageLogRowTop + kStorageLogRowStep * static_cast<int>(i), arrow, true);
  }
}
