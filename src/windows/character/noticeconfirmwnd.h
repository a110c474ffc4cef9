#pragma once
// Three small windows that take one confirmation or one line: the login's warning with OK and
// cancel (window 20), the automatic reply to whispers while away (window 116) and the text a
// graffiti skill writes on the ground (window 101).
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UITextViewer;

class UINoticeConfirmWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNoticeConfirm;
  // What OK sends the mode until message 80 names another.
  static constexpr int32_t kDefaultOkMessage = 28;
  static constexpr int kMsgText = 0;
  static constexpr int kRowBytes = 38;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UITextViewer* GetViewer() const { return m_viewer; }
  int32_t GetOkMessage() const { return m_okMessage; }

 private:
  UITextViewer* m_viewer = nullptr;  // a child
  int32_t m_okMessage = kDefaultOkMessage;
};

class UIAutoMessageWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdAutoMessage;
  static constexpr int kMaxLength = 100;
  static constexpr int kMsgTitle = 944;
  static constexpr int kMsgStored = 942;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIEditCtrl* GetEdit() const { return m_edit; }

 private:
  UIEditCtrl* m_edit = nullptr;
};

class UIGraffiStrboxWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdGraffiStrbox;
  static constexpr int kMaxLength = 20;
  static constexpr int kMsgPrompt = 436;
  // The game mode's message that writes the text with the skill's values.
  static constexpr int kModeMsgGraffiti = 131;
  static constexpr int kWndMsgSkillValues = 68;

  // What the game mode receives: the skill's four values and the text (living during the call).
  struct Request {
    int32_t values[4];
    const char* text;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIEditCtrl* GetEdit() const { return m_edit; }

 private:
  int32_t m_values[4] = {};
  UIEditCtrl* m_edit = nullptr;
};
