#pragma once
// The emotion windows. The list (window 87) shows every emotion the data scripts define as an
// animated icon, 30 to a page: a click writes the emotion's chat command into the focused macro line
// of the macro window, or into the chat line; a double click performs it. The macro window (window
// 86) edits the ten texts that the emotion hot keys send, under the keys' own names, and opens and
// closes the list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl2;
class UISpriteButton;
class UIStaticText;
class UITextButton;
class UIBitmapButton;
struct UIRectInfo;

class UIEmotionListWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEmotionList;
  static constexpr int kPerPage = 30;
  static constexpr int kCellStep = 47;
  static constexpr int kCellSize = 40;
  static constexpr int kFirstX = 11;
  static constexpr int kFirstY = 28;
  static constexpr int kIconFrame = 5;
  static constexpr int32_t kIconId = 266;
  static constexpr int32_t kCmdPreviousPage = 299;
  static constexpr int32_t kCmdNextPage = 300;
  static constexpr int kMsgTitle = 542;
  static constexpr int kMsgPreviousPage = 1053;
  static constexpr int kMsgNextPage = 1054;
  static constexpr int kHidden = -100;

  // The count comes from the data scripts as the window is made.
  UIEmotionListWnd();

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnProcess() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The current page's buttons row by row from (11, 28), the others out of sight; the page
  // buttons beside the page text where there is a page to turn to.
  void LayoutPage();
  // The cell of the current page under a point, or -1 where no emotion is.
  int CellAt(int x, int y) const;
  // "%d / %d": the page and the page count.
  std::string PageText() const;

  int32_t Count() const { return m_count; }
  int32_t Page() const { return m_page; }
  int32_t PageCount() const { return m_pageCount; }
  int32_t Hovered() const { return m_hovered; }
  const std::vector<UISpriteButton*>& Buttons() const { return m_buttons; }

  UITextButton* m_previousButton = nullptr;
  UITextButton* m_nextButton = nullptr;

 private:
  int32_t EmotionIndex(int cell) const { return (m_page - 1) * kPerPage + cell; }
  void TakeSavedRect(UIRectInfo* record);

  int32_t m_lastHovered = -1;
  int32_t m_hovered = -1;
  UIRectInfo* m_savedRect = nullptr;
  int32_t m_count = 0;
  std::vector<UISpriteButton*> m_buttons;
  int32_t m_page = 1;
  int32_t m_pageCount = 0;
};

class UIEmotionWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEmotion;
  static constexpr int kMacroCount = 10;
  static constexpr int kMacroBytes = 50;
  static constexpr int kRowStep = 21;
  static constexpr int kFirstRowY = 23;
  static constexpr int32_t kCmdList = 266;
  static constexpr int32_t kHotKeyGroup = 3;
  static constexpr int kMsgTitle = 574;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The text into macro line index; -1 is the line with the keyboard focus (none: nothing).
  void SetMacroText(const char* text, int index);
  // The ten lines into the registry's "\ShortCutList\" values "0" to "9"; a line with text also
  // becomes the hot key's text.
  void SaveMacros();

  std::array<UIStaticText*, kMacroCount> m_labels{};
  std::array<UIEditCtrl2*, kMacroCount> m_edits{};
  UIBitmapButton* m_listButton = nullptr;

 private:
  void TakeSavedRect(UIRectInfo* record);

  UIRectInfo* m_savedRect = nullptr;
};
