#include "ui/uiwindowfactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/uiwindow.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/shop/riveroboxwnd.h"

namespace {

// Ids far above those of the client's windows, so that no real window is displaced.
constexpr int kTestId = 1'000'001;
constexpr int kUnusedId = 1'000'002;

class FirstWindow : public UIWindow {};
class SecondWindow : public UIWindow {};

TEST(WindowFactory, MakesTheRegisteredClassOfAnId) {
  std::unique_ptr<UIWindow> shop(MakeWindowOfId(UICashShopWnd::kWindowId));
  EXPECT_NE(dynamic_cast<UICashShopWnd*>(shop.get()), nullptr);
  std::unique_ptr<UIWindow> box(MakeWindowOfId(UIRiveroBoxWnd::kWindowId));
  EXPECT_NE(dynamic_cast<UIRiveroBoxWnd*>(box.get()), nullptr);
  std::unique_ptr<UIWindow> upgrade(MakeWindowOfId(UIRiveroUpgradeBoxWnd::kWindowId));
  EXPECT_NE(dynamic_cast<UIRiveroUpgradeBoxWnd*>(upgrade.get()), nullptr);
}

TEST(WindowFactory, AnIdWithoutAClassMakesNothing) {
  EXPECT_FALSE(IsWindowIdRegistered(kUnusedId));
  EXPECT_EQ(MakeWindowOfId(kUnusedId), nullptr);
}

TEST(WindowFactory, AReplacedMakerIsGivenBack) {
  WindowMaker old = ReplaceWindowMaker(UIRiveroBoxWnd::kWindowId, [] { return new FirstWindow(); });
  std::unique_ptr<UIWindow> replaced(MakeWindowOfId(UIRiveroBoxWnd::kWindowId));
  EXPECT_NE(dynamic_cast<FirstWindow*>(replaced.get()), nullptr);
  ReplaceWindowMaker(UIRiveroBoxWnd::kWindowId, std::move(old));
  std::unique_ptr<UIWindow> back(MakeWindowOfId(UIRiveroBoxWnd::kWindowId));
  EXPECT_NE(dynamic_cast<UIRiveroBoxWnd*>(back.get()), nullptr);
}

TEST(WindowFactory, TheFirstRegistrationOfAnIdStays) {
  RegisterWindowMaker(kTestId, []() -> UIWindow* { return new FirstWindow(); });  // maybe taken by a repeat
  EXPECT_FALSE(RegisterWindowMaker(kTestId, []() -> UIWindow* { return new SecondWindow(); }));
  EXPECT_FALSE(RegisterWindowMaker(kUnusedId, nullptr));
  std::unique_ptr<UIWindow> window(MakeWindowOfId(kTestId));
  EXPECT_NE(dynamic_cast<FirstWindow*>(window.get()), nullptr);
}

}  // namespace
