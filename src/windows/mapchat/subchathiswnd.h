#pragma once
// A detached chat window: one record of the chat layout's detached list (under its key) shown as a
// titled, resizable history window. The chat window hands it the lines its record shows; it can be
// renamed, dropped back onto the chat window to become a tab again, or closed. Windows 130 and 131
// are the same class without a record.
#include <array>
#include <cstdint>
#include <string>

#include "context/chatlayout.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"

class UIBitmapButton;
class UIChatHisBox;
class UIEditCtrl2;
class UIResizer;
struct UIRectInfo;

class UISubChatHisWnd : public UIFrameWnd {
 public:
  static constexpr int32_t kCmdOptions = 176;
  static constexpr int32_t kCmdClose = 185;
  static constexpr int32_t kCmdAttach = 340;
  static constexpr int kTitleHeight = 16;
  static constexpr int kBottomMargin = 15;
  static constexpr int kMinWidth = 280;
  static constexpr int kMaxWidth = 512;
  static constexpr int kMinHeight = 74;
  static constexpr int kMaxHeight = 384;
  static constexpr int kSizeStep = 32;
  static constexpr int kNameBytes = 24;
  static constexpr int kMsgTitleTooWide = 1577;
  static constexpr uint32_t kPanelColor = 0x66000000;

  // The key of the record (-1 for windows 130 and 131, which carry none).
  explicit UISubChatHisWnd(int key) : m_key(key) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void Resize(int width, int height) override;
  void Move(int x, int y) override;
  void SaveLayout() override;
  bool GetChatBackPanel(UIBackPanel& panel) override;
  void DrawBackPanel() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The close, attach and options buttons from the right edge of the title strip.
  void LayoutTitleButtons();
  // A grip drag: the size within 280..512 by 74..384, cut down to 32-pixel steps.
  static void SnapGripSize(int& width, int& height);
  // The stored lines of another box become this window's, wrapped again for its width.
  void TakeLinesOf(const UIChatHisBox& from);
  // The stored lines of one box become another's, wrapped again for its width.
  static void CopyLines(const UIChatHisBox& from, UIChatHisBox& to);
  // After a detached window went: the manager's key map renumbered and every open window given
  // its new key, as the detached list was.
  static void RenumberAll();

  int GetKey() const { return m_key; }
  int GetTitleWidth() const { return m_titleWidth; }
  const std::string& GetTitle() const { return m_title; }
  const std::array<uint8_t, ChatSubWndInfo::kOptionCount>& GetOptions() const { return m_options; }
  UIChatHisBox* History() const { return m_history; }

  UIChatHisBox* m_history = nullptr;
  UIResizer* m_grip = nullptr;
  UIBitmapButton* m_attachButton = nullptr;
  UIBitmapButton* m_optionsButton = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  UIEditCtrl2* m_titleEdit = nullptr;

 private:
  ChatSubWndInfo* Record() const;
  void AddLine(const char* text, uint32_t colour, const char* name);
  void Rename();
  void Close();
  void TellOptionsWindow(int32_t mode);
  void TakeSavedRect(UIRectInfo* record);
  static int DefaultTitleWidth();

  UIRectInfo* m_savedRect = nullptr;
  UIBackPanel m_backPanel;
  int m_titleWidth = DefaultTitleWidth();
  int m_key = -1;
  std::array<uint8_t, ChatSubWndInfo::kOptionCount> m_options{};
  std::string m_title;
};
