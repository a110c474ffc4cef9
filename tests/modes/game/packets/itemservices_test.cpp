// The item services' answers: the ammunition notices by job, the identify and card candidate lists
// (live and replayed from a stored copy), the card, refine, weapon, repair and crafting results.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemservices.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/listpackethook.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/itemidentifywnd.h"
#include "windows/item/makewnds.h"
#include "windows/item/refiningstate.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int kIdentifyWindow = 73;
constexpr int kCompositionWindow = 74;
constexpr int kRepairWindow = 107;
constexpr int kWeaponRefineWindow = 111;

// A window that notes its messages with their first two values (a text's copy when a1 is one).
class RefiningNotingWindow : public UIWindow, public IRefiningState {
 public:
  struct Noted {
    int message;
    intptr_t a1, a2;
    bool operator==(const Noted&) const = default;
  };
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    messages.push_back({message, a1, a2});
    if (message == kWndMsgAddEntry && textRows) texts.push_back(reinterpret_cast<const char*>(a1));
    if (message == kWndMsgAddEntry && rowBytes) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(a1);
      byteRows.emplace_back(bytes, bytes + rowBytes);
    }
    if (message == kWndMsgAddChatLine) lines.push_back({reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2)});
    return 0;
  }
  void SetState(int32_t state, int32_t value) override { states.push_back({state, value}); }
  bool textRows = false;
  size_t rowBytes = 0;  // rows that point at that many bytes
  std::vector<std::vector<uint8_t>> byteRows;
  std::vector<Noted> messages;
  std::vector<std::string> texts;
  std::vector<std::pair<std::string, uint32_t>> lines;  // as a chat window gets them
  std::vector<std::pair<int32_t, int32_t>> states;
};

using kestest::Fixed;

Bytes Indexes(uint16_t id, const std::vector<int16_t>& indexes) {
  Bytes p = Fixed(id);
  Put16(p, 0);
  for (int16_t i : indexes) Put16(p, static_cast<uint16_t>(i));
  return serverpackets::SetLength(p);
}

std::vector<int32_t> ItemservicesEffectIds(const CGameActor& actor) {
  std::vector<int32_t> ids;
  for (const CKesEffect* e : actor.m_effectList) ids.push_back(e ? e->GetEffectId() : -1);
  return ids;
}

class ItemServices : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    UseTexts(kTexts);
  }
  RefiningNotingWindow* Open(int id) { return OpenAs<RefiningNotingWindow>(id); }
  void Hold(int16_t index, int32_t number, int32_t count) { HoldInInventory(index, number, count); }
  const CItemRecord* Entry(int16_t index) const { return context->m_inventoryList.FindIndex(index); }
  size_t Lines() const { return Windows().ChatLines().size(); }

  static constexpr std::pair<int, const char*> kTexts[] = {
      {242, "equip arrows"},    {243, "too heavy"},         {244, "too heavy for skills"},
      {245, "arrows equipped"}, {1040, "daggers equipped"}, {1175, "bullets equipped"},
      {491, "identified"},      {492, "not identified"},    {493, "card in"},
      {494, "card failed"},     {498, "refined"},           {499, "refine failed"},
      {1537, "refine lowered"}, {911, "made %s"},           {912, "failed %s"},
      {813, "repaired"},        {814, "repair failed"},     {424, "nothing to make"}};
};

TEST_F(ItemServices, TheAmmunitionNoticeNamesWhatTheJobThrows) {
  struct Case {
    int32_t job;
    std::string line;  // empty: no line
  };
  for (const Case& c : std::vector<Case>{{12, "daggers equipped"},
                                         {4065, "daggers equipped"},
                                         {24, "bullets equipped"},
                                         {25, ""},
                                         {4222, ""},
                                         {1, "arrows equipped"}}) {
    SCOPED_TRACE(c.job);
    context->m_job = c.job;
    const size_t before = Lines();
    Bytes p = Fixed(kPacketAmmoMessage);
    Put16(p, 3);
    Feed(p);
    if (c.line.empty()) {
      EXPECT_EQ(Lines(), before);
    } else {
      ASSERT_EQ(Lines(), before + 1);
      EXPECT_EQ(Windows().ChatLines().back(), c.line);
      EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFFF64u);
    }
  }
  // The other notices show the chat window first, which then takes the line.
  RefiningNotingWindow* chat = Open(kWindowIdNewChat);
  for (const auto& [kind, line, colour] : std::vector<std::tuple<int16_t, std::string, uint32_t>>{
           {0, "equip arrows", 0xFFu}, {1, "too heavy", 0xFFFF64u}, {2, "too heavy for skills", 0xFFFF64u}}) {
    Bytes p = Fixed(kPacketAmmoMessage);
    Put16(p, static_cast<uint16_t>(kind));
    Feed(p);
    ASSERT_FALSE(chat->lines.empty());
    EXPECT_EQ(chat->lines.back(), std::make_pair(line, colour));
  }
  const size_t shown = chat->lines.size();
  Bytes unknown = Fixed(kPacketAmmoMessage);
  Put16(unknown, 4);
  Feed(unknown);
  EXPECT_EQ(chat->lines.size(), shown);
}

