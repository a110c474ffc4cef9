// The equipment swap window: its slots under the pointer, drops and double clicks into the set
// requests, the change button's refusal and request, its grey look while the swap's gate is shut,
// and its place as the equipment window's panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/equipslotstate.h"
#include "context/swapgatestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "platform/wintypes.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/character/uiequipwnd.h"
#include "windows/item/shoplist_fixture.h"
#include "windows/item/swapequipwnd.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;
using ChatWindow = kestest::ChatLineWindow;

class SwapWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    SwapGate.Reset();
    SetMsgStringForTest(3001, "trading");
    chat = new ChatWindow();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
    swap = new UISwapEquipmentWnd();
    swap->Create(UISwapEquipmentWnd::kWidth, UISwapEquipmentWnd::kHeight);
    Manager().AddWindow(swap);
  }
  void TearDown() override {
    window.keysDown.clear();
    ResetUIHooks();
    SwapGate.Reset();
    UIEquipWnd::s_equipSetPanelFlag = 0;
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    SetMsgStringForTest(3001, nullptr);
    DialogWindowTest::TearDown();
  }
  CItemRecord Held(int32_t index, int32_t type, uint32_t location, bool identified = true) {
    CItemRecord r;
    r.m_index = index;
    r.SetItemNumber(2300 + index);
    r.m_type = type;
    r.m_wearLocation = location;
    r.m_isIdentified = identified ? 1 : 0;
    r.m_count = 1;
    context->m_inventoryList.Append(r);
    return r;
  }
  static UIDraggedItem DragOf(int32_t kind, int32_t index, int32_t source = 0) {
    UIDraggedItem drag;
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = index;
    drag.fields.words[kDragWordSource] = source;
    return drag;
  }
  Messages Drop(int32_t kind, int32_t index, int32_t source = 0) {
    const UIDraggedItem drag = DragOf(kind, index, source);
    return InMode([&] { swap->OnDrop(0, 0, &drag); }, kModeGame);
  }
  // A set item in slot 4 of the first set (location 0x10).
  void SetItemInSlot4(int32_t index) {
    context->m_equipSetB[4].m_index = index;
    context->m_equipSetB[4].m_count = 1;
    context->m_equipSetB[4].m_wearState = 0x10;
    context->m_equipSetB[4].m_isIdentified = 1;
  }

  ChatWindow* chat = nullptr;
  UISwapEquipmentWnd* swap = nullptr;
};

TEST_F(SwapWindow, TheSlotsUnderThePointer) {
  struct Case {
    int x, y, want;
  };
  const Case cases[] = {
      {6, 22, 8},    {105, 47, 8},  {6, 48, 0},    {50, 151, 3},  // left: row 0 is 8, rows 1..4 are 0..3
      {170, 22, 9},  {273, 47, 9},  {200, 60, 4},  {200, 74, 5},
      {200, 151, 7},                                               // right: row 0 is 9, rows 1..4 are 4..7
      {113, 28, 15}, {169, 52, 15}, {112, 40, -1}, {140, 53, -1},  // the ammunition between
      {5, 30, -1},   {274, 30, -1}, {50, 21, -1},  {50, 152, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(swap->HitSlot(c.x, c.y), c.want);
  }
}

TEST_F(SwapWindow, DropsBecomeSetRequestsAndEndTheDrag) {
  Held(100, 4, 0x10);
  Held(101, 10, 0x8000);      // arrows
  Held(102, 4, 0x10, false);  // not identified
  Held(103, 0, 0);            // not equipment
  EXPECT_EQ(Drop(kDragKindInventory, 100), (Messages{{kReqSwapEquipAdd, 100}, {kReqEndDrag, 0}}));
  EXPECT_EQ(Drop(kDragKindInventory, 101), (Messages{{kReqSwapEquipAdd, 101}, {kReqEndDrag, 0}}));
  EXPECT_EQ(Drop(kDragKindInventory, 102), (Messages{{kReqEndDrag, 0}}));
  EXPECT_EQ(Drop(kDragKindInventory, 103), (Messages{{kReqEndDrag, 0}}));
  // From the equipment window: the worn item goes by its record.
  CItemRecord worn;
  worn.m_index = 104;
  worn.m_type = 4;
  worn.m_wearLocation = worn.m_wearState = 0x10;
  worn.m_count = 1;
  worn.m_isIdentified = 1;
  context->EquipItem(worn);
  int32_t slots[3] = {-1, -1, -1};
  EquipSlotState::GetEquipSlotIndices(0x10, slots);
  const Messages fromEquipment = Drop(kDragKindEquipped, 104, slots[0]);
  ASSERT_EQ(fromEquipment.size(), 2u);
  EXPECT_EQ(fromEquipment[0].first, kReqRequestACE);
  EXPECT_EQ(fromEquipment[1].first, kReqEndDrag);
  // While a trade is open a drop only ends the drag.
  auto* exchange = new UIWindow();
  exchange->Create(10, 10);
  Manager().AddWindow(exchange);
  Manager().SetWindowOfId(kWindowIdExchange, exchange);
  EXPECT_EQ(Drop(kDragKindInventory, 100), (Messages{{kReqEndDrag, 0}}));
  Manager().SetWindowOfId(kWindowIdExchange, nullptr);
}

TEST_F(SwapWindow, ADoubleClickTakesTheItemOutCtrlAsksTheServer) {
  SetItemInSlot4(120);
  const int x = 200, y = 60;  // slot 4
  Messages got = InMode([&] { swap->OnLButtonDblClk(x, y); }, kModeGame);
  EXPECT_EQ(got, (Messages{{kReqSwapEquipRemove, 4}}));
  window.keysDown.insert(VK_CONTROL);
  got = InMode([&] { swap->OnLButtonDblClk(x, y); }, kModeGame);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, kReqRequestACE);
  window.keysDown.clear();
  got = InMode([&] { swap->OnLButtonDblClk(50, 48); }, kModeGame);  // slot 0 is empty
  EXPECT_TRUE(got.empty());
}

