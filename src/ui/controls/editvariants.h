#pragma once
// The one-line field's variants: each changes a few operations of UIEditCtrl and keeps the rest.
// The chat and whisper fields are in chateditctrl.h, the multi-line field in editctrl3.h.
#include <cstdint>
#include <string>

#include "ui/controls/editctrl.h"

// Enter also moves the focus to the next field of the parent, round to the first.
class UIEditCtrl2 : public UIEditCtrl {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// A grey hint while empty and unfocused; taking the focus empties the field.
class UIEditCtrl4 : public UIEditCtrl {
 public:
  // The search fields' hint: message text 3253 in this grey.
  static constexpr uint32_t kSearchHintColor = 0xB1B1B1;

  void OnSetFocus() override;
  void DrawText() override;

  void SetHintText(const char* text);
  void SetHintColor(uint32_t colour) { m_hintColor = colour; }
  void SetHintFlag(uint8_t flag) { m_hintFlag = flag; }
  // The tip box's search hint: message text 3253, kSearchHintColor, the flag set.
  void UseSearchHint();

  uint32_t m_hintColor = 0xFFFFFFFF;
  std::string m_hintText;
  uint8_t m_hintFlag = 0;
};

// A field that draws its own text: left, right or centred with a margin, in a font weight, without
// horizontal scrolling. A text cut to the maximum length goes back into the shared input.
class UIEditCtrl_Custom : public UIEditCtrl2 {
 public:
  static constexpr int32_t kAlignLeft = 0;
  static constexpr int32_t kAlignRight = 1;
  static constexpr int32_t kAlignCentre = 2;

  void DrawText() override;
  void TrimToMaxLength() override;
  // Pulls the shared input in, measuring in the field's weight.
  void SyncAndScroll();
  // The text in the text colour, and with a second colour in that colour one pixel to the left.
  void DrawCustomText(int x, int y, const char* text);
  // Where the shown string starts for the alignment.
  int AlignedX(const std::string& shown);

  uint8_t m_fontWeight = 0;
  int32_t m_textMargin = 0;
  int32_t m_textYOffset = 0;
  int32_t m_alignment = kAlignLeft;
};

// A money amount, right-aligned: whatever is typed is reduced to its digits and shown with
// thousands separators, the caret keeping its place among the digits; Backspace and Delete step
// over a separator.
class UIEditCtrl_Currency : public UIEditCtrl_Custom {
 public:
  static constexpr int kVirtualKeyBack = 8;
  static constexpr int kVirtualKeyDelete = 46;

  UIEditCtrl_Currency() { m_alignment = kAlignRight; }

  // Regroups the text once its length changed since the last pass.
  void OnProcess() override;
  // A separator beside the caret is stepped over before the key reaches the shared input.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The digits of the text as a grouped number; digits that would take it past the largest
  // 64-bit amount are dropped. "0" without digits.
  static std::string GroupDigits(const std::string& text);
  // Where position p of a text with k separators before it falls in a grouped text of n bytes.
  static int RegroupedPosition(int p, int k, int n);

  int32_t m_lastTextLength = 0;

 private:
  void StepOverSeparator(int key);
};

// A field drawn over a bitmap, sized to it.
class UIBitmapEditCtrl : public UIEditCtrl {
 public:
  void OnDraw() override;
  // Stores the name and takes the size of the bitmap found through the skin path; false, and no
  // size change, when it cannot be loaded.
  bool SetBitmap(const char* name);

  std::string m_bitmapName;
};

// Reports Enter and the loss of the focus to the parent as a command with its window id.
class UIEditCtrlVarId : public UIEditCtrl {
 public:
  void OnKillFocus() override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SetText(const char* text) override;
};

// Passes the mouse wheel to the parent.
class UIEditCtrlWheel : public UIEditCtrl {
 public:
  void OnMouseWheel(int delta) override;
};
