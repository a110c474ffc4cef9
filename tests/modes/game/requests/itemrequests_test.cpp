// The item, equipment, storage and drag requests as a server sees them: the bytes of each layout,
// the drag record's life from a starter to a drop, the gates and the refusals with their lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/itemrequeststate.h"
#include "modes/game/usewaitstate.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_server.h"
#include "support/ui_harness.h"
#include "ui/controls/chathisbox.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/item/refiningwnd.h"
#include "windows/mapchat/newchatwnd.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;
using A = intptr_t;

using kestest::kOwnAccount;

using kestest::PutLE;

// An id followed by values of the given widths.
using kestest::Packet;
Bytes ItemShort(uint16_t id, uint32_t v) { return Packet(id, {{v, 2}}); }
Bytes ItemShortLong(uint16_t id, uint32_t a, uint32_t b) { return Packet(id, {{a, 2}, {b, 4}}); }

// A window of an id that notes the messages and drops it is handed.
class ItemNotingWindow : public kestest::FakeWindow {
 public:
  ItemNotingWindow(std::string name, kestest::WindowLog* log) : kestest::FakeWindow(std::move(name), log) {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2});
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  void OnDrop(int x, int y, const void* item) override {
    const auto* drag = static_cast<const UIDraggedItem*>(item);
    drops.push_back({x, y, drag ? drag->Kind() : -1});
  }
  struct Seen {
    int message;
    intptr_t a1, a2;
    bool operator==(const Seen&) const = default;
  };
  struct Drop {
    int x, y, kind;
    bool operator==(const Drop&) const = default;
  };
  std::vector<Seen> messages;
  std::vector<Drop> drops;
};

class ItemRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ItemRequestState.Reset();
    context->m_accountId = kOwnAccount;
    mode.SetWorld(std::make_unique<CWorld>());
    player = new CPlayer();
    mode.GetWorld()->m_objectList.push_back(player);
    mode.GetWorld()->m_player = player;
    for (int id : {663, 699, 1699, 189, 690, 2999, 3000, 3001, 3230}) {
      texts.push_back("msg" + std::to_string(id));
      SetMsgStringForTest(id, texts.back().c_str());
    }
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    for (int id : {663, 699, 1699, 189, 690, 2999, 3000, 3001, 3230}) SetMsgStringForTest(id, nullptr);
    ItemRequestState.Reset();
    UiHarness::TearDown();
  }

  A Request(int id, A a1 = 0, A a2 = 0) { return mode.HandleMessage(id, a1, a2, 0, 0); }

  // An inventory entry of the index, item number and count.
  void AddItem(int32_t index, const std::string& number, int32_t count, int32_t type = 4) {
    CItemRecord item;
    item.m_index = index;
    item.m_itemNumber = number;
    item.m_count = count;
    item.m_type = type;
    item.m_isIdentified = 1;
    context->AddInventoryItem(item, false);
  }
  ItemNotingWindow* OpenWindow(int id, int x = 600, int y = 500) {
    return AddWindowOfId<ItemNotingWindow>(id, "w" + std::to_string(id), x, y, 20, 20);
  }

  // Runs the steps against a server that must see exactly these packets, then the marker that
  // request 15 sends (0x00CE), and nothing after it.
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xCE, 0x00}, steps, [&] { Request(15); });
  }
  // The last line of the chat window once it exists, else of the manager's record.
  std::pair<std::string, uint32_t> LastChatLine() { return kestest::LastChatLine(Manager()); }
  // Starts a drag of the inventory entry with the count, as the inventory window does.
  void DragItem(int32_t index, int32_t count) {
    CItemRecord item;
    context->GetInventoryItem(item, index);
    mode.StartItemDrag(kDragKindInventory, item, count, 0);
  }

  kestest::ScopedClientContext context;
  CGameMode mode;
  CPlayer* player = nullptr;
  std::vector<std::string> texts;
};

