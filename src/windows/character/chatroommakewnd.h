#pragma once
// The window that makes a chat room (window 27): the room's title, its size and type picked from a
// drop-down list, public or private with a password. OK checks the input and hands the room's
// record to the game mode (message 43); the room's owner changes an open room through the same
// window as window 30 (chatroomchangewnd.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "ui/chatroomvalues.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UIRadioBtn;
class UIStaticText;
class UIBitmapButton;

class UIChatRoomMakeWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdChatRoomMake;
  static constexpr int kTitleBytes = 36;
  static constexpr int kPasswordBytes = 8;
  static constexpr int kDefaultLimit = 20;
  // The commands of its buttons beyond OK, cancel and close.
  static constexpr int32_t kCmdRadio = 198;
  static constexpr int32_t kCmdSizeArrow = 211;
  static constexpr int32_t kCmdTypeArrow = 212;
  // The texts it shows.
  static constexpr int kMsgMakeCaption = 125;
  static constexpr int kMsgChangeCaption = 126;
  static constexpr int kMsgEmptyTitle = 13;
  static constexpr int kMsgForbiddenTitle = 14;
  static constexpr int kMsgNoPassword = 15;
  static constexpr int kMsgShortPassword = 16;
  static constexpr int kMsgAsciiOnly = 190;
  static constexpr int kMsgPeople = 131;
  static constexpr int kMsgRoomType = 130;
  static constexpr int kMsgPublic = 201;
  static constexpr int kMsgPrivate = 200;
  static constexpr int kMsgNoChatRoomMap = 661;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The record OK would send now: the edits' texts, public unless the private radio is chosen, 0,
  // the limit and -1.
  ChatRoomValues BuildRequest();
  // The message-table text of the first check the input fails, 0 when it passes.
  int FirstFailedCheck();

  UIEditCtrl* m_titleEdit = nullptr;  // children
  UIEditCtrl* m_passwordEdit = nullptr;
  UIRadioBtn* m_radios[2] = {};
  UIStaticText* m_limitText = nullptr;
  UIStaticText* m_typeText = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  int32_t m_selectedRadio = 0;
  int32_t m_openList = 0;  // 0 sizes, 1 types
  int32_t m_limit = kDefaultLimit;
  int32_t m_type = 0;
  std::vector<std::string> m_sizeTexts, m_typeTexts;
  std::vector<int32_t> m_sizeValues, m_typeValues;

 protected:
  // The id this window answers as (27, or 30 for the change window), and its game-mode message.
  virtual int OwnId() const { return kWindowId; }
  virtual int RequestMessage() const { return kReqMakeChatRoom; }
  virtual int CaptionMessage() const { return kMsgMakeCaption; }
  void SelectRadio(int32_t index);
  void OpenDropDown(int32_t list);
  void Submit();
};
