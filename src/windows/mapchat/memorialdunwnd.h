#pragma once
// The memorial dungeon window (137): the party's reserved dungeon as the packets last reported it
// (the queue place, the time left to enter, the time it closes, or that it closed), with the enter
// button for the party leader. The packets open it and send 60 after every change; it opens only
// while a dungeon has a name, and comes back where it was last moved to.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBasicButton;

class UIMemorialDunWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMemorialDun;
  static constexpr int32_t kCmdEnter = 194;
  // Where a window without a remembered place opens, and where a place past the screen goes.
  static constexpr int kDefaultX = 0;
  static constexpr int kDefaultY = 310;
  static constexpr int kEnterButtonX = 41;
  static constexpr int kEnterButtonY = 115;
  static constexpr int kParked = -100;  // the place of a control not shown, outside the window
  // Message-table texts: the title, the header of states 0 to 2 (from 1337), the closed notice,
  // the queue place, the entry limit, the closing time and its date format, the enter caption.
  static constexpr int kMsgTitle = 1336;
  static constexpr int kMsgHeaderFirst = 1337;
  static constexpr int kMsgClosed = 1340;
  static constexpr int kMsgClosedHint = 1341;
  static constexpr int kMsgQueuePlace = 1342;
  static constexpr int kMsgEntryLimit = 1343;
  static constexpr int kMsgCloseTime = 1344;
  static constexpr int kMsgDateFormat = 1260;
  static constexpr int kMsgEnterCaption = 3270;

  // Keeps the window on the screen and remembers the place for the next window.
  void Move(int x, int y) override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The buttons follow the state: enter for the leader while the dungeon may be entered, OK once it
  // closed (Enter presses it then).
  void Relayout();
  UIWindow* EnterButton() const;
  UIWindow* OkButton() const;
  // The header line of states 0 to 2: the state's text around the dungeon's name in blue.
  static std::string HeaderText(int32_t state, const std::string& name);
  // A time of the dungeon in the message table's date format ("" for no time).
  static std::string TimeText(int32_t when);

 private:
  void DrawStateLines(int32_t state);
  // Lines of the text wrapped to the window less 20 pixels.
  std::vector<std::string> WrappedLines(const char* text) const;

  UIWindow* m_okButton = nullptr;  // children
  UIBasicButton* m_enterButton = nullptr;
};
