#include "windows/mapchat/changenamewnd.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "context/loginrecords.h"
#include "context/loginvalues.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/tagmgr.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIChangeNameWnd::kWindowId, UIChangeNameWnd);

namespace {

constexpr const char* kMakerKorean = "\xC7\xD2\xBA\xB8\xB8\xA5";  // "할보른"
constexpr const char* kMakerLatin = "halvorn";

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

void UIChangeNameWnd::OnCreate(int width, int height) {
  dialogparts::AddDialogButton(*this, kBtnOk, width - 93, height - 24, "btn_ok");
  dialogparts::AddDialogButton(*this, kBtnCancel, width - 46, height - 24, "btn_cancel");
  m_edit = new UIBitmapEditCtrl();
  m_edit->SetBitmap((std::string(kUIFolder) + "login_interface\\name-edit.bmp").c_str());
  if (m_edit->GetWidth() == 0) m_edit->Create(70, 18);
  m_edit->Move(60, 44);
  m_edit->m_maxLength = kNameBytes;
  m_edit->SetId(kBtnOk);
  AddChild(m_edit);
  InstanceUIWindows()->SetFocus(m_edit);
  m_enterCommandId = kBtnOk;
}

void UIChangeNameWnd::OnDraw() {
  DrawBitmap(0, 0, dialogparts::InterfacePicture("login_interface\\change_name.bmp"), false);
}

bool UIChangeNameWnd::FitsNameWidth(const std::string& name) {
  int width = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) {
      width += 2;
      ++i;
    } else {
      width += 1;
    }
  }
  return width < kNameBytes;
}

bool UIChangeNameWnd::IsReservedName(const std::string& name) {
  if (name.find(kMakerKorean) != std::string::npos) return true;
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
  if (lower.find(kMakerLatin) != std::string::npos) return true;
  for (size_t at = 0; at <= 2; ++at) {
    if (lower.compare(at, 3, "[gm") == 0) return true;
  }
  return false;
}

void UIChangeNameWnd::Confirm() {
  const std::string name = m_edit->OwnText();
  auto refuse = [&](int message, bool empty) {
    dialogparts::Box(GetMsgString(message), dialogparts::kBoxOk);
    if (empty) m_edit->SetText("");
  };
  if (CTagMgr::HasLinkTag(name)) return refuse(kMsgLinkTag, true);
  if (name.find('\n') != std::string::npos) return refuse(kMsgLineFeed, true);
  if (ClientInfo.ServiceType == kServiceAmerica && !TextRules::IsAsciiText(name)) return refuse(kMsgNotAscii, true);
  if (name.size() < kMinBytes) return refuse(kMsgTooShort, false);
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  const bool blank = name.empty() || TextRules::HasEdgeBlank(name);
  if (filter && !filter->IsClean(name.c_str())) {
    refuse(kMsgForbidden, false);
    if (blank) refuse(kMsgEdgeBlank, false);
    return;
  }
  if (blank) return refuse(kMsgEdgeBlank, false);
  if (name.size() >= static_cast<size_t>(kNameBytes) || !FitsNameWidth(name)) return refuse(kMsgTooLong, true);
  if (IsReservedName(name) || !m_record) return;
  const std::string question = FormatMessageText(GetMsgString(kMsgConfirm), {name});
  if (dialogparts::Box(question, dialogparts::kBoxYesNo) != kBtnYes) return;
  LoginContextValues& login = (*ContextLogin());
  login.pendingRenameId = m_record->charId;
  std::memset(login.pendingRenameName, 0, sizeof(login.pendingRenameName));
  std::memcpy(login.pendingRenameName, name.data(), name.size());
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacket08FC);
  out.U32(m_record->charId);
  char field[kNameBytes] = {};
  std::memcpy(field, name.data(), name.size());
  out.Bytes(field, sizeof(field));
  dialogparts::SendPacket(std::move(packet));
  InstanceUIWindows()->PostDeleteWindow(this);
}

int64_t UIChangeNameWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) Confirm();
      else if (a1 == kBtnCancel) InstanceUIWindows()->PostDeleteWindow(this);
      return 0;
    case kWndMsgSetUp:
      m_record = reinterpret_cast<CharacterRecord*>(a1);
      if (m_record && m_edit) m_edit->SetText(m_record->name);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
