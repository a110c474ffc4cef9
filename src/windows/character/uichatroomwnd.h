#pragma once
// The window of the chat room the player is in (window 28): the caption with the room's kind, title
// and occupancy, the room's lines, the members with the owner marked, the input line and the member
// menu. A grip in the lower right corner resizes it in 32-pixel steps. Its conversation can be saved
// to a file of the "Chat" folder, and a replay recording keeps the room in the window's state block.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "ui/chatwindows.h"
#include "ui/popupmenuentry.h"
#include "ui/uiframewnd.h"
#include "windows/character/chatroomrecord.h"

class UIChatEditCtrl;
class UIChatHisBox2;
class UIMemberListBox;
class UIResizer;
class UIStaticText;
struct UIRectInfo;

// The speaker of a line said in a room: the name in "(name)..." of an entering or leaving member, or
// the text before " :" (at most 23 bytes in); for a right-to-left language the text after the
// marker. Empty when there is none, when it is longer than 24 bytes, or when it is the player's own.
std::string ChatRoomSpeakerName(const std::string& text, const std::string& ownName, bool rightToLeft);

// The line the input hands on: cut to 255 bytes without splitting a character.
std::string ChatRoomOutgoingLine(const std::string& text);

class UIChatRoomWnd : public UIFrameWnd, public IChatLogWindow {
 public:
  static constexpr int kWindowId = kWindowIdChatRoom;
  static constexpr int kMinWidth = 280;
  static constexpr int kMaxWidth = 512;
  static constexpr int kMinHeight = 120;
  static constexpr int kMaxHeight = 384;
  static constexpr int kSizeStep = 32;
  static constexpr int kInputMaxLength = 70;
  static constexpr size_t kLineBytes = 255;  // of the 256-byte line buffer
  static constexpr size_t kNameBytes = 24;   // of the 25-byte name buffer
  static constexpr uint32_t kOwnerColor = 0x808000;
  static constexpr uint32_t kMemberColor = 0;
  static constexpr int32_t kEditId = 477;
  static constexpr int32_t kResizeEdges = 7;

  // The window messages it handles beyond the frame's.
  static constexpr int kMsgRoomValues = 34;
  static constexpr int kMsgClearMembers = 43;
  static constexpr int kMsgAddMember = 44;
  static constexpr int kMsgRemoveMember = 45;
  static constexpr int kMsgChangeRole = 46;

  // The chat commands the room turns into its own.
  static constexpr int32_t kCommandTalk = 0;
  static constexpr int32_t kCommandRoomTalk = 50;
  static constexpr int32_t kCommandSaveChat = 51;
  static constexpr int32_t kCommandRoomSaveChat = 52;

  // The member menu's commands.
  static constexpr int32_t kMenuKick = 0;
  static constexpr int32_t kMenuGiveOwner = 1;
  static constexpr int32_t kMenuSettings = 2;
  static constexpr int32_t kMenuInfo = 3;
  static constexpr int32_t kMenuSaveLog = 11;
  static constexpr int32_t kMenuAddFriend = 21;

  // The state block's tags.
  static constexpr uint16_t kTagBegin = 20500;
  static constexpr uint16_t kTagEnd = 20501;
  static constexpr uint16_t kTagRect = 20502;
  static constexpr uint16_t kTagTitle = 20503;
  static constexpr uint16_t kTagPassword = 20504;
  static constexpr uint16_t kTagPublic = 20505;
  static constexpr uint16_t kTagCount = 20506;
  static constexpr uint16_t kTagLimit = 20507;
  static constexpr uint16_t kTagRoomId = 20508;
  static constexpr uint16_t kTagOwner = 20510;
  static constexpr uint16_t kTagMember = 20511;

  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  // Writes the history box's rows into the "Chat" folder of the working folder; a green line names
  // the file. Nothing is said when it cannot be written.
  void SaveLog() override;

  const std::string& CaptionText() const { return m_captionText; }

  ChatRoomValues m_room;
  UIResizer* m_resizer = nullptr;  // children
  UIChatEditCtrl* m_edit = nullptr;
  UIChatHisBox2* m_history = nullptr;
  UIMemberListBox* m_memberList = nullptr;
  UIWindow* m_closeButton = nullptr;
  UIStaticText* m_caption = nullptr;
  std::map<std::string, int32_t> m_members;
  std::vector<PopupMenuEntry> m_menuEntries;
  UIRectInfo* m_savedRect = nullptr;  // the window manager's, not owned

 private:
  void SetRoomValues(const ChatRoomValues& values);
  void AddRoomLine(const char* text, uint32_t colour);
  void SendInputLine();
  void ResizeByGrip(int width, int height);
  void BindSavedRect(UIRectInfo* record);
  void AddMember(const std::string& name, int32_t role);
  void RebuildMemberList();
  void OpenMemberMenu();
  void RunMenuChoice(size_t index);
  // The member row selected, or empty.
  std::string SelectedMember() const;
  void Restore(std::span<const uint8_t> block);

  std::string m_captionText;
};
