#include "windows/social/guildtabwnds.h"

#include "ui/uiwindowfactory.h"

namespace {

// The data pages, by their numbers of request 107.
constexpr int kGuildPageInformation = 0;
constexpr int kGuildPageMembers = 1;
constexpr int kGuildPageExpelled = 4;

}  // namespace

void UIGuildInfoManageWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildPageExpelled, kGuildPageInformation, kGuildPageMembers});
}

REGISTER_WINDOW(UIGuildInfoManageWnd::kWindowId, UIGuildInfoManageWnd);
