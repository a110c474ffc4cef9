#include "windows/character/partysettingwnd.h"

#include <string>

#include "context/partystate.h"
#include "context/requestvalues.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uibutton.h"
#include "ui/greyedit.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIPartySettingWnd::kWindowId, UIPartySettingWnd);
REGISTER_WINDOW_WITH(kWindowIdPartySetting2, PartySettingNamed, UIPartySettingWnd());
REGISTER_WINDOW(UIPartyInvitationToWnd::kWindowId, UIPartyInvitationToWnd);

namespace {

constexpr int kHeightInParty = 245;
constexpr int kHeightAlone = 180;
constexpr int kHeightNamed = 220;
constexpr int kPartyRadioX = 20;
constexpr int kPartyRadioWidth = 160;
constexpr int kPartyRadioHeight = 12;
constexpr int kPartyRadioHeightTall = 17;
constexpr int kPartyDragBand = 16;
constexpr int kPartyLabelX = 10;
constexpr int kPartyTextHeight = 12;
constexpr uint32_t kPartyChatYellow = 0xFFFF64;
constexpr uint32_t kPartyChatRed = 0x0000FF;
constexpr int kPartyLineKind = 9;
constexpr int32_t kPartyDefaultRect[4] = {280, 246, 280, 180};

// Per pair: the two captions and the radios' y below the layout offset (the first pair's y is fixed).
struct PartyPairRow {
  int captions[2];
  int y[2];
};
constexpr PartyPairRow kPartyPairs[3] = {{{287, 288}, {42, 62}}, {{289, 290}, {37, 57}}, {{739, 740}, {102, 122}}};

constexpr int kMsgPartyTitle = 291;
constexpr int kMsgNamedPartyTitle = 2054;
constexpr int kMsgInvitationTitle = 2056;
constexpr int kMsgPartyOptionsLabel = 292;
constexpr int kMsgPartyNameLabel = 2057;
constexpr int kMsgItemPickupLabel = 293;
constexpr int kMsgItemShareLabel = 738;
constexpr int kMsgInviteeLabel = 2058;

int32_t PartyMemberCount() {
  const PartyState* party = ContextParty();
  return party ? static_cast<int32_t>(party->m_partyList.size()) : 0;
}

void CurrentOptions(int32_t out[3]) {
  const PartyState* party = ContextParty();
  out[0] = party ? party->m_partyOption1 : 0;
  out[1] = party ? party->m_partyOption2 : 0;
  out[2] = party ? party->m_partyOption3 : 0;
}

void PartyChatLine(int message, uint32_t colour, int kind) {
  if (UIWindows* mgr = InstanceUIWindows()) {
    mgr->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), colour, kind, 0);
  }
}

UIEditCtrl* AddPartyEdit(UIWindow& parent, int width, int x, int y) {
  UIEditCtrl* edit = wndparts::AddGreyEdit(&parent, x, y, width, 20, UIPartySettingWnd::kPartyNameBytes, 230);
  if (UIWindows* mgr = InstanceUIWindows()) mgr->SetFocus(edit);
  return edit;
}

void DrawPartyLabel(UIWindow& window, int message, int y) {
  window.TextOut(kPartyLabelX, y, GetMsgString(message), 0, 0, kPartyTextHeight, 0, 0);
}

}  // namespace

int UIPartySettingWnd::LayoutOffsetFor(int height) {
  switch (height) {
    case kHeightInParty: return kOffsetInParty;
    case kHeightAlone: return kOffsetAlone;
    case kHeightNamed: return kOffsetNamed;
    default: return 0;
  }
}

int UIPartySettingWnd::RefusedNameMessage(const std::string& name) {
  if (name.find('#') != std::string::npos) return kMsgNameHash;
  if (name.find("<ITEML>") != std::string::npos || name.find("</ITEML>") != std::string::npos) {
    return kMsgNameItemLink;
  }
  if (name.empty()) return kMsgNameEmpty;
  return 0;
}

bool UIPartySettingWnd::MayChange() { return PartyMemberCount() == 0 || RequestValues.m_isPartyLeader != 0; }

