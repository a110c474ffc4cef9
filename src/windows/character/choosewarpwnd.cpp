#include "windows/character/choosewarpwnd.h"

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uistatictext.h"
#include "ui/recordedcommand.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/chooserparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIChooseWarpWnd::kWindowId, UIChooseWarpWnd);

void UIChooseWarpWnd::OnCreate(int width, int height) {
  auto* title = new UIStaticText();
  title->Create(width - 30, 15);
  title->Move(12, 9);
  title->SetFont(0, 12, 0);
  title->SetText(GetMsgString(kMsgTitle), 0);
  AddChild(title);
  m_list = chooserparts::AddListAndButtons(*this, width, height);
  m_entries.reserve(6);
}

void UIChooseWarpWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

void UIChooseWarpWnd::AddDestination(const char* text) {
  if (!text || !m_list) return;
  const std::string raw = text;
  m_list->AddString(chooserparts::WarpDestinationRow(raw).c_str());
  m_entries.push_back(raw);
}

int64_t UIChooseWarpWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: {
      RecordCommandValues(*this, a1, a2, a3, a4);
      const int row = m_list ? m_list->GetCurSel() : -1;
      if (a1 == kBtnOk && row >= 0 && row < static_cast<int>(m_entries.size())) {
        const std::string entry = m_entries[static_cast<size_t>(row)];
        dialogparts::SendToMode(kReqWarpChoice, reinterpret_cast<intptr_t>(entry.c_str()), m_skillId);
        InstanceUIWindows()->CloseWindowById(kWindowId);
      } else if (a1 == kBtnCancel) {
        dialogparts::SendToMode(kReqWarpChoice, reinterpret_cast<intptr_t>(kCancel), m_skillId);
        InstanceUIWindows()->CloseWindowById(kWindowId);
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

UIStateRecords UIChooseWarpWnd::GetStateRecords() {
  return chooserparts::RowRecords(kTagStart, kTagEnd, kTagRow, m_entries);
}

void UIChooseWarpWnd::Restore(std::span<const uint8_t> records) {
  // The live lists end in "cancel" already: the restore adds it only when the records lack it.
  const bool ended = chooserparts::ReadRows(records, kTagStart, kTagEnd, kTagRow, [this](const char* row) {
    HandleMessage(nullptr, kMsgAddDestination, reinterpret_cast<intptr_t>(row), 0, 0, 0);
  });
  if (ended && (m_entries.empty() || m_entries.back() != kCancel)) AddDestination(kCancel);
}