TEST_F(ItemRequests, FixedLayoutsCarryTheirFields) {
  struct Case {
    int request;
    A a1, a2;
    Bytes sent;
  };
  const Case cases[] = {
      {55, 7, 100000, ItemShortLong(0x0364, 7, 100000)},
      {56, 8, 3, ItemShortLong(0x0365, 8, 3)},
      {57, 0, 0, {0x93, 0x01}},
      {76, 9, 2, ItemShortLong(0x0126, 9, 2)},
      {77, 10, 1, ItemShortLong(0x0127, 10, 1)},
      {78, 11, 5, ItemShortLong(0x0128, 11, 5)},
      {79, 12, 6, ItemShortLong(0x0129, 12, 6)},
      {87, 13, 0x8000, ItemShortLong(0x0998, 13, 0x8000)},
      {121, 14, 0, ItemShort(0x0178, 14)},
      {123, 1750, 0, ItemShort(0x017A, 1750)},
      {124, 15, 16, Packet(0x017C, {{16, 2}, {15, 2}})},
      {136, 77001, 0, Packet(0x0362, {{77001, 4}})},
      {153, 909, 0, Packet(0x01AE, {{909, 4}})},
      {154, 2, 0, ItemShort(0x01AF, 2)},
      {154, 3, 70000, Packet(0x0980, {{70000, 4}, {3, 1}})},
      {182, 1201, 0, Packet(0x0222, {{1201, 4}})},
      {207, 6000, 2, ItemShortLong(0x025B, 2, 6000)},
      {308, 0, 0, {0x14, 0x0B}},
      // Indices wider than their 16-bit fields keep their low bits.
      {55, 0x12345, 1, ItemShortLong(0x0364, 0x2345, 1)},
  };
  std::vector<Bytes> expected;
  for (const Case& c : cases) expected.push_back(c.sent);
  ExpectSent(expected, [&] {
    for (const Case& c : cases) Request(c.request, c.a1, c.a2);
  });
  EXPECT_EQ(GameModeItemGates(mode).m_selectedArrowItem, 1750);
}

TEST_F(ItemRequests, SecondStorageKindUsesItsOwnMoves) {
  context->m_isSecondStorageOpen = 1;
  ExpectSent({ItemShortLong(0x09E1, 1, 2),
              ItemShortLong(0x09E2, 3, 4),
              ItemShortLong(0x09E4, 5, 6),
              ItemShortLong(0x09E3, 7, 8),
              {0xBE, 0x09},
              ItemShortLong(0x0126, 9, 1)},
             [&] {
               Request(55, 1, 2);
               Request(56, 3, 4);
               Request(78, 5, 6);
               Request(79, 7, 8);
               Request(57);
               Request(76, 9, 1);  // the cart's own moves do not change
             });
}

TEST_F(ItemRequests, StorageMoveMarksTheLeftEntryNew) {
  AddItem(20, "501", 5);
  ExpectSent({ItemShortLong(0x0364, 20, 2)}, [&] { Request(55, 20, 2); });
  CItemRecord item;
  context->GetInventoryItem(item, 20);
  EXPECT_EQ(item.m_listByte1, 1);
}

TEST_F(ItemRequests, AmountsAreClampedToWhatTheEntryHolds) {
  AddItem(21, "501", 5);
  AddItem(22, "909", 30);
  struct Case {
    int request;
    A a1, a2;
  };
  const Case cases[] = {
      {55, 21, 9},   // five held: five go
      {55, 21, 0},   // nothing
      {76, 21, -3},  // nothing
      {16, 22, 0},   // nothing
      {16, 22, 70000},
  };
  ExpectSent({ItemShortLong(0x0364, 21, 5), Packet(0x0363, {{22, 2}, {30, 2}})}, [&] {
    for (const Case& c : cases) Request(c.request, c.a1, c.a2);
  });
}

TEST_F(ItemRequests, MakeItemSendsTheMaterialsNumbers) {
  CItemRecord materials[3];
  materials[0].m_itemNumber = "1010";
  materials[1].m_itemNumber = "998";
  materials[2].m_itemNumber = "";
  ExpectSent(
      {Packet(0x018E, {{1201, 4}, {1010, 4}, {998, 4}, {0, 4}}), Packet(0x018E, {{0, 4}, {0, 4}, {0, 4}, {0, 4}})},
      [&] {
        Request(130, 1201, reinterpret_cast<A>(materials));
        Request(130, 0, reinterpret_cast<A>(materials));
        Request(130, 1201, 0);  // no materials: nothing
      });
}

