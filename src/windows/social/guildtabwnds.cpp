#include "windows/social/guildtabwnds.h"

#include "ui/uiwindowfactory.h"

namespace {

// The data pages, by their numbers of request 107.
constexpr int kGuildPageMembers = 1;
constexpr int kGuildPagePositions = 2;
constexpr int kGuildPageSkills = 3;
constexpr int kGuildPageExpelled = 4;
constexpr int kGuildPageTotal = 5;

}  // namespace

void UIGuildMemberManageWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildPageMembers});
}

void UIGuildPositionManageWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildPagePositions});
}

void UIGuildSkillWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildPageSkills});
}

void UIGuildBanishedMemberWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildPageExpelled});
}

void UIGuildNoticeWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({});
}

void UIGuildTotalInfoWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildPageTotal});
}

REGISTER_WINDOW(UIGuildMemberManageWnd::kWindowId, UIGuildMemberManageWnd);
REGISTER_WINDOW(UIGuildPositionManageWnd::kWindowId, UIGuildPositionManageWnd);
REGISTER_WINDOW(UIGuildSkillWnd::kWindowId, UIGuildSkillWnd);
REGISTER_WINDOW(UIGuildBanishedMemberWnd::kWindowId, UIGuildBanishedMemberWnd);
REGISTER_WINDOW(UIGuildNoticeWnd::kWindowId, UIGuildNoticeWnd);
REGISTER_WINDOW(UIGuildTotalInfoWnd::kWindowId, UIGuildTotalInfoWnd);
