#include "windows/character/uichatroomwnd.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "context/chatstate.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "platform/codepage.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/listboxpaging.h"
#include "ui/controls/tab.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/itemnumberlinks.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

REGISTER_WINDOW(UIChatRoomWnd::kWindowId, UIChatRoomWnd);

namespace {

constexpr int kMsgPrivateKind = 89;
constexpr int kMsgPublicKind = 90;
constexpr int kMsgRefusedTag = 3042;
constexpr int kMsgEnglishOnly = 190;
constexpr int kMsgRoomSettings = 126;
constexpr int kMsgKick = 127;
constexpr int kMsgGiveOwner = 128;
constexpr int kMsgInfo = 129;
constexpr int kMsgSaveLog = 312;
constexpr int kMsgAddFriend = 358;
constexpr int kMsgNotSupported = 191;
constexpr uint32_t kRedLine = 255;
constexpr int kServiceAsciiOnly = 1;
constexpr int kServiceRightToLeft = 19;
constexpr int kServerTypeNoFriends = 3;
constexpr int kNoRole = -1;
// "메시지"
constexpr const char* kBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";
constexpr const char* kEnterMarker = ")\xB4\xD4\xC0\xCC \xC0\xD4\xC0\xE5 \xC7\xCF\xBF\xB4\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kLeaveMarker = ")\xB4\xD4\xC0\xCC \xC5\xF0\xC0\xE5 \xC7\xCF\xBF\xB4\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kTalkMarker = " :";
constexpr size_t kTalkNameLimit = 24;

uint32_t Rgb(int red, int green, int blue) {
  return static_cast<uint32_t>(blue) << 16 | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(red);
}

// The member menu's requests go to the game mode only.
void ToGameMode(int message, intptr_t a1, intptr_t a2 = 0) {
  if (CModeRunner::CurrentType() == kModeGame) wndparts::SendToMode(message, a1, a2);
}

void RedChatLine(int messageId) {
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(messageId)), kRedLine,
                                        0, 0);
}

bool HasText(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The name the marker of an entering or leaving member points at, "(name)marker...".
bool NameBeforeSentence(const std::string& text, const char* marker, bool rightToLeft, std::string& name) {
  const size_t p = text.find(marker);
  if (p == std::string::npos || p == 0) return false;
  name = rightToLeft ? text.substr(p + 1) : text.substr(1, p - 1);
  return true;
}

}  // namespace

std::string ChatRoomSpeakerName(const std::string& text, const std::string& ownName, bool rightToLeft) {
  std::string name;
  if (!NameBeforeSentence(text, kEnterMarker, rightToLeft, name) &&
      !NameBeforeSentence(text, kLeaveMarker, rightToLeft, name)) {
    const size_t p = text.find(kTalkMarker);
    if (p != std::string::npos && p > 0 && p < kTalkNameLimit) name = rightToLeft ? text.substr(p) : text.substr(0, p);
  }
  // A name that does not fit the name buffer is no name.
  if (name.size() > UIChatRoomWnd::kNameBytes || name == ownName) return {};
  return name;
}

std::string ChatRoomOutgoingLine(const std::string& text) {
  const size_t cut = plat::ProcessCodePage().FitBytes(text.data(), text.size(), UIChatRoomWnd::kLineBytes);
  return text.substr(0, cut);
}

// The window.

void UIChatRoomWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

void UIChatRoomWnd::OnCreate(int w, int h) {
  m_enterCommandId = kBtnOk;
  m_resizer = wndparts::AddResizeGrip(this, 16, UIResizer::kEdgeBottomRight, w - 15, h - 15);

  m_edit = new UIChatEditCtrl();
  m_edit->Create(w - 30, 16);
  m_edit->Move(3, h - 18);
  m_edit->m_maxLength = kInputMaxLength;
  m_edit->SetBackColor(242, 242, 242);
  m_edit->SetId(kEditId);
  AddChild(m_edit);
  InstanceUIWindows()->SetFocus(m_edit);

  m_history = new UIChatHisBox2();
  m_history->Init(0, 0, w - w / 5 - 3, h - 38, 0);
  m_history->Move(1, 17);
  m_history->SetId(kBtnOk);
  AddChild(m_history);

  m_memberList = new UIMemberListBox();
  m_memberList->Init(0, 0, w / 5, h - 38, 0);
  m_memberList->Move(w - w / 5 - 1, 17);
  m_memberList->SetId(kBtnOk);
  // No member is selected until one is clicked.
  m_memberList->ResetContent();
  AddChild(m_memberList);

  m_closeButton = AddCloseButton("/q", 0);

  m_caption = new UIStaticText();
  m_caption->Create(w - 30, 15);
  m_caption->Move(9, 2);
  m_caption->SetFont(0, 12, 0);
  AddChild(m_caption);
}

