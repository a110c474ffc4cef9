#pragma once
// The guild tabs on the shared guild window, the information tab aside (guildinfownd.h): each knows
// its tab index and the guild data pages it shows, which it asks for when it is made. What each
// shows inside the body is its own.
#include "ui/windowids.h"
#include "windows/social/guildwnd.h"

// Tab 1: the members (page 1).
class UIGuildMemberManageWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 1;
  int GetTabIndex() const override { return 1; }
  void OnCreate(int width, int height) override;
};

// Tab 2: the positions (page 2).
class UIGuildPositionManageWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildPositionManage;
  int GetTabIndex() const override { return 2; }
  void OnCreate(int width, int height) override;
};

// Tab 3: the guild skills (page 3).
class UIGuildSkillWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 3;
  int GetTabIndex() const override { return 3; }
  void OnCreate(int width, int height) override;
};

// Tab 4: the members who were expelled (page 4).
class UIGuildBanishedMemberWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 4;
  int GetTabIndex() const override { return 4; }
  void OnCreate(int width, int height) override;
};

// Tab 5: the notice, which the guild's own packets bring without a page.
class UIGuildNoticeWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 5;
  int GetTabIndex() const override { return 5; }
  void OnCreate(int width, int height) override;
};

// Tab 6: the total information (page 5); it has no label and is opened only as the saved tab.
class UIGuildTotalInfoWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildLast;
  int GetTabIndex() const override { return kTotalInfoTab; }
  void OnCreate(int width, int height) override;
};
