#pragma once
// The one-line text field. It takes no keystrokes itself: the language object keeps the one shared
// text input, and the field that holds the keyboard focus mirrors it (text, caret, anchor and the
// input method's composition) whenever it draws, answers a text query or loses the focus. A field
// without the focus keeps and draws its own copy. Offsets are bytes in the language's code page,
// stepped by whole characters.
#include <cstdint>
#include <list>
#include <string>

#include "ui/uiedittext.h"
#include "ui/uiwindow.h"

class UIEditCtrl : public UIWindow, public UIEditTextAccess {
 public:
  static constexpr int kFontHeight = 12;
  static constexpr int kTextX = 3;
  // The field's width less this is where the text starts to scroll.
  static constexpr int kScrollMargin = 12;
  static constexpr uint32_t kBlinkMs = 500;
  // The navigation-link buttons laid over the text (UINaviLinkButton): their id and colour.
  static constexpr int32_t kNaviLinkId = 421;
  static constexpr uint32_t kNaviLinkColor = 0x9E68F0;

  UIEditCtrl() = default;

  bool CanTakeFocus() override { return m_disabled == 0; }
  void OnDraw() override;
  void OnSetFocus() override;
  void OnKillFocus() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int32_t GetWindowKind() override { return kEditWindowKind; }
  // What replay records of the window's typed texts read and restore.
  const char* GetEditText() override { return GetText(); }
  bool IsEditMasked() override { return m_maskChar != 0; }
  void SetEditText(const char* text) override { SetText(text); }
  virtual void SetText(const char* text);
  virtual void DrawText();
  virtual void TrimToMaxLength();

  // With the focus the shared input is pulled in first.
  const char* GetText();
  int GetTextLength() const;
  // The text with every navigation-link label replaced by its markup.
  std::string GetTextCopy() const { return m_sendText; }
  // A sent line leaves no markup behind for the next one.
  void ClearTextCopy() { m_sendText.clear(); }
  void SetCaretPos(int pos);
  void MoveCaretToEnd();
  void SelectAll();
  void SetBackColor(int red, int green, int blue);
  void SetBorderColor(int red, int green, int blue);
  void SetTextColor(int red, int green, int blue, int second);
  // Pulls the shared input into the field and scrolls so that the caret stays in view.
  void SyncWithInput();
  bool HasFocus() const;

  // The string drawn: the text, or one mask character per byte; with the focus the language's font
  // prefix goes in front of an unmasked text.
  std::string GetShownText();

  int GetCaret() const { return m_caret; }
  int GetAnchor() const { return m_anchor; }
  int GetScrollOffset() const { return m_scrollOffset; }
  const std::string& OwnText() const { return m_text; }
  const std::list<UIWindow*>& LinkButtons() const { return m_linkButtons; }
  // The label a link is sought by: its display text fitted to half the field, in brackets.
  std::string SoughtLabelOf(const std::string& link);

  int32_t m_anchor = 0;
  int32_t m_caret = 0;
  int32_t m_maskChar = 0;
  int32_t m_maxLength = 255;
  int32_t m_frameless = 1;
  int32_t m_backRed = 255, m_backGreen = 255, m_backBlue = 255;
  int32_t m_borderRed = 0, m_borderGreen = 0, m_borderBlue = 0;
  uint32_t m_textColor = 0;
  int32_t m_secondTextColor = -1;
  int32_t m_scrollOffset = 0;
  int32_t m_textTop = 0;
  int32_t m_pinned = 0;
  std::string m_tooltip;
  uint8_t m_disabled = 0;
  int32_t m_topMargin = 0;
  uint8_t m_keepTextOnEnter = 0;

 protected:
  void FillSelection(int x, int width);
  // Moves an input-method window (candidate list or key strokes) next to the pixel offset.
  void PlaceImeWindow(int windowId, int offset);
  // Tells the system's input method where the text being typed is.
  void SetTextInputRect(int startX, int endX);
  bool CaretAllowed();
  void InsertNaviLink(const char* text);
  void LayoutLinkButtons();
  // A caret of the shared input inside the label at labelOffset (in the text) jumps over it the way
  // it came; only while this field has the focus and no other field of the mail window has it.
  void GuardCaretFromLabel(int labelOffset, const std::string& label);
  // Removes a button whose label is gone from the text; true when it was removed.
  bool CheckNaviTagText(UIWindow* button);
  void RemoveLinkButton(UIWindow* button);
  int Width(const std::string& text, size_t n);
  // Where the selection (the composition with it) starts and ends in the shown text, in pixels from
  // the text's left edge; a masked text has no font prefix in front.
  void SelectionSpan(const std::string& shown, int& xs, int& xe);
  // The focused field's marks for the shown text at x: the input rectangle over the span, then the
  // selection filled, or the composition's input-method windows placed and (on the even blink) its
  // span filled. True when neither shows, the caret's turn: caretX its offset, evenPhase its blink.
  bool MarkSelection(const std::string& shown, int x, int& caretX, bool& evenPhase);
  // The width of n bytes of text at the measuring weight (the custom variant's bold while it syncs).
  int MeasuredWidth(const char* text, int n);
  // A label's name found at [at, after) with one bracket gone and the caret where that bracket was
  // (the user just erased it): the range [from, to) of the name and the other bracket, which go too.
  static bool BrokenBracketCut(size_t at, size_t after, bool open, bool close, bool focused, int caret, size_t& from,
                               size_t& to);
  // Bytes of the whole characters of the text that end within maxBytes.
  static size_t WholeCharactersWithin(const std::string& text, int maxBytes);
  // The trim of the fields that push a cut text back into the shared input (custom and
  // multi-line): whole characters within the maximum go back, the field's copy is padded.
  void TrimAndPushBack();

  std::string m_text;
  // The font weight measuring uses (the custom field measures in its own weight while it syncs).
  int32_t m_measureWeight = 0;
  std::list<UIWindow*> m_linkButtons;  // children
  std::string m_sendText;
};
