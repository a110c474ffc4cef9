#pragma once
// The playback side of replays: the file chooser of the login mode's replay states (window 186)
// and the control bar shown while a replay plays (window 187), with their two small controls. They
// turn clicks into numbered messages to the current mode and into calls on the replay managers.
#include <array>
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBarGraph4;
class UIStaticText;

namespace replaywnd {

// Where these windows hide a child.
inline constexpr int kHidden = -100;
// A bitmap button of the replay pictures: name + "a.bmp" normal and hover, name + "b.bmp" pressed,
// sized to its picture.
void SetReplayBitmaps(UIBitmapButton& button, const std::string& name);
// "Speed : X 1/4 " ... by the replay manager's speed index 1 to 7; the unknown speed otherwise.
const char* SpeedText(int speedIndex);
// "Service Info : %s" names: 0 "Primary" to 5 "PK"; null outside.
const char* ServerTypeName(int serverType);

}  // namespace replaywnd

// A bitmap button that, after its command, tells its parent to swap play and pause (message 35).
class UIReplayButton : public UIBitmapButton {
 public:
  void OnLButtonUp(int x, int y) override;
};

// The chooser's file list: a press selects the row under it and tells the parent (message 80).
class UIReplayListBox : public UIListBox {
 public:
  void OnLButtonDown(int x, int y) override;
};

class UIReplayControlWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdReplayControl;
  static constexpr int32_t kCmdPlay = 384;
  static constexpr int32_t kCmdPause = 385;
  static constexpr int32_t kCmdStop = 386;
  static constexpr int32_t kCmdEnd = 387;
  static constexpr int32_t kCmdFaster = 388;
  static constexpr int32_t kCmdSlower = 389;
  static constexpr int kPlayX = 5;
  static constexpr int kButtonY = 89;

  ~UIReplayControlWnd() override;
  bool WantsDataRefresh() override { return true; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIReplayButton* PlayButton() const { return m_play; }
  UIReplayButton* PauseButton() const { return m_pause; }
  UIStaticText* Line(int index) const { return m_lines[static_cast<size_t>(index)]; }
  bool PauseShown() const { return m_pauseShown; }

 private:
  void RefreshTexts();
  void SwapPlayAndPause();

  UIReplayButton* m_play = nullptr;  // children
  UIReplayButton* m_pause = nullptr;
  bool m_pauseShown = false;
  UIBarGraph4* m_progress = nullptr;
  std::array<UIStaticText*, 4> m_lines{};
  // The play position and the total length the progress bar reads (milliseconds).
  int32_t m_position = 0;
  int32_t m_length = 0;
};

class UISelectReplayDataWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSelectReplayData;
  static constexpr int32_t kCmdExit = 204;
  static constexpr int32_t kCmdSelectServer = 383;
  static constexpr int kExitX = 234;
  static constexpr int kInfoLines = 5;

  UISelectReplayDataWnd() { m_enterCommandId = kBtnOk; }

  void OnCreate(int width, int height) override;
  void OnDestroy() override {}
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void AddRow(const std::string& text);
  UIReplayListBox* GetList() const { return m_list; }
  UIBitmapButton* GetExitButton() const { return m_exit; }
  const std::string& InfoLine(int index) const { return m_info[static_cast<size_t>(index)]; }

 private:
  void RefreshInfo();
  void SetInfo(int index, const std::string& text);
  void OpenChosen();

  UIReplayListBox* m_list = nullptr;  // children
  UIBitmapButton* m_exit = nullptr;
  std::array<UIStaticText*, kInfoLines> m_lines{};
  std::array<std::string, kInfoLines> m_info;
};
