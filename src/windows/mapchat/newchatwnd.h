#pragma once
// The chat window (window 1), as much of it as the rest of the client leans on: the history of the
// chat lines the window manager hands over, and the input line that the chat hot key opens and
// closes. Tabs, filters, the whisper-name field and the layout levels are not part of it yet.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/chatwindows.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIChatEditCtrl;
class UIChatHisBox;

class UINewChatWnd : public UIFrameWnd, public IChatInputWindow {
 public:
  static constexpr int kWindowId = kWindowIdNewChat;
  static constexpr int32_t kEditId = 473;
  static constexpr int kHiddenXY = -100;
  static constexpr int kEditX = 110;
  static constexpr int kEditRise = 20;  // above the window's bottom
  static constexpr int kEditHeight = 16;

  ~UINewChatWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void Resize(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // An open input line with nothing typed closes (no focus); otherwise the line opens with the
  // focus, emptied. The item tags of the line go either way.
  void ToggleInput() override;
  // The input line in its place while the manager's input flag is set, else out of view.
  void LayoutInputRow();
  // Link markup as the window shows it: the navigation link expanded, then every item link that
  // names a known item turned into its label by the history (the whole client asks this while the
  // chat window exists, for balloons, viewers and whispers).
  std::string ConvertTagText(std::string_view text) const;

  UIChatHisBox* m_history = nullptr;  // children
  UIChatEditCtrl* m_edit = nullptr;

 private:
  void SendLine();
};
