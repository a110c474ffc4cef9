#include "windows/character/saydialogwnd.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "core/taggedrecord.h"
#include "network/replaymgr.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UISayDialogWnd::kWindowId, UISayDialogWnd);

namespace {

constexpr int kButtonGap = 4;
constexpr int kButtonRise = 24;

}  // namespace

void UISayDialogWnd::OnCreate(int width, int height) {
  m_viewer = new UITextViewer();
  m_viewer->Init(10, 10, width - 20, height - 40, 0);
  AddChild(m_viewer);
  m_npcId = 0;
  m_enterCommandId = kBtnEscape;
  m_escCommandId = kBtnEscape;
  m_clearOnNextText = 0;
}

void UISayDialogWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (m_viewer) m_viewer->Resize(width - 20, height - 40);
}

void UISayDialogWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

void UISayDialogWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

void UISayDialogWnd::AddButton(int32_t id, const char* name) {
  if (!name) return;
  auto* button = new UIBitmapButton();
  const std::string base = std::string(kUIFolder) + name;
  button->SetBitmapName((base + ".bmp").c_str(), UIButton::kStateNormal);
  button->SetBitmapName((base + "_a.bmp").c_str(), UIButton::kStateHover);
  button->SetBitmapName((base + "_b.bmp").c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  // Right to left along the bottom edge in the order of adding; a removed one leaves its place.
  int x = m_w - kButtonGap;
  for (const UIBitmapButton* other : m_buttons) x -= other->GetWidth() + kButtonGap;
  button->Move(x - button->GetWidth(), m_h - kButtonRise);
  button->SetId(id);
  AddChild(button);
  m_buttons.push_back(button);
}

void UISayDialogWnd::RemoveButton(int32_t id) {
  auto it =
      std::find_if(m_buttons.begin(), m_buttons.end(), [id](const UIBitmapButton* b) { return b->GetId() == id; });
  if (it == m_buttons.end()) return;
  (*it)->Move(m_w, m_h);
  InstanceUIWindows()->PostDeleteWindow(*it);
  m_buttons.erase(it);
}

void UISayDialogWnd::OfferButton(int32_t enter, int32_t modeMessage, const char* name) {
  m_enterCommandId = enter;
  m_modeMessage = modeMessage;
  AddButton(kCmdConversation, name);
  Invalidate();
}

void UISayDialogWnd::TakeSavedRect(int32_t* rect) {
  m_savedRect = rect;
  if (!rect) return;
  dialogparts::FitSavedRect(rect, kWidth, kHeight, kDefaultX, kDefaultY);
  Move(rect[0], rect[1]);
}

int64_t UISayDialogWnd::OnCommand(intptr_t id, intptr_t a2, intptr_t a3, intptr_t a4) {
  RecordEvent(static_cast<int32_t>(id), static_cast<int32_t>(a2), static_cast<int32_t>(a3), m_modeMessage);
  const int32_t modeMessage = ShellState.ReplayPlaybackActive ? static_cast<int32_t>(a4) : m_modeMessage;
  if (id == kBtnEscape) return 0;
  if (id != kCmdConversation) {
    dialogparts::SendToMode(modeMessage, m_npcId, id);
    return 0;
  }
  if (!dialogparts::TakeConversationPress()) return 0;
  dialogparts::SendToMode(modeMessage, m_npcId, kCmdConversation);
  m_clearOnNextText = 1;
  HandleMessage(nullptr, kMsgWithdrawButton, 0, 0, 0, 0);
  return 0;
}

int64_t UISayDialogWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  if (dialogparts::RefusedWhileComposingMail()) return 0;
  switch (message) {
    case kWndMsgCommand: return OnCommand(a1, a2, a3, a4);
    case kWndMsgUp:
    case kWndMsgDown:
      if (m_viewer) m_viewer->HandleMessage(sender, message, a1, a2, a3, a4);
      return 0;
    case kMsgOfferNext: OfferButton(kCmdConversation, kReqNpcNext, "btn_next"); return 0;
    case kWndMsgDialogText:
      if (a1 && m_viewer) {
        if (m_clearOnNextText) {
          m_viewer->ResetContent();
          m_clearOnNextText = 0;
        }
        m_viewer->HandleMessage(nullptr, kWndMsgSetText, a1, a3, 1, 0);
      }
      m_npcId = static_cast<int32_t>(a2);
      return 0;
    case kMsgWithdrawButton:
      m_enterCommandId = kBtnEscape;
      RemoveButton(kCmdConversation);
      Invalidate();
      return 0;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<int32_t*>(a1)); return 0;
    case kMsgOfferClose: OfferButton(kBtnClose, kReqNpcClose, "btn_close"); return 0;
    case kWndMsgRemoveAll:
      if (m_viewer) m_viewer->ResetContent();
      return 0;
    case kWndMsgResultMessage: m_modeMessage = static_cast<int32_t>(a1); return 0;
    case kWndMsgAddButton: AddButton(static_cast<int32_t>(a1), reinterpret_cast<const char*>(a2)); return 0;
    case kMsgRemoveButton: RemoveButton(static_cast<int32_t>(a1)); return 0;
    case kWndMsgRestoreState:
      if (a1 && a2 > 0) Restore({reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)});
      return 0;
    default: UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4); return 0;
  }
}

UIStateRecords UISayDialogWnd::GetStateRecords() {
  UIStateRecords records;
  records.push_back({kTagStart, {}});
  if (m_viewer) {
    for (const std::string& row : m_viewer->GetRows()) records.push_back({kTagRow, {row.begin(), row.end()}});
  }
  std::vector<uint8_t> flag(4);
  std::memcpy(flag.data(), &m_clearOnNextText, 4);
  records.push_back({kTagClearFlag, flag});
  records.push_back({kTagEnd, {}});
  return records;
}

void UISayDialogWnd::Restore(std::span<const uint8_t> records) {
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  if (!NextTaggedRecord(records, offset, tag, payload) || tag != kTagStart) return;
  while (NextTaggedRecord(records, offset, tag, payload) && tag != kTagEnd) {
    if (tag == kTagRow) {
      // A row longer than the restore buffer keeps its first bytes.
      char row[kRestoreRowBytes + 1] = {};
      std::memcpy(row, payload.data(), std::min(payload.size(), kRestoreRowBytes));
      HandleMessage(nullptr, kWndMsgDialogText, reinterpret_cast<intptr_t>(row), 0, 0, 0);
    } else if (tag == kTagClearFlag && payload.size() >= 4) {
      std::memcpy(&m_clearOnNextText, payload.data(), 4);
    }
  }
}
