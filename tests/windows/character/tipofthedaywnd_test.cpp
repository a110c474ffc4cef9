// The tip of the day: a random tip, back and next round the tips, and the start-up check box
// written to the registry.
#include "windows/character/tipofthedaywnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"
#include "data/tipboxmgr.h"
#include "platform/registry.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/textviewer.h"

namespace {

class TipOfTheDayWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ClientInfo.ServiceType = 0;  // the file is read from the working folder
    ownManager = !InstanceCTipBoxMgr();
    if (ownManager) CSingleton<CTipBoxMgr>::CreateInstance();
  }
  void TearDown() override {
    Manager().CloseWindowById(UITipOfTheDayWnd::kWindowId);
    if (ownManager) CSingleton<CTipBoxMgr>::DestroyInstance();
    UiHarness::TearDown();
  }
  UITipOfTheDayWnd* Open() {
    return dynamic_cast<UITipOfTheDayWnd*>(Manager().CreateWindowById(UITipOfTheDayWnd::kWindowId));
  }
  void Command(UIWindow& window, int32_t id, intptr_t value = 0) {
    window.HandleMessage(nullptr, kWndMsgCommand, id, value, 0, 0);
  }
  bool ownManager = false;
};

TEST_F(TipOfTheDayWindow, ARandomTipAndTheArrowsGoRound) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("tipOfTheday.txt"), "zero\n#one\n#two\n#"));
  SRand(7);
  const int32_t first = Rand() % 3;
  SRand(7);
  UITipOfTheDayWnd* tip = Open();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->ShownIndex(), first);
  const std::vector<std::string>& rows = tip->GetViewer()->GetRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), GetMsgString(UITipOfTheDayWnd::kMsgHeading)) << "the heading first";
  // Next on the last is the first, back on the first the last.
  while (tip->ShownIndex() != 2) Command(*tip, UITipOfTheDayWnd::kCmdNext);
  Command(*tip, UITipOfTheDayWnd::kCmdNext);
  EXPECT_EQ(tip->ShownIndex(), 0);
  EXPECT_EQ(tip->GetViewer()->GetRows().at(1), "zero");
  Command(*tip, UITipOfTheDayWnd::kCmdBack);
  EXPECT_EQ(tip->ShownIndex(), 2);
  EXPECT_EQ(tip->GetViewer()->GetRows().at(1), "two");
  EXPECT_EQ(tip->m_enterCommandId, UITipOfTheDayWnd::kCmdBack);
  Command(*tip, UIFrameWnd::kCloseButtonId);
  EXPECT_EQ(Manager().FindWindowById(UITipOfTheDayWnd::kWindowId), nullptr);
}

TEST_F(TipOfTheDayWindow, WithoutTipsTheArrowsDoNothing) {
  UITipOfTheDayWnd* tip = Open();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->GetViewer()->GetRows().empty());
  Command(*tip, UITipOfTheDayWnd::kCmdNext);
  Command(*tip, UITipOfTheDayWnd::kCmdBack);
  EXPECT_EQ(tip->ShownIndex(), 0);
  EXPECT_TRUE(tip->GetViewer()->GetRows().empty());
}

TEST_F(TipOfTheDayWindow, TheCheckBoxWritesTheStartUpSetting) {
  StartupState.SetupSettings.showTipsAtStartup = 1;
  UITipOfTheDayWnd* tip = Open();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->StartupValue(), 1) << "the process-wide value";
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  for (DWORD value : {0u, 1u}) {
    Command(*tip, UITipOfTheDayWnd::kCmdStartupBox, value);
    DWORD stored = 7;
    ASSERT_TRUE(store.GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, "SHOWTIPSATSTARTUP", stored));
    EXPECT_EQ(stored, value);
    EXPECT_EQ(StartupState.SetupSettings.showTipsAtStartup, value);
    EXPECT_EQ(tip->StartupValue(), static_cast<int32_t>(value));
  }
}

// The page, the slot column and the bottom bar never share a pixel, at the window's own size and
// at larger ones; the column keeps inside the window.
TEST(TipOfTheDayLayout, ThePageTheSlotColumnAndTheBarKeepApart) {
  using Box = UITipOfTheDayWnd::Layout::Box;
  const auto overlap = [](const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const auto& [w, h] : {std::pair{280, 180}, std::pair{280, 300}, std::pair{400, 240}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const UITipOfTheDayWnd::Layout layout = UITipOfTheDayWnd::LayoutFor(w, h);
    ASSERT_FALSE(layout.slots.empty());
    EXPECT_GT(layout.page.width, 0);
    EXPECT_GT(layout.page.height, 0);
    EXPECT_FALSE(overlap(layout.page, layout.bar));
    for (const Box& slot : layout.slots) {
      EXPECT_FALSE(overlap(slot, layout.page)) << "slot at " << slot.y;
      EXPECT_FALSE(overlap(slot, layout.bar)) << "slot at " << slot.y;
      EXPECT_LE(slot.x + slot.width, w);
    }
    EXPECT_EQ(layout.bar.y + layout.bar.height, h);
  }
}

}  // namespace