void UIPartySettingWnd::AddOkCancel(int width, int height) {
  dialogparts::AddDialogButton(*this, kBtnOk, width - 92, height - 24, "btn_ok");
  dialogparts::AddDialogButton(*this, kBtnCancel, width - 46, height - 24, "btn_cancel");
}

void UIPartySettingWnd::OnCreate(int width, int height) {
  int32_t current[3];
  CurrentOptions(current);
  m_options[0] = current[0] == 2 ? 0 : current[0];
  m_options[1] = current[1];
  m_options[2] = current[2];
  m_layoutOffset = LayoutOffsetFor(height);
  const int radioHeight = ClientInfo.ServiceType == kServiceBrazil ? kPartyRadioHeightTall : kPartyRadioHeight;
  const bool mayChange = MayChange();
  for (int pair = 0; pair < 3; ++pair) {
    if (pair == 0 && m_layoutOffset != kOffsetInParty) continue;
    for (int i = 0; i < 2; ++i) {
      auto* radio = new UIRadioBtn();
      radio->Create(kPartyRadioWidth, radioHeight);
      const int y = pair == 0 ? kPartyPairs[pair].y[i] : m_layoutOffset + kPartyPairs[pair].y[i];
      radio->Move(kPartyRadioX, y);
      radio->m_caption = GetMsgString(kPartyPairs[pair].captions[i]);
      radio->m_enabled = pair == 0 ? (RequestValues.m_isPartyLeader != 0 ? 1 : 0) : (mayChange ? 1 : 0);
      AddChild(radio);
      m_radios[pair][i] = radio;
    }
    CheckPair(pair);
  }
  if (m_layoutOffset == kOffsetNamed) m_nameEdit = AddPartyEdit(*this, 100, 20, 38);
  m_enterCommandId = kBtnOk;
  AddOkCancel(width, height);
  AddCloseButton("Alt+P", 0);
}

void UIPartySettingWnd::CheckPair(int pair) {
  for (int i = 0; i < 2; ++i) {
    if (m_radios[pair][i])
      m_radios[pair][i]->HandleMessage(this, kWndMsgStateChanged, i == m_options[pair] ? 1 : 0, 0, 0, 0);
  }
}

void UIPartySettingWnd::OnDraw() {
  const int top =
      DrawTitleBar(true, GetMsgString(m_layoutOffset == kOffsetNamed ? kMsgNamedPartyTitle : kMsgPartyTitle), 0);
  DrawBackground(top, 0, nullptr);
  DrawButtonBar(2, 0, 1);
  if (m_layoutOffset == kOffsetInParty) DrawPartyLabel(*this, kMsgPartyOptionsLabel, 22);
  if (m_layoutOffset == kOffsetNamed) DrawPartyLabel(*this, kMsgPartyNameLabel, 22);
  DrawPartyLabel(*this, kMsgItemPickupLabel, m_layoutOffset + 17);
  DrawPartyLabel(*this, kMsgItemShareLabel, m_layoutOffset + 82);
}

void UIPartySettingWnd::OnLButtonDown(int x, int y) {
  if (y <= kPartyDragBand) UIFrameWnd::OnLButtonDown(x, y);
}

void UIPartySettingWnd::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

void UIPartySettingWnd::TakeSavedRect(UIRectInfo* rect) {
  m_rectInfo = rect;
  if (!rect) return;
  // Checked against this window's own size: the place it saved is the one it opens at again.
  if (rect->width != m_w || rect->height != m_h || !RecordOnScreen(*rect)) {
    PlaceRecord(*rect, kPartyDefaultRect[0], kPartyDefaultRect[1], kPartyDefaultRect[2], kPartyDefaultRect[3]);
  }
  Move(rect->x, rect->y);
}

void UIPartySettingWnd::ClickRadio(UIWindow* sender) {
  if (!MayChange()) {
    if (UIWindows* mgr = InstanceUIWindows()) mgr->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    PartyChatLine(kMsgNotLeader, kPartyChatYellow, kPartyLineKind);
    return;
  }
  for (int pair = 0; pair < 3; ++pair) {
    for (int i = 0; i < 2; ++i) {
      if (sender && sender == m_radios[pair][i]) {
        m_options[pair] = i;
        CheckPair(pair);
      }
    }
  }
}