void UIChatRoomWnd::OnDraw() {
  const int top = DrawTitleBar(false, "", 0);
  DrawBackground(top, 0, nullptr);
  int red = 0, green = 0, blue = 0;
  GetColorChip(20, 6, red, green, blue);
  FillRect(m_w - m_w / 5 - 2, 17, 1, m_h - 38, Rgb(red, green, blue));
  DrawButtonBar(0, 0, 1);
}

int64_t UIChatRoomWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgPageUp:
    case kWndMsgPageDown: PageListBox(this, m_history, message); return 0;
    case kWndMsgCommand:
      if (a1 == kBtnOk) SendInputLine();
      else if (a1 == kBtnClose) wndparts::SendToMode(kReqLeaveChatRoom, 0);
      else if (a1 == UIChatHisBox::kMsgExtraText && a2)
        InstanceUIWindows()->FillChoiceList(reinterpret_cast<const char*>(a2));
      return 0;
    case kWndMsgResize:
      if (a1 == kResizeEdges) ResizeByGrip(static_cast<int>(a2), static_cast<int>(a3));
      return 0;
    case kMsgRoomValues:
      if (const auto* values = reinterpret_cast<const ChatRoomValues*>(a1)) SetRoomValues(*values);
      return 0;
    case kWndMsgAddChatLine:
      if (a1) AddRoomLine(reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2));
      return 0;
    case kMsgClearMembers:
      if (m_memberList) m_memberList->ResetContent();
      m_members.clear();
      return 0;
    case kMsgAddMember:
      if (a1) AddMember(reinterpret_cast<const char*>(a1), static_cast<int32_t>(a2));
      return 0;
    case kMsgRemoveMember:
      if (a1) m_members.erase(reinterpret_cast<const char*>(a1));
      RebuildMemberList();
      return 0;
    case kMsgChangeRole:
      if (a1) {
        auto it = m_members.find(reinterpret_cast<const char*>(a1));
        if (it != m_members.end()) it->second = static_cast<int32_t>(a2);
      }
      RebuildMemberList();
      return 0;
    case kWndMsgMenuChosen:
      if (a1 >= 0) RunMenuChoice(static_cast<size_t>(a1));
      return 0;
    case kWndMsgContextMenu: OpenMemberMenu(); return 0;
    case kWndMsgChatRoomRecord: BindSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRestoreState:
      if (a1 && a2 > 0) Restore({reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)});
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIChatRoomWnd::SetRoomValues(const ChatRoomValues& values) {
  m_room = values;
  const size_t cut = m_room.title.find('\r');
  if (cut != std::string::npos) m_room.title.erase(cut);
  m_captionText = GetMsgString(m_room.publicFlag == 0 ? kMsgPrivateKind : kMsgPublicKind) + m_room.title + " (" +
                  std::to_string(m_room.memberCount) + "/" + std::to_string(m_room.memberLimit) + ")";
  CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(m_captionText.c_str())) filter->Filter(m_captionText);
  if (m_caption) m_caption->SetTextEllipsis(m_captionText.c_str());
  Invalidate();
}

void UIChatRoomWnd::AddRoomLine(const char* line, uint32_t colour) {
  std::string text = line;
  CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(text.c_str())) filter->Filter(text);
  const int bytesPerPiece = 80 * m_w / 640;
  const bool rightToLeft = ClientInfo.ServiceType == kServiceRightToLeft && UIChatHisBox::s_rightToLeft;
  const std::string name = ChatRoomSpeakerName(text, ContextPlayer()->GetCharacterName(), rightToLeft);
  std::vector<std::string> pieces;
  if (HasText(text, "<ITEML>") || HasText(text, "</ITEML>")) pieces.push_back(text);
  else SplitTextLines(text.c_str(), pieces, bytesPerPiece);
  if (!m_history) return;
  for (const std::string& piece : pieces) m_history->AddChatLine(piece.c_str(), colour, name.c_str());
}

