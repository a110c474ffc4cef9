#include "windows/character/choosewnd.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/taggedrecord.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"
#include "windows/character/saydialogwnd.h"

REGISTER_WINDOW(UIChooseWnd::kWindowId, UIChooseWnd);
REGISTER_WINDOW(UIChooseWarpWnd::kWindowId, UIChooseWarpWnd);

namespace {

constexpr size_t kRestoreRowBytes = 259;

// The list, OK and cancel of both windows; a double click on a row reaches the window as OK.
UIListBox* AddListAndButtons(UIFrameWnd& window, int width, int height) {
  auto* list = new UIListBox();
  list->Init(12, 26, std::max(width - 24, 20), std::max(height - 55, 30), 0);
  list->m_backRed = list->m_backGreen = list->m_backBlue = 240;
  list->SetId(kBtnOk);
  window.AddChild(list);
  dialogparts::AddDialogButton(window, kBtnOk, width - 92, height - 24, "btn_ok");
  dialogparts::AddDialogButton(window, kBtnCancel, width - 46, height - 24, "btn_cancel");
  window.m_enterCommandId = kBtnOk;
  return list;
}

// Reads the rows of a run of state records: the start tag first, then rows until the end tag.
template <class OnRow>
bool ReadRows(std::span<const uint8_t> records, uint16_t start, uint16_t end, uint16_t rowTag, OnRow onRow) {
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  if (!NextTaggedRecord(records, offset, tag, payload) || tag != start) return false;
  while (NextTaggedRecord(records, offset, tag, payload)) {
    if (tag == end) return true;
    if (tag != rowTag) continue;
    char row[kRestoreRowBytes + 1] = {};
    std::memcpy(row, payload.data(), std::min(payload.size(), kRestoreRowBytes));
    onRow(row);
  }
  return false;
}

UIStateRecords RowRecords(uint16_t start, uint16_t end, uint16_t rowTag, const std::vector<std::string>& rows) {
  UIStateRecords records;
  records.push_back({start, {}});
  for (const std::string& row : rows) records.push_back({rowTag, {row.begin(), row.end()}});
  records.push_back({end, {}});
  return records;
}

}  // namespace

// ---- The NPC menu ----

bool UIChooseWnd::OptionRowText(const std::string& option, std::string& row) {
  const std::string hidden = GetMsgString(kMsgHiddenOption);
  if (!hidden.empty() && option.find(hidden) != std::string::npos) return false;
  const size_t prefix = std::strlen(kItemPrefix);
  if (option.compare(0, prefix, kItemPrefix) == 0) {
    size_t end = prefix;
    while (end < option.size() && end - prefix < kItemDigits && std::isxdigit(static_cast<unsigned char>(option[end])))
      ++end;
    if (end > prefix) {
      // The run is read as a decimal number: reading stops at its first other character.
      const std::string run = option.substr(prefix, end - prefix);
      const int32_t number = static_cast<int32_t>(std::strtol(run.c_str(), nullptr, 10));
      row.clear();
      if (number != 0) {
        CItemRecord item;
        item.SetItemNumber(number);
        item.GetTableName(row);
      }
      return true;
    }
  }
  row = option;
  return true;
}

void UIChooseWnd::OnCreate(int width, int height) { m_list = AddListAndButtons(*this, width, height); }

void UIChooseWnd::SaveLayout() {
  if (!m_savedRect) return;
  m_savedRect[0] = m_x;
  m_savedRect[1] = m_y;
  m_savedRect[2] = m_w;
  m_savedRect[3] = m_h;
}

void UIChooseWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

void UIChooseWnd::AddOption(const char* text) {
  if (!text || !m_list) return;
  ++m_optionCounter;
  std::string row;
  if (!OptionRowText(text, row)) return;
  m_list->AddString(row.c_str());
  m_rowOptions.push_back(m_optionCounter);
}

void UIChooseWnd::Answer() {
  if (!dialogparts::TakeConversationPress()) return;
  if (!m_list || m_list->GetRowCount() == 0) {
    HandleMessage(nullptr, kWndMsgCommand, kBtnCancel, 0, 0, 0);
    return;
  }
  const int row = m_list->GetCurSel();
  if (row < 0 || row >= static_cast<int>(m_rowOptions.size())) return;
  dialogparts::SendToMode(kModeMsgMenuAnswer, m_rowOptions[static_cast<size_t>(row)] + 1, m_npcId);
  InstanceUIWindowMgr()->CloseWindowById(kWindowId);
}

void UIChooseWnd::TakeSavedRect(int32_t* rect) {
  m_savedRect = rect;
  if (!rect) return;
  dialogparts::FitSavedRect(rect, kWidth, kHeight, kDefaultX, kDefaultY);
  Move(rect[0], rect[1]);
}

