#pragma once
// The guild window: seven top-level windows (ids 60 to 66), one per tab, of which one is open at a
// time, sharing this base. It gives them one size and one remembered place (the "GUILD" record,
// which message 34 hands over), the strip of six tab labels, the frame drawing, tab switching by a
// click on a label or by message 69 under the player's guild rights, the close button (it closes
// window 59, whichever tab is open) and the asking for the guild data pages a tab shows.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "ui/uiframewnd.h"

class UIBitmapButton;
class UIStaticText;
struct UIRectInfo;

// The OK button of a tab that sends the player's edits: pressed, it stays disabled for 400 ms so
// that one edit is not sent twice.
class GuildOkLock {
 public:
  static constexpr uint32_t kMs = 400;

  bool Locked() const { return m_pressedAt != 0; }
  // The button disabled and the time of the press kept.
  void Press(UIBitmapButton* ok);
  // Once the time is up, the button enabled again: true when this call ended the lock.
  bool Release(UIBitmapButton* ok);

 private:
  uint32_t m_pressedAt = 0;  // zero: no press
};

class UIGuildWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 317;
  static constexpr int kTabCount = 7;
  // The labelled tabs; the last tab (the total information) has none and is never chosen.
  static constexpr int kLabelCount = 6;
  static constexpr int kTotalInfoTab = 6;
  static constexpr int kLabelStep = 66;
  static constexpr int kTitleBottom = 16;
  static constexpr int kStripBottom = 41;
  static constexpr const char* kRecordName = "GUILD";
  static constexpr const char* kCloseTooltip = "Alt+G";

  virtual int GetTabIndex() const = 0;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SaveLayout() override;

  // Asks for the rights while they are unknown, then makes the labels and the close button; once.
  void CreateTabs();
  // The text up to its first "<NAMELESS>" mark.
  static std::string StripNameless(const std::string& text);
  // Whether the player's guild rights let a tab be chosen: tabs 1, 2, 4 and 5 need their bit (unknown
  // rights have none), 0 and 3 need nothing, the last is never chosen.
  static bool IsTabAllowed(int tab);
  // The right bit a tab needs, from the mask table (0 for a tab out of range).
  static uint32_t TabRightMask(int tab);
  // Asks the server for a data page (request 107); flagged, the page's change packets are let in.
  static void RequestGuildPage(int page, bool flagged);

  UIStaticText* Label(int tab) const { return tab >= 0 && tab < kLabelCount ? m_labels[tab] : nullptr; }
  UIRectInfo* Record() const { return m_record; }

 protected:
  // A tab's pages on its creation: page 0 first, unflagged, while the master's name is unknown.
  static void RequestPages(std::initializer_list<int> pages);

 private:
  void TakeRecord(UIRectInfo* record);
  void SwitchToTab(int tab);

  UIRectInfo* m_record = nullptr;
  std::array<UIStaticText*, kLabelCount> m_labels{};
};