void UIChatRoomWnd::SendInputLine() {
  if (!m_edit) return;
  const char* typed = m_edit->GetText();
  const std::string text = typed ? typed : "";
  if (text.empty()) return;
  if (CTagMgr::HasLinkTag(text)) {
    m_edit->SetText("");
    RedChatLine(kMsgRefusedTag);
    return;
  }
  std::string line = text;
  const UIItemTagCtrl* tags = m_edit->GetItemTagCtrl();
  if (!m_edit->LinkButtons().empty()) line = m_edit->GetTextCopy();
  else if (HasText(text, "<") && tags && !tags->GetOutgoingText().empty()) line = tags->GetOutgoingText();
  line = ChatRoomOutgoingLine(line);
  if (ClientInfo.ServiceType == kServiceAsciiOnly && !TextRules::IsAsciiText(line)) {
    RedChatLine(kMsgEnglishOnly);
    return;
  }
  UIWindows* manager = InstanceUIWindows();
  PlayerState* context = ContextPlayer();
  const std::string selected = SelectedMember();
  if (!selected.empty() && !line.empty() && line[0] != '/' && selected != context->GetCharacterName()) {
    manager->SetChatInputText(line.c_str());
    wndparts::SendToMode(kReqWhisper, reinterpret_cast<intptr_t>(selected.c_str()));
  } else if (!ContextReqEmotionByMsgStr(line.c_str())) {
    int32_t command = 0;
    ChatCommandArgs args;
    const int32_t offset = ContextChat()->ParseChatCommand(line.c_str(), command, args);
    if (offset >= 0 && static_cast<size_t>(offset) <= line.size()) manager->SetChatInputText(line.c_str() + offset);
    if (command == kCommandTalk) command = kCommandRoomTalk;
    else if (command == kCommandSaveChat) command = kCommandRoomSaveChat;
    wndparts::SendToMode(kReqChatCommand, command, reinterpret_cast<intptr_t>(&args));
  }
  m_edit->AddToHistory();
  m_edit->SetText("");
  manager->SetFocus(m_edit);
}

void UIChatRoomWnd::ResizeByGrip(int width, int height) {
  int w = std::clamp(width, kMinWidth, kMaxWidth);
  int h = std::clamp(height, kMinHeight, kMaxHeight);
  w = kMinWidth + (w - kMinWidth) / kSizeStep * kSizeStep;
  h = kMinHeight + (h - kMinHeight) / kSizeStep * kSizeStep;
  if (w != m_w || h != m_h) {
    Resize(w, h);
    if (m_resizer) m_resizer->Move(w - 15, h - 15);
    if (m_edit) {
      m_edit->Resize(w - 30, 16);
      m_edit->Move(3, h - 18);
    }
    if (m_history) {
      m_history->Resize(w - w / 5 - 3, h - 38);
      m_history->Move(1, 17);
    }
    if (m_memberList) {
      m_memberList->ResizeKeepBottom(w / 5, h - 38, false);
      m_memberList->Move(w - w / 5 - 1, 17);
    }
    if (m_closeButton) m_closeButton->Move(w - 14, 3);
    if (m_caption) {
      m_caption->Resize(w - 30, 12);
      const std::string full = m_caption->m_fullText;
      m_caption->SetTextEllipsis(full.c_str());
    }
  }
  InstanceUIWindows()->RememberWindowRect(this);
}

void UIChatRoomWnd::BindSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  if (!record) return;
  CheckRectRuleOnScreen("UIChatRoomWnd", *record);
  const int x = record->x;
  const int y = record->y;
  ResizeByGrip(record->width, record->height);
  Move(x, y);
}

// Members.

void UIChatRoomWnd::AddMember(const std::string& name, int32_t role) {
  m_members[name] = role;
  const uint32_t colour = role == 0 ? kOwnerColor : kMemberColor;
  if (role != 0) {
    CSoundMgr* sound = InstanceCSoundMgr();
    if (sound && sound->m_effectsOn) sound->PlaySound(CSoundMgr::kButtonSoundName, 0, 0, 0, 250, 40, 1.0f);
  }
  if (m_memberList) m_memberList->AddChatLine(name.c_str(), colour, nullptr);
}