TEST_F(ItemServices, TheIdentifyListSkipsIndexesNotHeldAndEndsTheList) {
  Hold(3, 1101, 1);
  Hold(5, 1102, 1);
  RefiningNotingWindow* window = Open(kIdentifyWindow);
  window->textRows = true;
  Feed(Indexes(kPacketIdentifyList, {3, 4, 5}));
  ASSERT_GE(window->messages.size(), 2u);
  EXPECT_EQ(window->messages.front().message, kWndMsgRemoveAll);
  EXPECT_EQ(window->messages.back().message, kWndMsgRefresh);
  EXPECT_EQ(window->texts, (std::vector<std::string>{"1101", "1102"}));
  std::vector<intptr_t> rows;
  for (const RefiningNotingWindow::Noted& m : window->messages) {
    if (m.message == kWndMsgAddEntry) rows.push_back(m.a2);
  }
  EXPECT_EQ(rows, (std::vector<intptr_t>{3, 5}));
}

TEST_F(ItemServices, AStoredCopyOfACandidateListGivesTheLiveRows) {
  Hold(3, 1101, 1);
  Hold(6, 1103, 1);
  GameModeItemGates(*mode).m_selectedArrowItem = 9;
  for (const uint16_t id : {kPacketIdentifyList, kPacketCardTargetList}) {
    SCOPED_TRACE(id);
    const int windowId = id == kPacketIdentifyList ? kIdentifyWindow : kCompositionWindow;
    RefiningNotingWindow* window = Open(windowId);
    window->textRows = true;
    const Bytes list = Indexes(id, {6, 2, 3});
    Feed(list);
    const std::vector<RefiningNotingWindow::Noted> live = window->messages;
    const std::vector<std::string> liveTexts = window->texts;
    window->messages.clear();
    window->texts.clear();
    // What the window keeps of the packet, in a buffer of its own.
    const std::vector<uint8_t> stored(list.begin(), list.end());
    const PacketView view(stored.data(), stored.size());
    if (id == kPacketIdentifyList) HandleIdentifyList(*mode, view);
    else HandleCardTargetList(*mode, view);
    EXPECT_EQ(window->messages, live);
    EXPECT_EQ(window->texts, liveTexts);
    EXPECT_EQ(liveTexts, (std::vector<std::string>{"1103", "1101"}));
  }
}

// The identify window's own records, restored after the inventory changed, list only the
// indexes still held: the stored packet goes through the list's handler again.
TEST_F(ItemServices, TheIdentifyWindowRestoresOnlyIndexesStillHeld) {
  ListPacketHook.restoreListPacket = [this](std::span<const uint8_t> p) {
    DispatchStoredPacket(*mode, p.data(), p.size());
  };
  for (int16_t index : {3, 5, 6}) Hold(index, 1100 + index, 1);
  Feed(Indexes(kPacketIdentifyList, {3, 5, 6}));
  auto* window = Windows().GetKept<UIItemIdentifyWnd>(kIdentifyWindow);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->EntryCount(), 3u);
  const std::vector<uint8_t> records = JoinStateRecords(window->GetStateRecords());
  context->m_inventoryList.Erase(context->m_inventoryList.FindIndex(5));
  window->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(records.data()),
                        static_cast<intptr_t>(records.size()), 0, 0);
  std::vector<int32_t> listed;
  for (size_t n = 0; n < window->EntryCount(); ++n) listed.push_back(window->EntryAt(n).m_index);
  EXPECT_EQ(listed, (std::vector<int32_t>{3, 6}));
  Windows().CloseWindowById(kIdentifyWindow);
  ListPacketHook.Reset();
}