TEST_F(ItemRequests, RepairSendsTheDescriptionOrTheNoneMark) {
  uint8_t description[23];
  for (int i = 0; i < 23; ++i) description[i] = static_cast<uint8_t>(0x40 + i);
  Bytes full = {0xFD, 0x01};
  full.insert(full.end(), description, description + 23);
  Bytes none = {0xFD, 0x01, 0xFF, 0xFF};
  none.resize(25, 0);
  ExpectSent({full, none}, [&] {
    Request(174, reinterpret_cast<A>(description));
    Request(174, -1);
    Request(174, 0);
  });
}

TEST_F(ItemRequests, ItemDragCopiesTheRecordAndClampsItsOptions) {
  CItemRecord item;
  item.m_index = 31;
  item.m_itemNumber = "2301";
  item.m_type = 5;
  item.m_price = 11;
  item.m_price2 = 12;
  item.m_isIdentified = 1;
  item.m_listValue1 = 99;
  item.m_refine = 7;
  item.m_cards[0] = 4001;
  item.m_cards[3] = 4004;
  item.m_optionCount = 9;  // more than the record's five
  for (size_t i = 0; i < sizeof(item.m_options); ++i) item.m_options[i] = static_cast<uint8_t>(i + 1);
  mode.StartItemDrag(kDragKindInventory, item, 3, 8);
  const UIItemEventFields& f = mode.m_drag.fields;
  EXPECT_EQ(mode.m_drag.Kind(), kDragKindInventory);
  EXPECT_EQ(mode.m_drag.Index(), 31);
  EXPECT_EQ(mode.m_drag.Count(), 3);
  EXPECT_EQ(f.words[kDragWordSource], 8);
  EXPECT_EQ(f.words[kDragWordValueA], 11);
  EXPECT_EQ(f.words[kDragWordValueB], 12);
  EXPECT_EQ(f.words[kDragWordType], 5);
  EXPECT_EQ(f.words[kDragWordExtra], 99);
  EXPECT_EQ(f.texts[kDragTextName], "2301");
  EXPECT_EQ(f.flag, 1);
  EXPECT_EQ(f.value, 7);  // the refine level
  EXPECT_FALSE(mode.m_drag.IsSkill());
  int32_t cards[4];
  std::memcpy(cards, f.bytes16, sizeof(cards));
  EXPECT_EQ(cards[0], 4001);
  EXPECT_EQ(cards[3], 4004);
  EXPECT_EQ(f.value2, 5);
  EXPECT_EQ(std::memcmp(mode.m_drag.options, item.m_options, sizeof(item.m_options)), 0);

  // A record without an index clears the drag and starts nothing.
  CItemRecord none;
  mode.StartItemDrag(kDragKindInventory, none, 1, 2);
  EXPECT_EQ(mode.m_drag.Kind(), 0);
  EXPECT_EQ(mode.m_drag.fields.words[kDragWordSource], -1);
  EXPECT_EQ(mode.m_drag.fields.texts[kDragTextName], "");
}

TEST_F(ItemRequests, SkillAndNamedDragsFillTheirFields) {
  mode.StartSkillDrag(kDragKindShortcut, 28, "AL_HEAL", 10, 4);
  EXPECT_EQ(mode.m_drag.Kind(), kDragKindShortcut);
  EXPECT_EQ(mode.m_drag.Index(), 28);
  EXPECT_TRUE(mode.m_drag.IsSkill());
  EXPECT_EQ(mode.m_drag.fields.texts[kDragTextName], "AL_HEAL");
  EXPECT_EQ(mode.m_drag.fields.texts[kDragTextSecondName], "AL_HEAL");
  EXPECT_EQ(mode.m_drag.fields.value, 10);

  Request(134, reinterpret_cast<A>("1001"));
  EXPECT_EQ(mode.m_drag.Kind(), kDragKindNamedPicture);
  EXPECT_EQ(mode.m_drag.fields.texts[kDragTextName], "1001");
  EXPECT_EQ(mode.m_drag.fields.texts[kDragTextSecondName], "");
  Request(134, 0);  // no name: the drag is only cleared
  EXPECT_EQ(mode.m_drag.Kind(), 0);
}

