#pragma once
// The menu icon window (window 307), the game screen's launcher under the basic window: nineteen
// icon buttons, one per main window or service, on a background panel, folding into one menu
// button. Five icons show a new variant while a mark says something changed behind them; the
// game's packet handlers set and clear the marks (command 269). Whether the panel is folded is
// the option bShowMenuIcon, which outlives the window.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/controls/uibutton.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

// One launcher icon: its id is its command; it names its window's hot key in its tool tip.
class UIMenuIcon : public UIBitmapButton {
 public:
  void OnMouseMove(int x, int y) override;
  // The tool tip of an icon command: the label, with the hot key the data scripts give for the
  // command's window as "label (key)"; the option icon always names Esc. Empty for other ids.
  static std::string ToolTipFor(int32_t command);
};

// A row of the icon table; rows that make no icon keep their command in the table's order.
struct MenuIconRow {
  const char* name;  // the word in the bitmap names
  int32_t command;   // the icon's id and the command it sends
  bool makesIcon;
  bool hasNewLook;
  int labelMessage;
  int hotKeyWindow;  // the window whose hot key the tool tip names
};

class UIMenuIconWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMenuIcon;
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 197;
  // The commands that are not icons.
  static constexpr int32_t kCmdFold = 184;
  static constexpr int32_t kCmdUnfold = 493;
  static constexpr int32_t kCmdMark = 269;
  // The panel overlaps its anchor by this many pixels.
  static constexpr int kAnchorOverlap = 4;

  UIMenuIconWnd() : UIFrameWnd(kTextureMode) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void Move(int x, int y) override;
  bool IsClickThrough() override { return true; }
  UIWindow* HitTest(int x, int y) override;
  // The panel cannot be dragged.
  void OnLButtonDown(int, int) override {}
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int, int) override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The table in creation order.
  static const std::vector<MenuIconRow>& IconTable();
  static const MenuIconRow* FindRow(int32_t command);

  bool IsUnfolded() const;
  bool HasMark(int32_t command) const;
  const std::vector<int32_t>& Marks() const { return m_marks; }
  UIMenuIcon* GetIcon(int32_t command) const;
  UIMenuIcon* GetNewIcon(int32_t command) const;
  UIBitmapButton* GetMenuButton() const { return m_menuButton; }
  UIBitmapButton* GetMenuNewButton() const { return m_menuNewButton; }
  UIBitmapButton* GetCloseButton() const { return m_closeButton; }
  // Toggles the window: closes it when open, else opens it; true when it opened it.
  static bool ToggleWindow(int windowId);

 private:
  void SetMark(int32_t command, bool on);
  void SetFolded(bool folded);
  // The buttons and icons shown for the state and the marks.
  void ShowForState();
  // The action of an icon's command.
  void RunIcon(int32_t command);
  // The icon's window toggled; when it opened, the icon's mark cleared.
  void ToggleClearingMark(int windowId, int32_t command);

  std::map<int32_t, UIMenuIcon*> m_icons;
  std::map<int32_t, UIMenuIcon*> m_newIcons;
  std::vector<int32_t> m_marks;
  UIBitmapButton* m_menuButton = nullptr;
  UIBitmapButton* m_menuNewButton = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
};