TEST_F(ItemServices, TheCardListNamesTheCardTheRequestChose) {
  GameModeItemGates(*mode).m_selectedArrowItem = 17;
  RefiningNotingWindow* window = Open(kCompositionWindow);
  Feed(Indexes(kPacketCardTargetList, {}));
  ASSERT_EQ(window->messages.size(), 3u);
  EXPECT_EQ(window->messages[0].message, kWndMsgRemoveAll);
  EXPECT_EQ(window->messages[1], (RefiningNotingWindow::Noted{77, 17, 0}));
  EXPECT_EQ(window->messages[2].message, kWndMsgRefresh);
}

Bytes IdentifyResult(int16_t index, uint8_t result) {
  Bytes p = Fixed(kPacketIdentifyResult);
  Put16(p, static_cast<uint16_t>(index));
  Put8(p, result);
  return p;
}

TEST_F(ItemServices, AnIdentifiedItemIsMarkedAndAnAbsentOneStoresNothing) {
  Hold(3, 1101, 1);
  Feed(IdentifyResult(3, 0));
  ASSERT_NE(Entry(3), nullptr);
  EXPECT_EQ(Entry(3)->m_isIdentified, 1);
  EXPECT_EQ(Windows().ChatLines().back(), "identified");
  Feed(IdentifyResult(8, 0));
  EXPECT_EQ(context->GetInventoryCount(), 1);
  Feed(IdentifyResult(3, 1));
  EXPECT_EQ(Windows().ChatLines().back(), "not identified");
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFu);
}

Bytes CardResult(int16_t equip, int16_t card, uint8_t result) {
  Bytes p = Fixed(kPacketCardInsertResult);
  Put16(p, static_cast<uint16_t>(equip));
  Put16(p, static_cast<uint16_t>(card));
  Put8(p, result);
  return p;
}

TEST_F(ItemServices, ACardTakesTheFirstFreeSlotAndIsUsedUpEvenWithNone) {
  Hold(2, 1201, 1);
  Hold(9, 4001, 2);
  CItemRecord equip = *Entry(2);
  equip.m_cards[0] = 4100;
  equip.m_cards[1] = 4101;
  context->UpdateInventoryItem(equip, false);
  Feed(CardResult(2, 9, 0));
  EXPECT_EQ(Entry(2)->m_cards[2], 4001);
  EXPECT_EQ(Entry(2)->m_cards[3], 0);
  EXPECT_EQ(Entry(9)->m_count, 1);
  // Every slot taken: the card goes, the equipment stays as it was.
  equip = *Entry(2);
  equip.m_cards[3] = 4102;
  context->UpdateInventoryItem(equip, false);
  Feed(CardResult(2, 9, 0));
  EXPECT_EQ(Entry(9), nullptr);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Entry(2)->m_cards[slot], equip.m_cards[slot]);
  // A failure changes nothing.
  Hold(9, 4001, 1);
  Feed(CardResult(2, 9, 1));
  EXPECT_EQ(Entry(9)->m_count, 1);
  EXPECT_EQ(Windows().ChatLines().back(), "card failed");
}

Bytes RefineResult(int16_t result, int16_t index, int16_t level) {
  Bytes p = Fixed(kPacketRefineResult);
  Put16(p, static_cast<uint16_t>(result));
  Put16(p, static_cast<uint16_t>(index));
  Put16(p, static_cast<uint16_t>(level));
  return p;
}

TEST_F(ItemServices, AnOpenRefiningWindowTakesTheResultAndPrintsItself) {
  Hold(2, 1201, 1);
  RefiningNotingWindow* refining = Open(kWindowIdRefining);
  const size_t before = Lines();
  for (int16_t result = 0; result <= 4; ++result) Feed(RefineResult(result, 2, static_cast<int16_t>(5 + result)));
  EXPECT_EQ(refining->states, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {2, 4}, {2, 5}, {2, 6}}));
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(Entry(2)->m_refine, 9);
  EXPECT_TRUE(ItemservicesEffectIds(*tracedPlayer).empty());
}