TEST_F(SwapWindow, TheChangeButtonIsRefusedWithALineOrAsksForTheSwap) {
  GetUIHooks().swapRefusal = [] { return 3001; };
  Messages got = InMode([&] { Command(swap, UISwapEquipmentWnd::kCmdSwap); }, kModeGame);
  EXPECT_TRUE(got.empty());
  ASSERT_FALSE(chat->RedLines().empty());
  EXPECT_EQ(chat->RedLines().back(), "trading");
  GetUIHooks().swapRefusal = [] { return 0; };
  got = InMode([&] { Command(swap, UISwapEquipmentWnd::kCmdSwap); }, kModeGame);
  EXPECT_EQ(got, (Messages{{kReqSwapEquipNow, 0}}));
}

TEST_F(SwapWindow, TheButtonIsGreyWhileTheGateIsShut) {
  UISwapBitmapButton* button = swap->ChangeButton();
  ASSERT_NE(button, nullptr);
  button->OnDraw();
  EXPECT_EQ(button->LabelColour(), UISwapBitmapButton::kLabelColour);
  SwapGate.Stamp(clock.Milliseconds());
  struct Step {
    uint32_t advance;
    uint32_t want;
  };
  const Step steps[] = {{0, UISwapBitmapButton::kShutLabelColour},
                        {SwapGateState::kGateMs - 1, UISwapBitmapButton::kShutLabelColour},
                        {1, UISwapBitmapButton::kLabelColour}};
  for (const Step& s : steps) {
    clock.Advance(s.advance);
    button->OnDraw();
    EXPECT_EQ(button->LabelColour(), s.want);
  }
}

TEST_F(SwapWindow, TheEquipmentWindowShowsAndHidesItsPanel) {
  auto* equip = dynamic_cast<UIEquipWnd*>(Manager().CreateWindowById(kWindowIdEquip));
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->GetSwapWindow(), nullptr);
  equip->HandleMessage(nullptr, kWndMsgCommand, UIEquipWnd::kCmdEquipSet, 0, 0, 0);
  auto* panel = dynamic_cast<UISwapEquipmentWnd*>(equip->GetSwapWindow());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetParent(), equip);
  EXPECT_TRUE(panel->Shown());
  // Below the slots and whole inside the window, its buttons on its last rows.
  EXPECT_EQ(panel->GetY() + UISwapEquipmentWnd::kHeight, equip->GetHeight());
  EXPECT_EQ(panel->Page(), UISwapEquipmentWnd::kNormalPage);
  // Its own close hides it again and leaves the button's flag off.
  Command(panel, UISwapEquipmentWnd::kCmdClose);
  EXPECT_FALSE(panel->Shown());
  EXPECT_LT(panel->GetX(), 0);
  EXPECT_EQ(UIEquipWnd::s_equipSetPanelFlag, 0);
  equip->HandleMessage(nullptr, kWndMsgCommand, UIEquipWnd::kCmdEquipSet, 0, 0, 0);
  EXPECT_EQ(equip->GetSwapWindow(), panel);  // kept, shown again
  EXPECT_TRUE(panel->Shown());
  Frame();
  Manager().CloseWindowById(kWindowIdEquip);
}

}  // namespace
