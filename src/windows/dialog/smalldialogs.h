#pragma once
// Two small framed dialogs: UICntWnd asks for a number and hands it to the current mode under the
// message its opener chose; UITalkboxTrapInputWnd takes the text a talk-box trap shows and sends it
// with the trap's values to the game mode.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UIStaticText;

class UICntWnd : public UIFrameWnd {
 public:
  static constexpr int kMsgSetReply = 80;
  static constexpr int kMsgSetNumber = 81;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_replyMessage = 0;
  UIEditCtrl* m_edit = nullptr;
  UIStaticText* m_caption = nullptr;
};

class UITalkboxTrapInputWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdTalkboxTrapInput;
  static constexpr int kMsgSetTrap = 68;
  static constexpr int kMsgCaption = 435;
  static constexpr int kMsgPrompt = 436;

  // What the game mode receives with message 131: the trap's values as they came, then the text.
  struct TrapText {
    int32_t values[4] = {};
    const char* text = nullptr;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_trapValues[4] = {};
  UIEditCtrl* m_edit = nullptr;
};
