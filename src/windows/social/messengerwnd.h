#pragma once
// The friend and party list (window 34): one of two lists, switched by two radio tabs at its foot,
// copied from the client context on each refresh. Party rows carry the job icon, level, name, map,
// the leader's crown, an online mark and an HP gauge; friend rows the name and an online mark. Two
// size modes, a scroll bar, a resize grip and ten command buttons (messengerwnd_commands.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/partymemberrecord.h"
#include "ui/controls/uibutton.h"
#include "ui/popupmenuentry.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIPcGage;
class UIRadioBtn;
class UIResizer;
class UIScrollBar;
class UIStaticText;
struct UIRectInfo;

// A party row's job icon: clicks on it act as clicks on the list at that point.
class UIJobIconButton : public UIBitmapButton {
 public:
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnDraw() override;

  int32_t m_greyed = 0;  // 1: the bitmap drawn grey (an offline or missing member)
};

class UIMessengerGroupWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMessenger;
  // The gap between the messenger and a window that opens beside it.
  static constexpr int kSideGap = 2;
  static constexpr int kBigWidth = 273;
  static constexpr int kBigHeight = 326;
  static constexpr int kSmallWidth = 243;
  static constexpr int kSmallHeight = 179;
  static constexpr int kMaxRows = 40;
  static constexpr int kCommandButtons = 10;
  static constexpr int kFriendRowHeight = 23;
  static constexpr int kFriendLimit = 40;
  static constexpr int kPartyLimit = 12;
  static constexpr int kModeFriends = 0;
  static constexpr int kModeParty = 1;
  // Commands (message 6, a1).
  static constexpr int32_t kCmdMaximize = 506;
  static constexpr int32_t kCmdTab = 198;
  static constexpr int32_t kCmdMail = 214;
  static constexpr int32_t kCmdWhisper = 215;
  static constexpr int32_t kCmdInfo = 216;
  static constexpr int32_t kCmdSideWindow = 217;
  static constexpr int32_t kCmdRemove = 218;
  static constexpr int32_t kCmdLeave = 219;
  static constexpr int32_t kCmdFunctionLimit = 360;
  static constexpr int32_t kCmdForm = 428;
  static constexpr int32_t kCmdLeaveAsk = 429;
  static constexpr int32_t kCmdInvite = 430;
  static constexpr int32_t kCmdHitPoints = 34;  // a2 account, a3 current, a4 maximum
  // Tab values of command 198.
  static constexpr int32_t kTabOfSender = 0;
  static constexpr int32_t kTabFriends = 1;
  static constexpr int32_t kTabParty = 2;
  // The popup's commands are the party member menu's (partymembermenu.h).

  struct PartyLayout {
    int x;
    int y;
    int rowHeight;
  };
  static constexpr PartyLayout kPartyLayouts[2] = {{5, 5, 34}, {4, 1, 27}};

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Selects the row under a window point (or none) and answers a copy of its entry.
  CPartyMemberRecord HitTestRow(int x, int y);
  CPartyMemberRecord GetEntryAt(int index) const;
  void UpdateScrollRange();
  void PlaceGauges();
  // The list anew from the context (message 23).
  void Refresh();
  // The member's card at the slot, saved with it in the client context (messengerwnd_miniparty.cpp).
  void CreateMiniPartyWnd(int slot, const CPartyMemberRecord& member);

  int Mode() const { return m_mode; }
  int SizeMode() const { return m_sizeMode; }
  int Selected() const { return m_selected; }
  int FirstRow() const { return m_firstRow; }
  int VisibleRows() const { return m_visibleRows; }
  int RowHeight() const { return m_rowHeight; }
  bool ScrollActive() const { return m_scrollActive; }
  const std::vector<CPartyMemberRecord>& Entries() const { return m_entries; }
  const std::vector<PopupMenuEntry>& MenuEntries() const { return m_menuEntries; }
  UIBitmapButton* CommandButton(int i) const { return m_buttons[static_cast<size_t>(i)]; }
  UIRadioBtn* Tab(int i) const { return m_tabs[static_cast<size_t>(i)]; }
  UIPcGage* Gauge(int i) const { return m_gauges[static_cast<size_t>(i)]; }
  UIJobIconButton* JobIcon(int i) const { return m_icons[static_cast<size_t>(i)]; }
  std::string TitleText() const;

 private:
  bool IsOwnEntry(const CPartyMemberRecord& entry) const;
  // The entry of the selection when it is valid; else an empty record.
  CPartyMemberRecord SelectedEntry() const;
  void OnResize(int32_t edge, int width, int height);
  void OnSetUp(UIRectInfo* record);
  void ScrollTo(int firstRow);
  void SetHitPoints(int index, uint32_t accountId, int32_t hp, int32_t maxHp);
  int64_t OnHitPoints(uint32_t accountId, int32_t hp, int32_t maxHp);
  // The open window beside the list: the friend options, or the party settings (else, asked for,
  // the party invitation).
  UIWindow* SideWindow(bool orInvitation) const;
  void KeepSideWindowBeside(bool afterResize);
  void FadeSideWindow(uint32_t alpha);
  // A press on a party row lifts a copy of it, unless the member has a card already.
  void StartMiniPartyDrag(int x, int y);
  // Commands (messengerwnd_commands.cpp).
  void OnCommand(UIWindow* sender, int32_t command, intptr_t a2);
  void OnTab(UIWindow* sender, int32_t tab);
  void Whisper();
  void ToggleSideWindow();
  void RemoveEntry();
  void LeaveParty(bool fromOwnEntry);
  void FormParty();
  void Invite();
  void ToggleFunctionLimit(UIWindow* sender);
  void UpdateCommandTips();
  void PlacePartyButtons();
  void OpenMenu();
  void OnMenuChosen(intptr_t index);
  void DelegateLeader(const CPartyMemberRecord& entry);
  bool Ask(int messageId) const;
  // Drawing (messengerwnd_draw.cpp).
  void DrawPartyRow(const CPartyMemberRecord& entry, int index, int y);
  void DrawFriendRow(CPartyMemberRecord& entry, int index, int y);
  void DrawFoot();

  UIRectInfo* m_savedRect = nullptr;
  UIScrollBar* m_scroll = nullptr;
  std::array<UIRadioBtn*, 2> m_tabs{};
  UIBitmapButton* m_close = nullptr;
  std::array<UIBitmapButton*, kCommandButtons> m_buttons{};
  UIResizer* m_resizer = nullptr;
  UIStaticText* m_title = nullptr;
  std::vector<CPartyMemberRecord> m_entries;
  std::vector<PopupMenuEntry> m_menuEntries;
  bool m_scrollActive = false;
  int m_firstRow = 0;
  int m_entriesPerRow = 1;
  int m_visibleRows = 5;
  int m_selected = -1;
  int m_rowHeight = kFriendRowHeight;
  std::array<UIPcGage*, kMaxRows> m_gauges{};
  std::array<UIJobIconButton*, kMaxRows> m_icons{};
  int m_sizeMode = 0;
  UIBitmapButton* m_minimize = nullptr;
  UIBitmapButton* m_maximize = nullptr;
  int m_mode = kModeParty;
  bool m_dragging = false;
  bool m_longListLogged = false;
};