void UIPartySettingWnd::Refresh() {
  if (m_layoutOffset == kOffsetAlone) {
    InstanceUIWindows()->CloseWindowById(kWindowIdPartySetting);
    return;
  }
  Invalidate();
  CurrentOptions(m_options);
  for (int pair = 0; pair < 3; ++pair) CheckPair(pair);
}

void UIPartySettingWnd::Apply() {
  UIWindows* mgr = InstanceUIWindows();
  if (m_layoutOffset != kOffsetNamed) mgr->CloseWindowById(kWindowIdPartySetting);
  if (PartyMemberCount() == 0) {
    if (m_layoutOffset == kOffsetNamed) {
      const std::string name = m_nameEdit ? m_nameEdit->GetText() : "";
      if (const int refused = RefusedNameMessage(name)) {
        PartyChatLine(refused, kPartyChatRed, 0);
        return;
      }
      wndparts::SendToMode(kReqPartyNameDialog, reinterpret_cast<intptr_t>(name.c_str()));
      mgr->CloseWindowById(kWindowIdPartySetting);
      mgr->CloseWindowById(kWindowIdPartySetting2);
    }
    wndparts::SendToMode(kReqPartyCreate, 0, m_options[1], m_options[2]);
    return;
  }
  if (RequestValues.m_isPartyLeader == 0) return;
  int32_t current[3];
  CurrentOptions(current);
  if (current[0] == m_options[0] && current[1] == m_options[1] && current[2] == m_options[2]) return;
  wndparts::SendToMode(kReqPartyOptions, m_options[0], m_options[1], m_options[2]);
}

int64_t UIPartySettingWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        Apply();
      } else if (a1 == kBtnCancel || a1 == kCloseButtonId) {
        InstanceUIWindows()->CloseWindowById(kWindowIdPartySetting);
        InstanceUIWindows()->CloseWindowById(kWindowIdPartySetting2);
      } else if (a1 == kRadioCommand) {
        ClickRadio(sender);
      }
      return 0;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRefresh: Refresh(); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- The invitation (208) ----

void UIPartyInvitationToWnd::OnCreate(int width, int height) {
  m_inviteeEdit = AddPartyEdit(*this, 120, 20, 42);
  AddOkCancel(width, height);
}

void UIPartyInvitationToWnd::OnDraw() {
  const int top = DrawTitleBar(true, GetMsgString(kMsgInvitationTitle), 0);
  DrawBackground(top, 0, nullptr);
  DrawButtonBar(2, 0, 1);
  DrawPartyLabel(*this, kMsgInviteeLabel, 22);
}

int64_t UIPartyInvitationToWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk) {
    const std::string name = m_inviteeEdit ? m_inviteeEdit->GetText() : "";
    if (m_inviteeEdit) m_inviteeEdit->SelectAll();
    if (!name.empty()) wndparts::SendToMode(kReqPartyInvite, reinterpret_cast<intptr_t>(name.c_str()));
    else PartyChatLine(kMsgEmptyInvitee, kPartyChatRed, 0);
  } else if (a1 == kBtnCancel) {
    InstanceUIWindows()->CloseWindowById(kWindowId);
  }
  return 0;
}

// ---- The window manager's steps of the party windows ----

namespace {

// The options window is taller with a party to show.
void SizePartyWindow(UIWindows&, int, UIWindow&, WindowLayout& layout) {
  layout.height = PartyMemberCount() == 0 ? kHeightAlone : kHeightInParty;
}

// 207 shares 53's window: closing it closes 53 and always succeeds.
bool ClosePartyWindow(UIWindows& mgr, int) {
  mgr.CloseWindowById(kWindowIdPartySetting);
  return true;
}

}  // namespace

WINDOW_MADE(UIPartySettingWnd::kWindowId, SizePartyWindow);
WINDOW_CLOSE_STEP(kWindowIdPartySetting2, ClosePartyWindow);
