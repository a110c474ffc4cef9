#pragma once
// The message boxes: a short text with buttons in a framed window. UIMessageBox shows OK, yes/no,
// cancel, OK with a web link, or no button, optionally with a countdown whose seconds fill the
// text's "%d"; a modal box (the window manager's MessageBox runs its loop) answers through the
// manager's modal result, a box queued on screen closes on its button. UIMessageBoxAutoreturn
// counts down with a bar and answers by itself when the time is up.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"

class UIBarGraph2;
class UITextViewer;

class UIMessageBox : public UIFrameWnd {
 public:
  static constexpr int kKindOk = 0;
  static constexpr int kKindNone = 1;
  static constexpr int kKindYesNo = 2;
  static constexpr int kKindNone3 = 3;
  static constexpr int kKindCancel = 4;
  static constexpr int kKindOkText = 5;
  static constexpr int32_t kLinkId = 409;
  // The text rows of later texts are cut at this many bytes.
  static constexpr int kRowBytes = 38;
  // "메시지", the caption of the game's boxes, and what stands for it where texts are not CP949.
  static constexpr const char* kKoreanCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";
  static constexpr const char* kPlainCaption = "Message";
  // The size of the game's plain notice boxes.
  static constexpr int kNoticeWidth = 280;
  static constexpr int kNoticeHeight = 120;
  // The caption as the box draws it in the service's code page.
  static const char* CaptionForText(const char* caption);

  // Lays out the whole box (the icon bitmap, under the interface folder, may be null) and places
  // it at its fixed spot of a 640 x 480 layout centred on the screen.
  void Create(const char* text, int kind, int defaultFlag, uint32_t timeoutMs, const char* caption, int width,
              int height, bool modal, UIWindow* owner, const char* iconBitmap = nullptr);
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The format text with its first "%d" replaced by the number; every other '%' stays as it is.
  static std::string FillSeconds(const std::string& format, int seconds);

  // The ids of the kind's buttons.
  std::vector<int> ButtonIds() const;
  int EnterDefault() const { return m_enterCommandId; }
  int EscDefault() const { return m_escCommandId; }
  // The rows the box shows now.
  std::vector<std::string> Lines() const;
  const std::string& Caption() const { return m_caption; }
  const std::string& DisplayText() const { return m_displayText; }
  int GetKind() const { return m_kind; }
  bool IsModal() const { return m_modal != 0; }
  bool IsCountingDown() const { return m_countdownOn != 0; }
  UIWindow* GetOwner() const { return m_owner; }
  UITextViewer* GetTextView() const { return m_textViewer; }

 protected:
  // Empties the text viewer and adds the text (message 29) with rows of that many bytes.
  void ShowText(const std::string& text, int rowBytes);
  // The text viewer at (x, 22), width by height, on the body colour, a child.
  void AddTextViewer(int x, int width, int height);
  // A button of "btn_ok" or "btn_cancel" (with its "_a" and "_b" states) at (x, height - 24).
  void AddDialogButton(const char* name, int32_t id, int x);
  // A button was pressed (or the countdown ran out: 170).
  void Answer(intptr_t id);

  UITextViewer* m_textViewer = nullptr;  // a child
  int32_t m_countdownOn = 0;
  uint32_t m_startTime = 0;
  uint32_t m_endTime = 0;
  int32_t m_secondsLeft = 0;
  std::string m_formatText;
  std::string m_displayText;
  std::string m_caption;
  int32_t m_modal = 0;
  bool m_replaceable = false;
  int m_kind = kKindOk;
  UIWindow* m_owner = nullptr;
};

class UIMessageBoxAutoreturn : public UIMessageBox {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  // 280 x 120 with a cancel button and a bar that fills as the time passes.
  void Create(const char* text, uint32_t timeoutMs);
  void OnProcess() override;
  void OnDraw() override;
  // Message 6 answers the modal loop; everything else is the frame's.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIBarGraph2* GetBar() const { return m_bar; }

 private:
  UIBarGraph2* m_bar = nullptr;  // a child
  int32_t m_totalSeconds = 0;
};

// Seconds left until end at now, a part of a second counting as a whole one.
int32_t SecondsUntil(uint32_t end, uint32_t now);
