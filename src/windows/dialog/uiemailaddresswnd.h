#pragma once
// The modal question before a character is deleted: the account's e-mail address, or on the service
// of type 0 the six digits of the birth date, typed into a masked field. OK hands the text to the
// login mode (which sends it with the deletion) and ends the modal loop with 167; Esc ends it with
// 545 and hands nothing over.
#include <cstdint>

#include "ui/uiframewnd.h"

class UIEditCtrl;

class UIEmailAddressWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 48;
  static constexpr int kMaxBytes = 49;
  static constexpr int kMsgAskEmail = 299;
  static constexpr int kMsgAskBirthDate = 1815;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIEditCtrl* GetEdit() const { return m_edit; }

 private:
  UIEditCtrl* m_edit = nullptr;  // a child
};
