// The named storage lists of the newest shapes, the equipment view of another character and the
// account settings the server reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::ItemEntry;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

using StoragelistsNotingWindow = kestest::MessageNotingWindow;

ItemEntry StoragelistsGear(int16_t index, int32_t number, uint32_t wornAt) {
  ItemEntry item;
  item.index = index;
  item.itemNumber = number;
  item.type = 5;
  item.wearLocation = wornAt;
  item.wornAt = wornAt;
  return item;
}

// 0x0A11: the storage name, then 67-byte records.
Bytes StorageEquipList(const std::string& title, const std::vector<ItemEntry>& items) {
  Bytes p;
  Put16(p, kPacketStorageEquipItemList2);
  Put16(p, 0);
  serverpackets::PutText(p, title, 24);
  for (const ItemEntry& item : items) serverpackets::PutEquipItem67(p, item);
  return serverpackets::SetLength(p);
}

// 0x09D2: the storage name, then 34-byte records.
Bytes StorageNormalList(const std::string& title, const std::vector<ItemEntry>& items) {
  Bytes p;
  Put16(p, kPacketStorageNormalItemList);
  Put16(p, 0);
  serverpackets::PutText(p, title, 24);
  for (const ItemEntry& item : items) serverpackets::PutNormalItem34(p, item);
  return serverpackets::SetLength(p);
}

class StorageAndViews : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    UseTexts(kTexts);
  }
  StoragelistsNotingWindow* Open(int id) { return OpenAs<StoragelistsNotingWindow>(id); }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {1358, "equipment closed"}, {1359, "equipment open"},  {2978, "calls allowed"}, {2979, "calls refused"},
      {2579, "pet feeding on"},   {2580, "pet feeding off"}, {3282, "homun on"},      {3283, "homun off"}};
};

TEST_F(StorageAndViews, StorageListsAddByIndexAndKeepTheTitleWhenEmpty) {
  StoragelistsNotingWindow* storage = Open(kWindowIdStore);
  ItemEntry potion;
  potion.index = 4;
  potion.itemNumber = 501;
  potion.count = 3;
  Feed(StorageNormalList("Kafra", {potion}));
  EXPECT_EQ(context->m_storageWindow.m_title, "Kafra");
  potion.count = 5;
  Feed(StorageNormalList("", {potion}));
  EXPECT_EQ(context->GetStorageCountOf(4), 8);
  EXPECT_EQ(context->m_storageWindow.m_title, "Kafra");
  // The normal list refreshes once at its end.
  EXPECT_EQ(storage->Count(kWndMsgRefreshData), 2);
  // The equipment lists refresh after each record too.
  storage->messages.clear();
  Feed(StorageEquipList("Guild", {StoragelistsGear(7, 1201, 0), StoragelistsGear(8, 1202, 0)}));
  EXPECT_EQ(context->GetStorageCount(), 3);
  EXPECT_EQ(context->m_storageWindow.m_title, "Guild");
  EXPECT_EQ(storage->Count(kWndMsgRefreshData), 3);
}

TEST_F(StorageAndViews, ListsWithoutAnEndMarkTheListWhole) {
  Open(kWindowIdStore);
  ItemEntry potion;
  potion.index = 4;
  potion.itemNumber = 501;
  potion.count = 3;
  const Bytes lists[] = {StorageNormalList("Kafra", {potion}),
                         StorageEquipList("Guild", {StoragelistsGear(7, 1201, 0)})};
  for (const Bytes& list : lists) {
    context->m_storageWindow.m_isListComplete = 0;
    Feed(list);
    EXPECT_EQ(context->m_storageWindow.m_isListComplete, 1);
  }
}

// An equipment view with the 45-byte header, or the 47-byte one with the body style.
Bytes View(uint16_t id, const std::string& name, const std::vector<ItemEntry>& items) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  serverpackets::PutText(p, name, 24);
  for (uint16_t v : {4008, 12, 1, 2, 3, 4, 77, 66}) Put16(p, v);  // job, head, looks, colour 2, colour 1
  if (id == kPacketViewEquipment5) Put16(p, 9);                   // body style
  Put8(p, 1);                                                     // sex
  for (const ItemEntry& item : items) serverpackets::PutEquipItem67(p, item);
  return serverpackets::SetLength(p);
}

