#pragma once
// The password of a private chat room (window 29), opened by a double click on the room's sign: OK
// hands the room and the typed password to the game mode (message 45) and closes the window; Esc
// closes it without a word, since nothing waits for it.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;

class UIPasswordWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdPassword;
  static constexpr int kMsgRoomId = 47;  // a1: the room to join
  static constexpr int32_t kEscId = 168;
  static constexpr int kPasswordBytes = 8;
  static constexpr int kMsgAskPassword = 15;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t RoomId() const { return m_roomId; }
  UIEditCtrl* Edit() const { return m_passwordEdit; }

 private:
  UIEditCtrl* m_passwordEdit = nullptr;  // child
  int32_t m_roomId = 0;
};
