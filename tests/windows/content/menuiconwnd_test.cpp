// The launcher: its icons in a grid of five, the marks that swap an icon for its new variant (each
// kept once), folding into the menu button whose strip alone stays live, the tool tips with the
// scripts' hot keys, the packets of the bank, cash shop and attendance icons, the battle icon while
// queued, and the commands the replay control window leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/optionstate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/replaymgr.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "windows/character/dialogparts.h"
#include "windows/content/menuiconwnd.h"
#include "windows/social/entryqueuemgr.h"

namespace {

using MenuBytes = std::vector<uint8_t>;

class MenuIcons : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ContextOptions()->m_bShowMenuIcon = 1;
    CharacterDialogs.packetSink = [this](const MenuBytes& packet) { sent.push_back(packet); };
    icons = dynamic_cast<UIMenuIconWnd*>(Manager().CreateWindowById(UIMenuIconWnd::kWindowId));
    ASSERT_NE(icons, nullptr);
  }
  void TearDown() override {
    if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SetControlWindowOpen(false);
    CharacterDialogs.Reset();
    Manager().RemoveAllWindows();
    UiHarness::TearDown();
  }
  void Command(intptr_t a1, intptr_t a2 = 0, intptr_t a3 = 0) {
    icons->HandleMessage(nullptr, kWndMsgCommand, a1, a2, a3, 0);
    Frame();
  }

  kestest::ScopedClientContext context;
  UIMenuIconWnd* icons = nullptr;
  std::vector<MenuBytes> sent;
};

TEST_F(MenuIcons, NineteenIconsStandInRowsOfFive) {
  int k = 0;
  for (const MenuIconRow& row : UIMenuIconWnd::IconTable()) {
    UIMenuIcon* icon = icons->GetIcon(row.command);
    if (!row.makesIcon) {
      EXPECT_EQ(icon, nullptr) << row.name;
      continue;
    }
    ASSERT_NE(icon, nullptr) << row.name;
    EXPECT_EQ(icon->GetX(), (k % 5) * 42 + 9) << row.name;
    EXPECT_EQ(icon->GetY(), (k / 5) * 43 + 23) << row.name;
    if (UIMenuIcon* fresh = icons->GetNewIcon(row.command)) {
      EXPECT_EQ(fresh->GetY(), icon->GetY() - 6);
    }
    ++k;
  }
  EXPECT_EQ(k, 19);
  EXPECT_EQ(icons->GetNewIcon(178), nullptr);  // the equipment has no new variant
}

TEST_F(MenuIcons, AMarkIsKeptOnceAndSwapsTheIconForItsNewVariant) {
  Frame();
  EXPECT_EQ(icons->GetIcon(177)->GetShow(), 1);
  Command(UIMenuIconWnd::kCmdMark, 177, 1);
  Command(UIMenuIconWnd::kCmdMark, 177, 1);
  Command(UIMenuIconWnd::kCmdMark, 9999, 1);  // outside the table: kept, shows nothing
  EXPECT_EQ(icons->Marks(), (std::vector<int32_t>{177, 9999}));
  EXPECT_EQ(icons->GetIcon(177)->GetShow(), 0);
  EXPECT_EQ(icons->GetNewIcon(177)->GetShow(), 1);
  Command(UIMenuIconWnd::kCmdMark, 456, 0);  // clearing an absent mark changes nothing
  EXPECT_EQ(icons->Marks().size(), 2u);
  // Opening the items from their icon clears the mark; closing them does not set it again.
  Command(177);
  EXPECT_NE(Manager().FindWindowById(kWindowIdItem), nullptr);
  EXPECT_EQ(icons->Marks(), (std::vector<int32_t>{9999}));
  Command(177);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItem), nullptr);
  EXPECT_EQ(icons->Marks(), (std::vector<int32_t>{9999}));
}