TEST_F(ItemServices, WithoutTheWindowTheModeShowsTheResult) {
  Hold(2, 1201, 1);
  struct Case {
    int16_t result;
    int32_t effect;  // 0: none
    std::string line;
  };
  for (const Case& c :
       std::vector<Case>{{0, 154, "refined"}, {1, 155, "refine failed"}, {2, 155, "refine lowered"}, {3, 0, ""}}) {
    SCOPED_TRACE(c.result);
    const size_t before = Lines();
    const size_t effects = tracedPlayer->m_effectList.size();
    Feed(RefineResult(c.result, 2, static_cast<int16_t>(c.result + 1)));
    EXPECT_EQ(Entry(2)->m_refine, c.result + 1);
    if (c.effect == 0) {
      EXPECT_EQ(Lines(), before);
      EXPECT_EQ(tracedPlayer->m_effectList.size(), effects);
    } else {
      EXPECT_EQ(Windows().ChatLines().back(), c.line);
      EXPECT_EQ(ItemservicesEffectIds(*tracedPlayer).back(), c.effect);
    }
  }
  // An index not held changes no entry.
  Feed(RefineResult(0, 7, 3));
  EXPECT_EQ(Entry(7), nullptr);
}

Bytes Entries(uint16_t id, size_t bytes) {
  Bytes p = Fixed(id);
  Put16(p, 0);
  p.resize(p.size() + bytes, 0);
  return serverpackets::SetLength(p);
}

TEST_F(ItemServices, ListsWithoutAWholeEntryQueueTheNothingToMakeBox) {
  for (const auto& [id, bytes] : std::vector<std::pair<uint16_t, size_t>>{
           {kPacketWeaponRefineList, 22}, {kPacketRepairList, 0}, {kPacketMakeList, 15}}) {
    SCOPED_TRACE(id);
    const size_t before = Windows().m_messageBoxes.size();
    Feed(Entries(id, bytes));
    EXPECT_EQ(Windows().m_messageBoxes.size(), before + 1);
  }
  // A stream of them waits as at most six boxes.
  for (int i = 0; i < 10; ++i) Feed(Entries(kPacketMakeList, 0));
  EXPECT_EQ(Windows().m_messageBoxes.size(), UIWindowMgr::kMaxQueuedMessageBoxes);
}

TEST_F(ItemServices, TheWeaponListSendsNumberAndIndexOfEachEntry) {
  RefiningNotingWindow* window = Open(kWeaponRefineWindow);
  Bytes p = Fixed(kPacketWeaponRefineList);
  Put16(p, 0);
  for (const auto& [index, number] : std::vector<std::pair<int16_t, int32_t>>{{4, 1301}, {-2, 1302}}) {
    Put16(p, static_cast<uint16_t>(index));
    Put32(p, static_cast<uint32_t>(number));
    p.resize(p.size() + 17, 0xEE);
  }
  Feed(serverpackets::SetLength(p));
  EXPECT_EQ(window->messages,
            (std::vector<RefiningNotingWindow::Noted>{{kWndMsgAddEntry, 1301, 4}, {kWndMsgAddEntry, 1302, -2}}));
}

// The windows the manager makes for an id while the test runs.
class MadeWindows {
 public:
  explicit MadeWindows(int id, size_t rowBytes) : m_id(id) {
    m_old = ReplaceWindowMaker(id, [this, rowBytes]() -> UIWindow* {
      auto* w = new RefiningNotingWindow();
      w->rowBytes = rowBytes;
      made.push_back(w);
      return w;
    });
  }
  ~MadeWindows() { ReplaceWindowMaker(m_id, m_old); }
  MadeWindows(const MadeWindows&) = delete;
  MadeWindows& operator=(const MadeWindows&) = delete;
  std::vector<RefiningNotingWindow*> made;

 private:
  int m_id;
  WindowMaker m_old;
};