TEST_F(ItemRequests, SinglePieceDroppedOnTheGroundIsSentThenTheDragEnds) {
  OpenWindow(kWindowIdItem);
  AddItem(40, "909", 1);
  ExpectSent({Packet(0x0363, {{40, 2}, {1, 2}})}, [&] {
    DragItem(40, 1);
    Request(17, 100, 100);
  });
  EXPECT_EQ(mode.m_drag.Kind(), 0);
  EXPECT_EQ(GameModeItemGates(mode).m_isItemDropPending, 1);
}

TEST_F(ItemRequests, TheRefiningsItemLetGoOutsideEmptiesTheWindow) {
  AddItem(42, "1201", 1);
  auto* refining = new UIRefiningWnd();
  refining->Create(264, 346);
  refining->Move(400, 200);
  Manager().AddWindow(refining);
  Manager().SetWindowOfId(kWindowIdRefining, refining);
  const RefiningMaterial ore{984, 100, 10};
  refining->SetMaterialList(42, std::span<const RefiningMaterial>(&ore, 1), 0);
  ASSERT_TRUE(refining->HasItem());
  mode.StartItemDrag(kDragKindRefining, refining->GetItem(), 1, -1);
  ExpectSent({}, [&] { Request(17, 100, 100); });
  EXPECT_EQ(mode.m_drag.Kind(), 0);
  EXPECT_FALSE(refining->HasItem());
  EXPECT_EQ(refining->GetState(), UIRefiningWnd::kStateWait);
  EXPECT_EQ(GameModeItemGates(mode).m_isItemDropPending, 0);
  Manager().SetWindowOfId(kWindowIdRefining, nullptr);
}

TEST_F(ItemRequests, TheDropLockKeepsTheItemOffTheGround) {
  OpenWindow(kWindowIdItem);
  AddItem(40, "909", 1);
  context->m_itemWindows.m_itemDropLock = 1;
  ExpectSent({}, [&] {
    DragItem(40, 1);
    Request(17, 100, 100);
  });
  EXPECT_EQ(mode.m_drag.Kind(), 0);
  EXPECT_EQ(GameModeItemGates(mode).m_isItemDropPending, 0);
}

TEST_F(ItemRequests, StackAsksForTheAmountThenDropsIt) {
  OpenWindow(kWindowIdItem);
  ItemNotingWindow* amount = OpenWindow(kWindowIdItemDropCount, 0, 0);
  amount->SetShow(0);
  AddItem(41, "909", 30);
  ExpectSent({Packet(0x0363, {{41, 2}, {12, 2}})}, [&] {
    DragItem(41, 30);
    Request(17, 100, 100);
    EXPECT_TRUE(amount->GetShow());
    EXPECT_EQ(amount->messages, (std::vector<ItemNotingWindow::Seen>{{13, 0, 0}}));
    Request(21, 12);
  });
  EXPECT_FALSE(amount->GetShow());
}

TEST_F(ItemRequests, WindowUnderThePointerTakesTheDrop) {
  OpenWindow(kWindowIdItem);
  ItemNotingWindow* target = OpenWindow(kWindowIdExchange, 300, 200);
  AddItem(42, "909", 1);
  ExpectSent({}, [&] {
    DragItem(42, 1);
    Request(17, 305, 207);
  });
  EXPECT_EQ(target->drops, (std::vector<ItemNotingWindow::Drop>{{5, 7, kDragKindInventory}}));
  EXPECT_EQ(mode.m_drag.dropTarget, target);
  EXPECT_EQ(mode.m_drag.Kind(), kDragKindInventory);  // the window ends it
}

