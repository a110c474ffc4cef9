#pragma once
// A message-table text as a note on a light panel with a close button (window 333): the vending
// set-up opens it to explain the fees. The text, with its bold marks, colour codes and line feeds,
// lies in a scrolling pane as one control that wraps it to its width and grows to its lines.
#include <cstdint>
#include <string>

#include "ui/scrollwnd.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

// Markup text wrapped to the control's width; the control is as high as its lines.
class UIStaticText_LF : public UIWindow {
 public:
  void SetText(const std::string& text);
  void OnDraw() override;
  // Presses and the wheel belong to the pane that holds the text.
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;

  const std::string& GetText() const { return m_text; }

  int32_t m_lineGap = 0;
  uint32_t m_textColour = 0;
  int32_t m_fontKind = 0;
  int32_t m_fontHeight = 12;
  int32_t m_alignment = 0;
  uint8_t m_weight = 0;

 private:
  std::string m_text;
};

class UINoteWnd_Scroll : public UIScrollWnd {
 public:
  static constexpr uint32_t kPaneColour = 0xF7F7F7;

  UINoteWnd_Scroll(int width, int height) : UIScrollWnd(width, height) {}
  // One text control in place of any earlier one; both bars stay hidden.
  void SetText(const std::string& text);
  void OnDraw() override { ClearDC(kPaneColour); }
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;

  UIStaticText_LF* GetTextControl() const { return m_textControl; }

 private:
  UIStaticText_LF* m_textControl = nullptr;
};

class UINoteWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNote;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 34 (a1: a message-table id) sets the text; the close button closes the note.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UINoteWnd_Scroll* GetPane() const { return m_pane; }

 private:
  UINoteWnd_Scroll* m_pane = nullptr;
};