TEST_F(ItemServices, TheRepairAndCraftingListsAreRebuiltFromScratch) {
  MadeWindows repair(kRepairWindow, 23);
  MadeWindows crafting(kWindowIdMakeTargetList, 0);
  ASSERT_NE(Windows().CreateWindowById(kRepairWindow), nullptr);
  ASSERT_NE(Windows().CreateWindowById(kWindowIdMakeTargetList), nullptr);
  Bytes p = Fixed(kPacketRepairList);
  Put16(p, 0);
  for (uint8_t fill : {0x11, 0x22}) p.insert(p.end(), 23, fill);
  Feed(serverpackets::SetLength(p));
  ASSERT_EQ(repair.made.size(), 2u);
  EXPECT_EQ(Windows().FindWindowById(kRepairWindow), repair.made[1]);
  EXPECT_EQ(repair.made[1]->byteRows,
            (std::vector<std::vector<uint8_t>>{std::vector<uint8_t>(23, 0x11), std::vector<uint8_t>(23, 0x22)}));
  Bytes make = Fixed(kPacketMakeList);
  Put16(make, 0);
  for (uint32_t number : {1001u, 1002u}) {
    Put32(make, number);
    make.resize(make.size() + 12, 0x33);
  }
  Feed(serverpackets::SetLength(make));
  ASSERT_EQ(crafting.made.size(), 2u);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdMakeTargetList), crafting.made[1]);
  EXPECT_EQ(crafting.made[1]->messages,
            (std::vector<RefiningNotingWindow::Noted>{{kWndMsgAddEntry, 1001, 0}, {kWndMsgAddEntry, 1002, 0}}));
  Windows().CloseWindowById(kRepairWindow);
  Windows().CloseWindowById(kWindowIdMakeTargetList);
}

TEST_F(ItemServices, WeaponResultsFormatTheNameAsAnArgument) {
  Bytes p = Fixed(kPacketWeaponRefineResult);
  Put32(p, 1);
  Put32(p, 1301);
  Feed(p);
  CItemRecord weapon;
  weapon.SetItemNumber(1301);
  weapon.m_isIdentified = 1;
  EXPECT_EQ(Windows().ChatLines().back(), "failed " + weapon.GetDisplayName());
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xCDCD00u);
  const size_t before = Lines();
  Bytes other = Fixed(kPacketWeaponRefineResult);
  Put32(other, 4);
  Put32(other, 1301);
  Feed(other);
  EXPECT_EQ(Lines(), before);
}

TEST_F(ItemServices, RepairResults) {
  for (const auto& [result, line] :
       std::vector<std::pair<uint8_t, std::string>>{{0, "repaired"}, {1, "repair failed"}}) {
    Bytes p = Fixed(kPacketRepairResult);
    Put16(p, 0);
    Put8(p, result);
    Feed(p);
    EXPECT_EQ(Windows().ChatLines().back(), line);
  }
}

Bytes MakeResult(int16_t result) {
  Bytes p = Fixed(kPacketMakeResult);
  Put16(p, static_cast<uint16_t>(result));
  Put32(p, 501);
  return p;
}

TEST_F(ItemServices, ACraftingResultRestartsAnEffectAlreadyShown) {
  Feed(MakeResult(3));
  EXPECT_EQ(ItemservicesEffectIds(*tracedPlayer), std::vector<int32_t>{306});
  trace.clear();
  Feed(MakeResult(3));
  ASSERT_FALSE(MessagesTo(static_cast<int32_t>(kPlayerId)).empty());
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)).front(), kEffectMsgStop);
  EXPECT_EQ(trace.front().a1, 306);
  // The first two rows launch again without a stop.
  trace.clear();
  Feed(MakeResult(0));
  Feed(MakeResult(0));
  EXPECT_TRUE(MessagesTo(static_cast<int32_t>(kPlayerId)).empty());
  const size_t effects = tracedPlayer->m_effectList.size();
  Feed(MakeResult(8));
  Feed(MakeResult(-1));
  EXPECT_EQ(tracedPlayer->m_effectList.size(), effects);
}

// The result window names the product: the even results succeeded, the odd ones failed; a result
// past the table opens nothing.
TEST_F(ItemServices, ACraftingResultOpensTheResultWindow) {
  MadeWindows result(kWindowIdMakeTargetResult, 0);
  struct Case {
    int16_t result;
    intptr_t succeeded;
  };
  for (const Case& c : {Case{0, 1}, Case{3, 0}, Case{6, 1}}) {
    SCOPED_TRACE(c.result);
    result.made.clear();
    Feed(MakeResult(c.result));
    ASSERT_EQ(result.made.size(), 1u);
    EXPECT_EQ(result.made[0]->messages,
              (std::vector<RefiningNotingWindow::Noted>{{UIMakeTargetResultWnd::kMsgSetResult, 501, c.succeeded}}));
    Windows().CloseWindowById(kWindowIdMakeTargetResult);
  }
  result.made.clear();
  Feed(MakeResult(8));
  EXPECT_TRUE(result.made.empty());
}

}  // namespace