void UIChatRoomWnd::RebuildMemberList() {
  if (!m_memberList) return;
  m_memberList->ResetContent();
  for (const auto& [name, role] : m_members)
    m_memberList->AddChatLine(name.c_str(), role == 0 ? kOwnerColor : kMemberColor, nullptr);
}

std::string UIChatRoomWnd::SelectedMember() const {
  if (!m_memberList) return {};
  const int row = m_memberList->GetCurSel();
  const std::vector<std::string>& rows = m_memberList->GetRows();
  if (row < 0 || static_cast<size_t>(row) >= rows.size()) return {};
  return rows[static_cast<size_t>(row)];
}

void UIChatRoomWnd::OpenMemberMenu() {
  UIWindows* manager = InstanceUIWindows();
  m_menuEntries.clear();
  if (manager->FindWindowById(kWindowIdMenu)) manager->CloseWindowById(kWindowIdMenu);
  const std::string own = ContextPlayer()->GetCharacterName();
  const auto mine = m_members.find(own);
  if (mine == m_members.end() || mine->second == kNoRole) return;
  const int32_t myRole = mine->second;
  const auto add = [this](int messageId, int32_t command) {
    m_menuEntries.emplace_back(GetMsgString(messageId), command);
  };
  const std::string selected = SelectedMember();
  if (selected.empty()) {
    if (myRole == 0) add(kMsgRoomSettings, kMenuSettings);
    add(kMsgSaveLog, kMenuSaveLog);
  } else {
    const auto member = m_members.find(selected);
    if (member == m_members.end() || member->second == kNoRole) return;
    const CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr();
    const bool friendable =
        ClientInfo.ServerType != kServerTypeNoFriends && selected != own && !(blocks && blocks->IsBlocked(selected));
    if (myRole == 0) {
      if (selected != own) {
        add(kMsgKick, kMenuKick);
        add(kMsgGiveOwner, kMenuGiveOwner);
      }
      add(kMsgInfo, kMenuInfo);
      if (friendable) add(kMsgAddFriend, kMenuAddFriend);
      add(kMsgRoomSettings, kMenuSettings);
    } else if (myRole == 1) {
      add(kMsgInfo, kMenuInfo);
      if (friendable) add(kMsgAddFriend, kMenuAddFriend);
    }
  }
  if (m_menuEntries.empty()) return;
  UIWindow* menu = manager->CreateWindowById(kWindowIdMenu);
  if (!menu) return;
  for (const PopupMenuEntry& entry : m_menuEntries)
    menu->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(entry.m_text.c_str()), 0, 0, 0);
  menu->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  menu->HandleMessage(this, kWndMsgFitMenu, 0, 0, 0, 0);
  const int x = std::min(std::max(ShellState.Mouse.GetXPos() + 1, 1), manager->ScreenWidth() - menu->GetWidth());
  const int y = std::min(std::max(ShellState.Mouse.GetYPos() + 1, 1), manager->ScreenHeight() - menu->GetHeight());
  menu->Move(x, y);
}

void UIChatRoomWnd::RunMenuChoice(size_t index) {
  if (index >= m_menuEntries.size()) return;
  const std::string selected = SelectedMember();
  const auto name = reinterpret_cast<intptr_t>(selected.c_str());
  UIWindows* manager = InstanceUIWindows();
  switch (m_menuEntries[index].m_id) {
    case kMenuKick:
      if (!selected.empty()) ToGameMode(kReqChatRoomKick, name);
      return;
    case kMenuGiveOwner:
      if (!selected.empty()) ToGameMode(kReqChatRoomRole, name, 0);
      return;
    case kMenuSettings:
      if (UIWindow* settings = manager->CreateWindowById(kWindowIdChatRoomChange)) {
        const ChatRoomValues room = GameChatRoom.m_chatRoom;
        settings->HandleMessage(this, kMsgRoomValues, reinterpret_cast<intptr_t>(&room), 0, 0, 0);
      }
      return;
    case kMenuInfo: manager->MessageBox(GetMsgString(kMsgNotSupported), 0, 1, 0, 0, kBoxCaption, 280, 120, 0); return;
    case kMenuSaveLog: SaveLog(); return;
    case kMenuAddFriend:
      if (!selected.empty()) manager->SendNamePacket(selected.c_str());
      return;
    default: return;
  }
}
