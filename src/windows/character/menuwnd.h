#pragma once
// The pop-up menu (window 18): a column of text entries and separators opened at the pointer. The
// click on an entry goes to the window that owns the menu as message 48 with the entry's index
// among the text entries (to the game mode when the owner is none), and the menu closes.
//
// Entries are kept in half-rows of 7 pixels: a text entry is two equal half-rows, a separator one
// half-row holding "-".
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIMenuWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMenu;
  static constexpr int kHalfRow = 7;
  static constexpr int kMinWidth = 20;
  static constexpr int kMargin = 6;
  static constexpr int kFontHeight = 12;
  // Owner ids: none (the game mode hears the choice) and a keyed window.
  static constexpr int32_t kOwnerNone = 341;
  static constexpr int32_t kOwnerKeyed = 301;
  static constexpr const char* kSeparator = "-";

  void Move(int x, int y) override;
  void OnCreate(int, int) override {}
  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The half-row under a point of the window, -1 outside it.
  int HitTestHalfRow(int x, int y) const;
  // The index among the text entries of a half-row, -1 for a separator or none.
  int EntryOfHalfRow(int halfRow) const;
  const std::vector<std::string>& GetHalfRows() const { return m_halfRows; }
  int32_t GetOwner() const { return m_ownerId; }
  // An opener that opens the menu inside a left click keeps it over the end of that click.
  void KeepOpenOnce() { m_keepOpenOnce = 1; }
  // The end of a left click closes the menu, unless it was opened in that click: true when it stays.
  bool TakeKeepOpenOnce();

 private:
  void FitToEntries();

  int32_t m_ownerId = kOwnerNone;
  int32_t m_hovered = -1;
  std::vector<std::string> m_halfRows;
  int32_t m_ownerKey = 0;
  uint8_t m_keepOpenOnce = 0;
};
