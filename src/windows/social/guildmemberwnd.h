#pragma once
// The guild window's member tab (window 61): the members in a six-column table that sorts by a
// click on a header, online members first when the player's option says so; the master gives
// positions through a drop-down per row and sends every change at once with OK, locked for 400 ms
// after a press; a right click offers what the player may do with the member.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "context/guildinfo.h"
#include "ui/popupmenuentry.h"
#include "ui/windowids.h"
#include "windows/social/guildwnd.h"

class UIBitmapButton;
class UICheckBox;
class UIScrollBar;

// What the right-click menu of a member depends on.
struct GuildMemberMenuFacts {
  bool own = false;             // the member is the player
  bool playerIsMaster = false;  // the player masters the guild
  bool memberIsMaster = false;
  bool expelRight = false;  // the player's position may expel
  bool online = false;
  bool invitable = false;  // the player is in a party the member is not in
};

// The menu's lines for a member, in order.
std::vector<PopupMenuEntry> GuildMemberMenuEntries(const GuildMemberMenuFacts& facts);

// The files of a member's head picture: the head's sprite and action for the member's job, sex and
// hair style, and the palette of the hair colour (empty for the head's own colours).
struct GuildMemberHeadFiles {
  std::string sprite;
  std::string action;
  std::string palette;
};
// Only an online member shows a head; none either when the resource names cannot be made.
std::optional<GuildMemberHeadFiles> GuildMemberHead(const GuildMemberInfo& member);

class UIGuildMemberManageWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 1;
  static constexpr int kColumnCount = 6;
  static constexpr int kRowSlots = 6;
  static constexpr int kSortNone = -1;
  static constexpr int kAscending = 1;
  static constexpr int kDescending = 2;
  // Commands of the buttons, the check box and the menu.
  static constexpr int kCmdOnlineFirst = 196;
  static constexpr int kCmdPositionDrop = 256;
  static constexpr int kMenuParty = 5;
  static constexpr int kMenuExpel = 16;
  static constexpr int kMenuLeave = 17;
  static constexpr int kMenuWhisper = 20;
  static constexpr int kMenuMail = 58;
  static constexpr int kMenuHandOver = 59;
  static constexpr int kExtraRowHeight = 8;
  // The members' positions moved (0x0156): the list comes again, ordered by position.
  static constexpr int kMsgMembersMoved = 106;

  ~UIGuildMemberManageWnd() override;

  int GetTabIndex() const override { return 1; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  void OnProcess() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // A header click: the same column flips its direction, another starts ascending.
  void SortByColumn(int column);
  // The order the rows are drawn in: the chosen column's, then (when the player's option says so)
  // online members before the others, each group keeping that order.
  void ArrangeRows();
  // The column under a window x of the header row, or -1.
  static int ColumnAt(int x);

  const std::vector<GuildMemberInfo>& Members() const { return m_members; }
  const std::map<int32_t, std::array<int32_t, 3>>& Pending() const { return m_pending; }
  const std::vector<PopupMenuEntry>& MenuEntries() const { return m_menuEntries; }
  int Selected() const { return m_selected; }
  int FirstRow() const { return m_firstRow; }
  int VisibleRows() const { return m_visibleRows; }
  int SortColumn() const { return m_sortColumn; }
  bool OkShown() const;
  bool OkLocked() const { return m_okLock.Locked(); }
  // A row's height, also the side of the square its head stands in.
  int RowPitch() const { return m_extra + 36; }

 private:
  void CopyMembers();
  void SortMembers();
  void OnlineFirst();
  void SelectAt(int x, int y);
  int ScrollBy(int delta);
  void UpdateScrollBar();
  void PlaceOk();
  void PressOk();
  // Hands the changes to the request; false (the changes kept) when it refused them.
  bool SendPending();
  void OpenPositionDrop(const UIWindow* button);
  void ChoosePosition(int32_t positionId);
  void MembersMoved();
  void OpenMenu();
  void RunMenu(int index);
  void HandOver(const GuildMemberInfo& member);
  const GuildMemberInfo* SelectedMember() const;
  void DrawRows();
  void DrawHead(const GuildMemberInfo& member, int row);

  std::vector<GuildMemberInfo> m_members;
  std::map<int32_t, std::array<int32_t, 3>> m_pending;
  std::vector<PopupMenuEntry> m_menuEntries;
  std::map<int, int> m_directions;
  std::array<UIBitmapButton*, kRowSlots> m_drops{};
  UIScrollBar* m_scrollBar = nullptr;
  UIBitmapButton* m_ok = nullptr;
  UICheckBox* m_onlineFirst = nullptr;
  int m_selected = -1;
  int m_firstRow = 0;
  int m_visibleRows = kRowSlots;
  int m_extra = 0;
  int m_sortColumn = kSortNone;
  bool m_scrollable = false;
  GuildOkLock m_okLock;
};
