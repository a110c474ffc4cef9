#include "windows/character/chatroommakewnd.h"

#include <algorithm>
#include <string>

#include "context/chatroommaprule.h"
#include "context/interfacestate.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uistatictext.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/greyedit.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIChatRoomMakeWnd::kWindowId, UIChatRoomMakeWnd);

namespace {

constexpr int kSizes[] = {2, 3, 5, 10, 15, 20};
constexpr int kListWidth = 74;
constexpr int kListRowHeight = 16;
constexpr int kListMaxHeight = 48;
constexpr uint32_t kFieldColour = 0xF2F2F2;  // (242, 242, 242) in either byte order
constexpr uint32_t kNoChatRoomColour = 0x0000FF;

UIStaticText* AddChoiceText(UIWindow& parent, int x, const std::string& text) {
  auto* label = new UIStaticText();
  label->Create(68, 14);
  label->Move(x, 49);
  label->m_backgroundColour = kFieldColour;
  label->SetText(text.c_str(), 0);
  parent.AddChild(label);
  return label;
}

UIEditCtrl* AddField(UIWindow& parent, int x, int y, int width, int maxBytes) {
  return wndparts::AddGreyEdit(&parent, x, y, width, 16, maxBytes, 242);
}

}  // namespace

void UIChatRoomMakeWnd::OnCreate(int, int) {
  m_limit = kDefaultLimit;
  m_type = 0;
  m_sizeTexts.clear();
  m_sizeValues.clear();
  for (const int size : kSizes) {
    m_sizeTexts.push_back(std::to_string(size) + " " + GetMsgString(kMsgPeople));
    m_sizeValues.push_back(size);
  }
  m_typeTexts.assign(1, GetMsgString(kMsgRoomType));
  m_typeValues.assign(1, 0);
  m_closeButton = AddCloseButton("Alt+C", 0);
  dialogparts::AddDialogButton(*this, kBtnOk, 189, 96, "btn_ok");
  dialogparts::AddDialogButton(*this, kBtnCancel, 234, 96, "btn_cancel");
  m_enterCommandId = kBtnOk;
  dialogparts::AddLetterButton(*this, kCmdSizeArrow, 119, 46, "basic_interface\\txtbox_btn_");
  dialogparts::AddLetterButton(*this, kCmdTypeArrow, 256, 46, "basic_interface\\txtbox_btn_");
  m_titleEdit = AddField(*this, 45, 24, 228, kTitleBytes);
  m_passwordEdit = AddField(*this, 182, 70, 90, kPasswordBytes);
  m_passwordEdit->m_maskChar = '*';
  if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_titleEdit);
  const int radioX[2] = {44, 84};
  const int radioWidth[2] = {40, 52};
  const int radioText[2] = {kMsgPublic, kMsgPrivate};
  for (int i = 0; i < 2; ++i) {
    m_radios[i] = new UIRadioBtn();
    m_radios[i]->Create(radioWidth[i], 12);
    m_radios[i]->Move(radioX[i], 70);
    m_radios[i]->m_caption = GetMsgString(radioText[i]);
    AddChild(m_radios[i]);
  }
  SelectRadio(0);
  m_limitText = AddChoiceText(*this, 48, m_sizeTexts.back());
  m_typeText = AddChoiceText(*this, 187, m_typeTexts.front());
}

void UIChatRoomMakeWnd::OnDraw() {
  DrawBitmap(0, 0, dialogparts::InterfacePicture("basic_interface\\titlebar_fix.bmp"), false);
  DrawBitmap(0, 17, dialogparts::InterfacePicture("basic_interface\\chatwin0_bg.bmp"), false);
  const char* caption = GetMsgString(CaptionMessage());
  const int length = static_cast<int>(std::string(caption).size());
  TextOut(9, 4, caption, length, 0, 12, 0xFFFFFF, 0);
  TextOut(8, 3, caption, length, 0, 12, 0, 0);
}

void UIChatRoomMakeWnd::SelectRadio(int32_t index) {
  m_selectedRadio = index;
  for (int i = 0; i < 2; ++i) {
    if (!m_radios[i]) continue;
    m_radios[i]->Invalidate();
    m_radios[i]->HandleMessage(this, kWndMsgStateChanged, i == index ? 1 : 0, 0, 0, 0);
  }
}