int64_t UIChooseWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (dialogparts::RefusedWhileComposingMail()) return 0;
  switch (message) {
    case kWndMsgCommand:
      RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                  static_cast<int32_t>(a4));
      if (a1 == kBtnOk) {
        Answer();
      } else if (a1 == kBtnCancel) {
        dialogparts::SendToMode(kModeMsgMenuAnswer, -1, m_npcId);
        dialogparts::SendToMode(kModeMsgEndTalk);
      }
      return 0;
    case kWndMsgUp:
    case kWndMsgDown:
      if (m_list) m_list->HandleMessage(sender, message, a1, a2, a3, a4);
      return 0;
    case kMsgAddOption: AddOption(reinterpret_cast<const char*>(a1)); return 0;
    case kMsgNpcId: m_npcId = static_cast<int32_t>(a1); return 0;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<int32_t*>(a1)); return 0;
    case kWndMsgRestoreState:
      if (a1 && a2 > 0) Restore({reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)});
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIChooseWnd::GetStateRecords() {
  return RowRecords(kTagStart, kTagEnd, kTagRow, m_list ? m_list->GetRows() : std::vector<std::string>{});
}

void UIChooseWnd::Restore(std::span<const uint8_t> records) {
  ReadRows(records, kTagStart, kTagEnd, kTagRow, [this](const char* row) {
    HandleMessage(nullptr, kMsgAddOption, reinterpret_cast<intptr_t>(row), 0, 0, 0);
  });
  if (UIWindow* talk = InstanceUIWindowMgr()->FindWindowById(kWindowIdSayDialog)) {
    talk->HandleMessage(nullptr, UISayDialogWnd::kMsgWithdrawButton, 0, 0, 0, 0);
  }
}

// ---- The warp destinations ----

void UIChooseWarpWnd::OnCreate(int width, int height) {
  auto* title = new UIStaticText();
  title->Create(width - 30, 15);
  title->Move(12, 9);
  title->SetFont(0, 12, 0);
  title->SetText(GetMsgString(kMsgTitle), 0);
  AddChild(title);
  m_list = AddListAndButtons(*this, width, height);
  m_entries.reserve(6);
}

void UIChooseWarpWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

void UIChooseWarpWnd::AddDestination(const char* text) {
  if (!text || !m_list) return;
  const std::string raw = text;
  std::string row;
  if (raw == kRandom) row = GetMsgString(kMsgRandom);
  else if (raw == kCancel) row = GetMsgString(kMsgCancel);
  else if (CClientContext* context = InstanceCClientContext())
    row = context->GetMapDisplayName(context->ToRswName(raw));
  else row = raw;
  m_list->AddString(row.c_str());
  m_entries.push_back(raw);
}

int64_t UIChooseWarpWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: {
      RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                  static_cast<int32_t>(a4));
      const int row = m_list ? m_list->GetCurSel() : -1;
      if (a1 == kBtnOk && row >= 0 && row < static_cast<int>(m_entries.size())) {
        const std::string entry = m_entries[static_cast<size_t>(row)];
        dialogparts::SendToMode(kModeMsgWarpAnswer, reinterpret_cast<intptr_t>(entry.c_str()), m_skillId);
        InstanceUIWindowMgr()->CloseWindowById(kWindowId);
      } else if (a1 == kBtnCancel) {
        dialogparts::SendToMode(kModeMsgWarpAnswer, reinterpret_cast<intptr_t>(kCancel), m_skillId);
        InstanceUIWindowMgr()->CloseWindowById(kWindowId);
      }
      return 0;
    }
    case kWndMsgUp:
    case kWndMsgDown:
      if (m_list) m_list->HandleMessage(sender, message, a1, a2, a3, a4);
      return 0;
    case kMsgAddDestination: AddDestination(reinterpret_cast<const char*>(a1)); return 0;
    case kMsgSkillId: m_skillId = static_cast<int32_t>(a1); return 0;
    case kWndMsgRestoreState:
      if (a1 && a2 > 0) Restore({reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)});
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIChooseWarpWnd::GetStateRecords() { return RowRecords(kTagStart, kTagEnd, kTagRow, m_entries); }

void UIChooseWarpWnd::Restore(std::span<const uint8_t> records) {
  // The live lists end in "cancel" already: the restore adds it only when the records lack it.
  const bool ended = ReadRows(records, kTagStart, kTagEnd, kTagRow, [this](const char* row) {
    HandleMessage(nullptr, kMsgAddDestination, reinterpret_cast<intptr_t>(row), 0, 0, 0);
  });
  if (ended && (m_entries.empty() || m_entries.back() != kCancel)) AddDestination(kCancel);
}
