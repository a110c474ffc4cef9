// The navigation help (window 229): one window at a time, its text area, and only its close button
// closes it.
#include "windows/mapchat/navigationhelpwnd.h"

#include <gtest/gtest.h>

#include "core/shell/messagenumbers.h"
#include "support/ui_harness.h"
#include "ui/controls/textviewer.h"
#include "ui/windowids.h"

namespace {

class NavigationHelpWindow : public kestest::UiHarness {};

TEST_F(NavigationHelpWindow, ASecondRequestMakesNothing) {
  auto* help = dynamic_cast<UINavigationHelpWnd*>(Manager().CreateWindowById(kWindowIdNavigationHelp));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->GetX(), 100);
  EXPECT_EQ(help->GetY(), 100);
  EXPECT_EQ(Manager().CreateWindowById(kWindowIdNavigationHelp), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationHelp), help);
  ASSERT_NE(help->GetViewer(), nullptr);
  EXPECT_EQ(help->GetViewer()->GetWidth(), 300);
  EXPECT_EQ(help->GetViewer()->GetHeight(), 173);
  EXPECT_GT(help->GetViewer()->GetRowCount(), 0);
}

TEST_F(NavigationHelpWindow, OnlyTheCloseButtonClosesIt) {
  auto* help = Manager().CreateWindowById(kWindowIdNavigationHelp);
  ASSERT_NE(help, nullptr);
  for (const int message : {kWndMsgEnter, kWndMsgEsc}) help->HandleMessage(nullptr, message, 0, 0, 0, 0);
  help->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationHelp), help);
  help->HandleMessage(nullptr, kWndMsgCommand, kBtnClose, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationHelp), nullptr);
}

}  // namespace