TEST_F(MenuIcons, FoldedOnlyTheMenuButtonsStripIsLive) {
  Command(UIMenuIconWnd::kCmdFold);
  EXPECT_EQ(ContextOptions()->m_bShowMenuIcon, 0);
  EXPECT_EQ(icons->GetIcon(175)->GetShow(), 0);
  EXPECT_EQ(icons->GetMenuButton()->GetShow(), 1);
  // The tests have no pictures: the buttons get the demo art's size.
  icons->GetMenuButton()->Resize(56, 16);
  icons->GetMenuNewButton()->Resize(56, 16);
  const int x = icons->GetX(), y = icons->GetY();
  EXPECT_EQ(icons->HitTest(x + 100, y + 1), icons->GetMenuButton());
  EXPECT_EQ(icons->HitTest(x + 5, y + 60), nullptr);
  Command(UIMenuIconWnd::kCmdMark, 459, 1);
  EXPECT_EQ(icons->GetMenuNewButton()->GetShow(), 1);
  EXPECT_EQ(icons->GetMenuButton()->GetShow(), 0);
  EXPECT_EQ(icons->HitTest(x + 100, y + 1), icons->GetMenuNewButton());
  // Message 60 toggles back; the marked mail icon shows its new variant.
  icons->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  Frame();
  EXPECT_EQ(ContextOptions()->m_bShowMenuIcon, 1);
  EXPECT_EQ(icons->GetCloseButton()->GetShow(), 1);
  EXPECT_EQ(icons->GetNewIcon(459)->GetShow(), 1);
  EXPECT_EQ(icons->GetIcon(459)->GetShow(), 0);
}

TEST_F(MenuIcons, ToolTipsNameTheScriptsHotKeyAndEscForTheOptions) {
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    function GetBeHaviorOfWindow(id)
      if id == 37 then return "Alt+S" end
      if id == 341 then return "F10" end
      return nil
    end)"));
  EXPECT_EQ(UIMenuIcon::ToolTipFor(179), std::string(GetMsgString(283)) + " (Alt+S)");
  EXPECT_EQ(UIMenuIcon::ToolTipFor(176), std::string(GetMsgString(265)) + " (Esc)");
  EXPECT_EQ(UIMenuIcon::ToolTipFor(178), std::string(GetMsgString(104)));
  EXPECT_EQ(UIMenuIcon::ToolTipFor(362), "");  // a row without an icon
}

TEST_F(MenuIcons, TheServiceIconsSendTheirRequests) {
  ContextPlayer()->m_accountId = 0x01020304;
  Command(444);
  Command(495);
  Command(523);
  EXPECT_EQ(sent, (std::vector<MenuBytes>{{0xAB, 0x09, 0x04, 0x03, 0x02, 0x01}, {0x44, 0x08}, {0x68, 0x0A, 0x05}}));
  // While queued the battle icon asks for the waiting window instead of the list.
  CEntryQueueMgr::DestroyInstance();
  ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
  InstanceCEntryQueueMgr()->SetQueueName("pond");
  InstanceCEntryQueueMgr()->SetInQueue(true);
  sent.clear();
  Command(359);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ((MenuBytes{sent[0][0], sent[0][1], sent[0][2]}), (MenuBytes{0x0A, 0x09, 'p'}));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdEntryQueue), nullptr);
  InstanceCEntryQueueMgr()->SetInQueue(false);
  Command(359);
  EXPECT_NE(Manager().FindWindowById(kWindowIdEntryQueue), nullptr);
  CEntryQueueMgr::DestroyInstance();
}

TEST_F(MenuIcons, TheReplayControlLeavesOnlyFoldingAndMarks) {
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_NE(replay, nullptr);
  replay->SetControlWindowOpen(true);
  Command(495);  // the cash shop and the world map are blocked
  Command(202);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Manager().FindWindowById(kWindowIdKsMap), nullptr);
  Command(UIMenuIconWnd::kCmdMark, 456, 1);
  EXPECT_EQ(icons->Marks(), (std::vector<int32_t>{456}));
  Command(UIMenuIconWnd::kCmdFold);
  EXPECT_EQ(ContextOptions()->m_bShowMenuIcon, 0);
  replay->SetControlWindowOpen(false);
  Command(495);
  EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