TEST_F(StorageAndViews, TheViewKeepsWornItemsAndTheCharactersLook) {
  for (uint16_t id : {kPacketViewEquipment4, kPacketViewEquipment5}) {
    SCOPED_TRACE(id);
    context->m_viewedCharacter.Reset();
    Feed(View(id, "Maren",
              {StoragelistsGear(2, 1201, 0x02), StoragelistsGear(3, 1301, 0), StoragelistsGear(4, 19001, 0x400)}));
    EXPECT_EQ(context->m_viewedEquipSlots[1].GetItemNumber(), 1201);
    CItemRecord costume;
    context->GetViewedCostumeSlotItem(costume, 8);
    EXPECT_EQ(costume.GetItemNumber(), 19001);
    for (const CItemRecord& slot : context->m_viewedEquipSlots) EXPECT_NE(slot.GetItemNumber(), 1301);
    const ViewedCharacterState& viewed = context->m_viewedCharacter;
    EXPECT_EQ(viewed.m_name, "Maren");
    EXPECT_EQ(viewed.m_job, 4008);
    EXPECT_EQ(viewed.m_head, 12);
    EXPECT_EQ(viewed.m_lookValues[3], 4);
    EXPECT_EQ(viewed.m_colour2, 77);
    EXPECT_EQ(viewed.m_colour1, 66);
    EXPECT_EQ(viewed.m_sex, 1);
    EXPECT_EQ(viewed.m_bodyStyle, id == kPacketViewEquipment5 ? 9 : 0);
  }
  // The next view starts from empty slots.
  Feed(View(kPacketViewEquipment4, "Other", {}));
  EXPECT_EQ(context->m_viewedEquipSlots[1].GetItemNumber(), 0);
}

TEST_F(StorageAndViews, AShortOldViewReadsNoRecord) {
  Bytes p = View(kPacketViewEquipment02D7, "Short", {});
  p.resize(43);
  serverpackets::SetLength(p);
  EXPECT_EQ(Feed(p), GamePacketResult::kHandled);
  EXPECT_EQ(context->m_viewedCharacter.m_name, "Short");
  EXPECT_EQ(context->m_viewedCharacter.m_sex, 0);
}

TEST_F(StorageAndViews, ASecondViewClosesTheWindowTheFirstOpened) {
  std::vector<StoragelistsNotingWindow*> made;
  WindowMaker old = ReplaceWindowMaker(kWindowIdViewedEquip, [&made]() -> UIWindow* {
    made.push_back(new StoragelistsNotingWindow());
    return made.back();
  });
  Feed(View(kPacketViewEquipment4, "Maren", {}));
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NE(Windows().FindWindowById(kWindowIdViewedEquip), nullptr);
  Feed(View(kPacketViewEquipment4, "Maren", {}));
  EXPECT_EQ(made.size(), 1u);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdViewedEquip), nullptr);
  Feed(View(kPacketViewEquipment4, "Maren", {}));
  EXPECT_EQ(made.size(), 2u);
  Windows().CloseWindowById(kWindowIdViewedEquip);
  ReplaceWindowMaker(kWindowIdViewedEquip, old);
}

Bytes Setting(int32_t kind, int32_t value) {
  Bytes p;
  Put16(p, kPacketConfigSetting);
  Put32(p, static_cast<uint32_t>(kind));
  Put32(p, static_cast<uint32_t>(value));
  return p;
}

TEST_F(StorageAndViews, SettingsStoreTheirValueAndSaySo) {
  StoragelistsNotingWindow* equip = Open(kWindowIdEquip);
  struct Case {
    int32_t kind, value;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{{0, 1, "equipment open"},
                                         {0, 0, "equipment closed"},
                                         {1, 1, "calls refused"},
                                         {1, 2, "calls allowed"},
                                         {2, 3, "pet feeding on"},
                                         {2, -1, "pet feeding off"},
                                         {3, 1, "homun on"},
                                         {3, 0, "homun off"}}) {
    SCOPED_TRACE(c.kind * 10 + c.value);
    Feed(Setting(c.kind, c.value));
    EXPECT_EQ(Windows().ChatLines().back(), c.line);
    EXPECT_EQ(Windows().ChatLineColors().back(), 0x64FFFFu);
    if (c.kind == 0) {
      EXPECT_EQ(context->m_chatSwitches.m_isEquipOpen, c.value);
    }
    if (c.kind == 1) {
      EXPECT_EQ(context->m_chatSwitches.m_isCallRefused, c.value);
    }
    if (c.kind == 2) {
      EXPECT_EQ(context->m_petAutoFeeding, c.value > 0 ? 1 : 0);
    }
    if (c.kind == 3) {
      EXPECT_EQ(context->m_homunSelfFeeding, c.value > 0 ? 1 : 0);
    }
  }
  EXPECT_EQ(equip->Count(kWndMsgRefresh), 2);
  const size_t lines = Windows().ChatLines().size();
  Feed(Setting(4, 1));
  EXPECT_EQ(Windows().ChatLines().size(), lines);
  Bytes open;
  Put16(open, kPacketEquipOpenSetting);
  Put8(open, 1);
  Feed(open);
  EXPECT_EQ(context->m_chatSwitches.m_isEquipOpen, 1);
  EXPECT_EQ(equip->Count(kWndMsgRefresh), 3);
}

}  // namespace