ChatRoomValues UIChatRoomMakeWnd::BuildRequest() {
  ChatRoomValues room;
  room.title = m_titleEdit ? m_titleEdit->GetText() : "";
  room.password = m_passwordEdit ? m_passwordEdit->GetText() : "";
  room.publicFlag = m_selectedRadio == 1 ? 0 : 1;
  room.memberCount = 0;
  room.memberLimit = m_limit;
  room.roomId = -1;
  return room;
}

int UIChatRoomMakeWnd::FirstFailedCheck() {
  const ChatRoomValues room = BuildRequest();
  if (room.title.empty()) return kMsgEmptyTitle;
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(room.title.c_str())) return kMsgForbiddenTitle;
  if (ClientInfo.ServiceType == kServiceAmerica && !TextRules::IsAsciiText(room.title)) return kMsgAsciiOnly;
  if (m_selectedRadio == 1 && room.password.size() <= 3)
    return room.password.empty() ? kMsgNoPassword : kMsgShortPassword;
  return 0;
}

void UIChatRoomMakeWnd::Submit() {
  if (const int failed = FirstFailedCheck()) {
    dialogparts::Box(GetMsgString(failed), dialogparts::kBoxOk);
    return;
  }
  // The record lives only during the call: the game mode copies what it keeps.
  const ChatRoomValues room = BuildRequest();
  dialogparts::SendToMode(RequestMessage(), reinterpret_cast<intptr_t>(&room));
  InstanceUIWindows()->CloseWindowById(OwnId());
}

void UIChatRoomMakeWnd::OpenDropDown(int32_t list) {
  UIWindows* manager = InstanceUIWindows();
  if (manager->FindWindowById(kWindowIdComboBox)) manager->CloseWindowById(kWindowIdComboBox);
  UIWindow* dropDown = manager->CreateWindowById(kWindowIdComboBox);
  if (!dropDown) return;
  m_openList = list;
  const std::vector<std::string>& texts = list == 0 ? m_sizeTexts : m_typeTexts;
  for (const std::string& text : texts)
    dropDown->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  dropDown->HandleMessage(this, kWndMsgSelectRow, 0, 0, 0, 0);
  const int rows = static_cast<int>(texts.size());
  dropDown->Resize(kListWidth, std::min(kListRowHeight * rows, kListMaxHeight));
  // The pick comes back to this window (message 39).
  if (auto* owned = dynamic_cast<IComboDropDown*>(dropDown)) owned->SetOwnerControl(this);
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  dropDown->Move(x + 44 + 137 * list + 1, y + 64);
}

int64_t UIChatRoomMakeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message == kWndMsgEntryPicked) {
    const bool sizes = m_openList == 0;
    const std::vector<std::string>& texts = sizes ? m_sizeTexts : m_typeTexts;
    if (a1 < 0 || static_cast<size_t>(a1) >= texts.size()) return 0;
    const auto row = static_cast<size_t>(a1);
    UIStaticText* shown = sizes ? m_limitText : m_typeText;
    if (shown) shown->SetText(texts[row].c_str(), 0);
    (sizes ? m_limit : m_type) = (sizes ? m_sizeValues : m_typeValues)[row];
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kBtnOk: Submit(); return 0;
    case kBtnCancel:
    case kBtnClose: InstanceUIWindows()->CloseWindowById(OwnId()); return 0;
    case kCmdRadio:
      for (int i = 0; i < 2; ++i) {
        if (sender && sender == m_radios[i]) SelectRadio(i);
      }
      return 0;
    case kCmdSizeArrow: OpenDropDown(0); return 0;
    case kCmdTypeArrow: OpenDropDown(1); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

namespace {

// A map without chat rooms refuses the make window with a line, before any of it is built.
UIWindow* OpenChatRoomMake(UIWindows& mgr, int id) {
  const InterfaceState* state = ContextInterface();
  if (state && IsNoChatRoomMap(*state)) {
    dialogparts::ChatLine(GetMsgString(UIChatRoomMakeWnd::kMsgNoChatRoomMap), kNoChatRoomColour);
    return nullptr;
  }
  return mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_OPEN_RULE(UIChatRoomMakeWnd::kWindowId, OpenChatRoomMake);
