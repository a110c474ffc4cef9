#pragma once
// The seven guild tabs on the shared guild window: each knows its tab index and the guild data
// pages it shows, which it asks for when it is made. What each shows inside the body is its own.
#include "ui/windowids.h"
#include "windows/social/guildmemberwnd.h"
#include "windows/social/guildnoticewnd.h"
#include "windows/social/guildpositionwnd.h"
#include "windows/social/guildskillwnd.h"
#include "windows/social/guildwnd.h"

// Tab 0: the guild's information, its relations and the member counts (pages 4, 0, 1).
class UIGuildInfoManageWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst;
  int GetTabIndex() const override { return 0; }
  void OnCreate(int width, int height) override;
};
