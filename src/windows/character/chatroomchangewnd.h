#pragma once
// The room-settings window (window 30): the room-making window for the owner of an open room,
// filled with the room's record (message 34) by the chat-room window; OK asks the game mode to change
// the room (message 44).
#include "core/shell/gamerequestids.h"
#include "ui/windowids.h"
#include "windows/character/chatroommakewnd.h"

class UIChatRoomChangeWnd : public UIChatRoomMakeWnd {
 public:
  static constexpr int kWindowId = kWindowIdChatRoomChange;
  static constexpr int kMsgRoomValues = 34;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 protected:
  int OwnId() const override { return kWindowId; }
  int RequestMessage() const override { return kReqChangeChatRoom; }
  int CaptionMessage() const override { return kMsgChangeCaption; }

 private:
  void Fill(const ChatRoomValues& room);
};