TEST_F(ItemRequests, DropOnTheGroundIsRefusedWithItsReason) {
  struct Case {
    int openWindow;
    std::string line;
  };
  const Case cases[] = {
      {kWindowIdEquip, "msg189"}, {0, "msg690"},  // the inventory window is closed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ItemNotingWindow* inventory = c.openWindow ? OpenWindow(kWindowIdItem) : nullptr;
    ItemNotingWindow* other = c.openWindow ? OpenWindow(c.openWindow, 700, 0) : nullptr;
    AddItem(43, "909", 1);
    ExpectSent({}, [&] {
      DragItem(43, 1);
      Request(17, 100, 100);
    });
    EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{c.line, 0xFF}));
    EXPECT_EQ(mode.m_drag.Kind(), 0);
    if (inventory) Manager().CloseWindowById(kWindowIdItem);
    if (other) Manager().CloseWindowById(c.openWindow);
  }
}

TEST_F(ItemRequests, DropWithinTheEquipWaitCancelsTheDrag) {
  OpenWindow(kWindowIdItem);
  AddItem(44, "909", 1);
  ExpectSent({ItemShortLong(0x0998, 50, 2)}, [&] {
    Request(87, 50, 2);
    DragItem(44, 1);
    Request(17, 100, 100);
  });
  EXPECT_EQ(mode.m_drag.Kind(), 0);
  EXPECT_EQ(GameModeItemGates(mode).m_isItemDropPending, 0);
}

TEST_F(ItemRequests, EquippingTwiceWithinTwoSecondsSendsOnce) {
  AddItem(60, "2301", 1);
  ExpectSent({ItemShortLong(0x0998, 60, 0x10), ItemShortLong(0x0998, 60, 0x10)}, [&] {
    Request(19, 60, 0x10);
    clock.Advance(1999);
    Request(19, 60, 0x10);
    clock.Advance(1);
    Request(19, 60, 0x10);
  });
}

TEST_F(ItemRequests, EquipRefusals) {
  AddItem(61, "2301", 1);
  // A damaged item in the mask's first slot says so.
  int32_t slots[3];
  CClientContext::GetEquipSlotIndices(0x10, slots);
  ASSERT_GE(slots[0], 0);
  context->m_equipSlots[slots[0]].m_index = 70;
  context->m_equipSlots[slots[0]].m_count = 1;
  context->m_equipSlots[slots[0]].m_isDamaged = 1;
  ExpectSent({}, [&] { Request(19, 61, 0x10); });
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"msg699", 0xFF}));
  // A trade in progress refuses first.
  OpenWindow(kWindowIdExchange);
  ExpectSent({}, [&] {
    Request(19, 61, 0x10);
    Request(20, slots[0], 0);
    Request(27, 61);
  });
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"msg1699", 0xFF}));
}

TEST_F(ItemRequests, ConfirmFlagAsksTheConfirmWindowInstead) {
  AddItem(62, "2301", 1);
  CItemRecord flagged;
  context->GetInventoryItem(flagged, 62);
  flagged.m_flagA = 1;
  context->AddInventoryItem(flagged, false);
  ItemNotingWindow* confirm = OpenWindow(kWindowIdYourItem);
  ExpectSent({}, [&] { Request(19, 62, 0x10); });
  EXPECT_EQ(confirm->messages, (std::vector<ItemNotingWindow::Seen>{{91, 62, 0x10}}));
  // Asking started no wait: the question's OK, the plain equip, sends at once.
  ExpectSent({ItemShortLong(0x0998, 62, 0x10)}, [&] { Request(87, 62, 0x10); });
}

TEST_F(ItemRequests, UnequipSendsTheWornItemsIndex) {
  context->m_equipSlots[2].m_index = 80;
  context->m_equipSlots[2].m_count = 1;
  ExpectSent({ItemShort(0x00AB, 80)}, [&] {
    EXPECT_EQ(Request(20, 2, 0), 1);
    clock.Advance(2000);
    EXPECT_EQ(Request(20, 3, 0), 0);   // empty slot
    EXPECT_EQ(Request(20, 99, 0), 0);  // no such slot
    EXPECT_EQ(Request(20, -1, 1), 0);
  });
}

