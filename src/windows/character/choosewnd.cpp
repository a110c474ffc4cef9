#include "windows/character/choosewnd.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "ui/controls/listbox.h"
#include "ui/recordedcommand.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"
#include "windows/character/chooserparts.h"
#include "windows/character/dialogparts.h"
#include "windows/character/saydialogwnd.h"

REGISTER_WINDOW(UIChooseWnd::kWindowId, UIChooseWnd);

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

void UIChooseWnd::OnCreate(int width, int height) { m_list = chooserparts::AddListAndButtons(*this, width, height); }

void UIChooseWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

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
  dialogparts::SendToMode(kReqNpcMenuChoice, m_rowOptions[static_cast<size_t>(row)] + 1, m_npcId);
  InstanceUIWindows()->CloseWindowById(kWindowId);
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
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 == kBtnOk) {
        Answer();
      } else if (a1 == kBtnCancel) {
        dialogparts::SendToMode(kReqNpcMenuChoice, -1, m_npcId);
        dialogparts::SendToMode(kReqCloseShopWindows);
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
  return chooserparts::RowRecords(kTagStart, kTagEnd, kTagRow, m_list ? m_list->GetRows() : std::vector<std::string>{});
}

void UIChooseWnd::Restore(std::span<const uint8_t> records) {
  chooserparts::ReadRows(records, kTagStart, kTagEnd, kTagRow, [this](const char* row) {
    HandleMessage(nullptr, kMsgAddOption, reinterpret_cast<intptr_t>(row), 0, 0, 0);
  });
  if (UIWindow* talk = InstanceUIWindows()->FindWindowById(kWindowIdSayDialog)) {
    talk->HandleMessage(nullptr, UISayDialogWnd::kMsgWithdrawButton, 0, 0, 0, 0);
  }
}
