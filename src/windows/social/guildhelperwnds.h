#pragma once
// What a player without a guild sees in place of the guild window: the guild guide (212) with its
// help (214) and the name dialog that founds a guild (213). The same name dialog, opened from the
// guild's information as 215, asks the master to type the guild's name to disband it. The guide
// keeps the founding dialog docked to its right edge while it is dragged.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UITextViewer;
struct UIRectInfo;

class UIGuildHelperWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNoGuild212;
  static constexpr int32_t kCmdHelp = 326;
  static constexpr int32_t kCmdFound = 431;
  static constexpr int kMsgTitle = 2074;
  static constexpr int kMsgNoGuild = 2075;
  static constexpr int kTitleBottom = 16;
  // The founding dialog stands this far right of the guide.
  static constexpr int kDockGap = 2;
  static constexpr const char* kRecordClass = "UIGuildHelperWnd";

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // Only the title bar drags the guide; the docked dialog fades while it does.
  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SaveLayout() override;

  // Moves the founding dialog, when it is open, to the guide's right edge.
  void DockFoundingDialog();
  UIRectInfo* Record() const { return m_record; }

 private:
  void TakeRecord(UIRectInfo* record);

  UIRectInfo* m_record = nullptr;
};

class UICreateGuildWnd : public UIGuildHelperWnd {
 public:
  static constexpr int kFoundId = kWindowIdCreateGuild;
  static constexpr int kBreakId = kWindowIdBreakGuild;
  static constexpr int kMsgFoundTitle = 2076;
  static constexpr int kMsgFoundLabel = 2077;
  static constexpr int kMsgBreakTitle = 2088;
  static constexpr int kMsgBreakLabel = 2089;
  static constexpr int kMsgEmptyName = 2080;
  static constexpr int kMsgLinkInName = 2812;
  static constexpr uint32_t kRefusalColour = 0x0000FF;
  static constexpr int kEditX = 13, kEditY = 42, kEditWidth = 124, kEditHeight = 20;
  static constexpr int kNameBytes = 23;
  static constexpr int kLabelX = 16, kLabelY = 23;

  explicit UICreateGuildWnd(bool breaking = false) : m_breaking(breaking) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // The dialog stays where it was put (the guide docks it).
  void OnLButtonDown(int, int) override {}
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int, int) override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SaveLayout() override {}

  // OK: refuses an empty name and one with item-link tags in the chat; founding asks the server and
  // waits for its answer, disbanding asks and closes.
  void Confirm();
  bool IsBreaking() const { return m_breaking; }
  int OwnId() const { return m_breaking ? kBreakId : kFoundId; }
  UIEditCtrl* NameEdit() const { return m_edit; }

 private:
  bool m_breaking;
  UIEditCtrl* m_edit = nullptr;
};

class UIGuildTipWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildTip;
  static constexpr int kMsgTitle = 2078;
  static constexpr int kViewerX = 10, kViewerY = 22, kViewerNarrower = 15, kViewerShorter = 55;
  static constexpr int kWrapBytes = 50;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UITextViewer* Viewer() const { return m_viewer; }

 private:
  UITextViewer* m_viewer = nullptr;
};
