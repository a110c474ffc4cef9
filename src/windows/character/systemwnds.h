#pragma once
// The system windows: the wait window of every outstanding login or map request (window 6), the
// progress bar of a map entry with its picture behind every window (window 7), and the restart
// (window 19) and quit (window 48) menus of the game.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBarGraph2;
class UIBitmapButton;
class UITextViewer;

class UIWaitWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdWait;
  static constexpr int kMsgWait = 121;
  static constexpr int kRowBytes = 38;
  // What the cancel button sends the current mode: drop the request, back to the login.
  static constexpr int kModeMsgCancelRequest = 10021;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The viewer shows the text alone (message 29 does the same).
  void SetText(const char* text);

  UITextViewer* GetViewer() const { return m_viewer; }
  UIBitmapButton* GetCancelButton() const { return m_cancel; }

 private:
  UITextViewer* m_viewer = nullptr;  // children
  UIBitmapButton* m_cancel = nullptr;
};

class UILoadingWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdLoading;
  // The loading pictures that need no list.
  static constexpr const char* kFirstPicture = "loading00.jpg";
  static constexpr const char* kAirplanePicture = "loading_airplane.jpg";

  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIBarGraph2* GetBar() const { return m_bar; }
  const std::string& GetPictureName() const { return m_pictureName; }

  // The picture of this map entry from the list of pictures (full names), by the airplane and
  // random flags and the turn of the next picture, which it moves on.
  static std::string ChoosePicture(const std::vector<std::string>& pictures);

 private:
  UIBarGraph2* m_bar = nullptr;  // a child
  std::string m_pictureName;
};

// The restart and quit menus: picture buttons from a table, Enter presses one of them.
class UIRestartWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdRestart;
  static constexpr int32_t kCmdRestart = 203;
  static constexpr int32_t kCmdCharacterSelect = 235;
  static constexpr int32_t kCmdLeaveGame = 234;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

class UIQuitWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdQuit;
  static constexpr int32_t kCmdCharacterSelect = 203;
  static constexpr int32_t kCmdLeaveGame = 204;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// The game mode's messages of the two menus: restart (a1 0, or 1 for the character selection) and
// leave the game.
inline constexpr int kModeMsgRestart = 25;
inline constexpr int kModeMsgLeaveGame = 88;