TEST_F(ItemRequests, UseItemChecksTheBodyAndTheSeat) {
  AddItem(90, "601", 3);
  AddItem(91, "12725", 3);
  AddItem(92, "501", 3);
  ExpectSent({ItemShortLong(0x0439, 91, kOwnAccount), ItemShortLong(0x0439, 92, kOwnAccount)}, [&] {
    player->m_state = 6;  // seated
    Request(27, 90);
    player->m_state = 0;
    player->m_bodyState = 1;
    Request(27, 92);  // nothing in body state 1
    Request(27, 91);  // but this item
    player->m_bodyState = 0;
    Request(27, 92);  // the first use is still unanswered
    GameModeUseWait(mode).m_isItemUsePending = 0;
    player->m_option = 2;
    Request(27, 92);
    player->m_option = 0;
    Request(27, 92);
    GameModeUseWait(mode).m_isItemUsePending = 0;
    Request(27, 0);
  });
  EXPECT_EQ(Manager().ChatLines().front(), "msg663");
}

TEST_F(ItemRequests, SwapGateShowsTheSecondsLeft) {
  CItemRecord record;
  record.m_index = 0x0105;
  ExpectSent({{0x9C, 0x0A}, ItemShort(0x0ACE, 0x0105), {0x9C, 0x0A}}, [&] {
    Request(302);
    clock.Advance(2500);
    Request(303, reinterpret_cast<A>(&record));
    EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"8msg3230", 0xC8FF00}));
    Request(302);
    clock.Advance(7500);
    Request(303, reinterpret_cast<A>(&record));  // 303 does not restart the gate
    Request(302);
    Request(303, 0);  // no record: nothing
  });
}

TEST_F(ItemRequests, SwapAddRefusalsAndSends) {
  AddItem(100, "2301", 1);
  AddItem(101, "1750", 50, 10);  // arrows
  context->m_equipSetBAmmoIndex = 101;
  ExpectSent({ItemShortLong(0x0A97, 100, 0x10)}, [&] {
    GameModeRequestGates(mode).m_isDead = 1;
    Request(300, 100, 0x10);
    GameModeRequestGates(mode).m_isDead = 0;
    player->m_isCasting = 1;
    Request(300, 100, 0x10);
    player->m_isCasting = 0;
    Request(300, 101, 0x8000);  // the set's ammunition already
    Request(300, 100, 0x10);
  });
  std::vector<std::string> lines = Manager().ChatLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "msg2999");
  EXPECT_EQ(lines.back(), "msg3000");
}

TEST_F(ItemRequests, SwapRefusalsComeInTheirOrder) {
  EXPECT_EQ(SwapRefusalMessage(mode), 0);
  player->m_isCasting = 1;
  EXPECT_EQ(SwapRefusalMessage(mode), 3000);
  OpenWindow(kWindowIdSayDialog);
  EXPECT_EQ(SwapRefusalMessage(mode), 3000);  // casting before a conversation
  player->m_isCasting = 0;
  EXPECT_EQ(SwapRefusalMessage(mode), 3003);
  OpenWindow(kWindowIdMerchantItemPurchase);
  EXPECT_EQ(SwapRefusalMessage(mode), 3002);
  GameModeRequestGates(mode).m_isDead = 1;
  EXPECT_EQ(SwapRefusalMessage(mode), 2999);
  OpenWindow(kWindowIdExchange);
  EXPECT_EQ(SwapRefusalMessage(mode), 3001);
  GameModeRequestGates(mode).m_isDead = 0;
}

TEST_F(ItemRequests, SwapRemoveSendsTheSetItemsIndex) {
  context->m_equipSetB[4].m_index = 120;
  context->m_equipSetB[4].m_count = 1;
  context->m_equipSetC[4].m_index = 121;
  context->m_equipSetC[4].m_count = 1;
  ExpectSent({ItemShort(0x0A99, 120), ItemShort(0x0A99, 121)}, [&] {
    Request(301, 4, 0);
    Request(301, 4, 1);
    Request(301, 5, 0);   // empty
    Request(301, 40, 0);  // no such slot
  });
}

}  // namespace
