// The storage and its category and search windows: the refresh by category with its trace, the
// sorts that reach the open satellites, the search, the grip sizes, the category boxes and the
// mask kept across a close, the saved record, the state records, and drops with their refusals.
#include "windows/item/itemstorewnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/iteminfomgr.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "platform/wintypes.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/tab.h"
#include "ui/draggeditem.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"

namespace {

using StoreMessages = std::vector<std::pair<int, intptr_t>>;

constexpr intptr_t kStoreTestRed = 0x0000FF;

class StoreChatProbe : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgAddChatLine && a1) lines.emplace_back(reinterpret_cast<const char*>(a1), a2);
    return 0;
  }
  std::vector<std::pair<std::string, intptr_t>> lines;
};

CItemRecord Stored(int32_t index, int32_t number, int32_t type, int32_t count) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_type = type;
  r.m_count = count;
  r.m_isIdentified = 1;
  return r;
}

class Storage : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    plat::SetTraceEnabled(true);
    ASSERT_TRUE(CItemInfoMgr::CreateInstance());
    InstanceCItemInfoMgr()->SetIsCostume(kCostumeSword, true);
    ItemTables().items[kPotion].identifiedName = "Red Potion";
    ItemTables().items[kApple].identifiedName = "Apple";
    ItemTables().items[kSword].identifiedName = "Sword";
    ItemTables().items[kCostumeSword].identifiedName = "Costume Sword";
    for (const CItemRecord& r :
         {Stored(2, kPotion, 0, 3), Stored(3, kSword, 5, 1), Stored(4, kApple, 0, 5), Stored(5, kCostumeSword, 5, 1)}) {
      context->m_storageList.Append(r);
    }
    for (int id : {2498, 2501}) SetMsgStringForTest(id, ("text " + std::to_string(id)).c_str());
    chat = new StoreChatProbe();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    for (int id : {2498, 2501}) SetMsgStringForTest(id, nullptr);
    ItemTables().Reset();
    CItemInfoMgr::DestroyInstance();
    plat::SetTraceEnabled(false);
    DialogWindowTest::TearDown();
  }
  UIItemStoreWnd* OpenStorage() {
    auto* w = Open<UIItemStoreWnd>(kWindowIdStore);
    if (w) w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
    return w;
  }
  static std::vector<int32_t> Shown(const UIItemBaseWnd* w) {
    std::vector<int32_t> out;
    for (const CItemRecord& r : w->Items()) out.push_back(r.m_index);
    return out;
  }
  void Drag(int32_t kind, int32_t index, int32_t count) {
    drag.Clear();
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = index;
    drag.fields.words[kDragWordCount] = count;
  }
  std::vector<std::string> RedLines() const {
    std::vector<std::string> out;
    for (const auto& [text, colour] : chat->lines) {
      if (colour == kStoreTestRed) out.push_back(text);
    }
    return out;
  }
  static constexpr int32_t kPotion = 501;
  static constexpr int32_t kApple = 512;
  static constexpr int32_t kSword = 1101;
  static constexpr int32_t kCostumeSword = 19001;
  UIActiveDrag drag;
  UIRectInfo saved;
  StoreChatProbe* chat = nullptr;
};

TEST_F(Storage, EachCategoryListsItsEntriesAndTheCostumeGoesToItsOwn) {
  plat::LogCapture lines;
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(lines.Contains("ui: storage lists 501x3 1101x1 512x5 19001x1"));
  struct Case {
    int category;
    std::vector<int32_t> shown;
  };
  const Case cases[] = {{0, {2, 4}}, {3, {3}}, {4, {5}}, {7, {}}, {12, {}}};
  for (const Case& c : cases) {
    w->HandleMessage(nullptr, kWndMsgTabChosen, c.category, 0, 0, 0);
    EXPECT_EQ(Shown(w), c.shown) << c.category;
  }
  EXPECT_EQ(w->CurCategory(), 7);  // 12 is held to the last category
}

TEST_F(Storage, TheSortChoiceReachesTheOpenCategoryWindows) {
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  Command(w, storelists::CategoryWindowId(0), 1);
  ASSERT_TRUE(w->CategoryCheck(0)->IsChecked() == 0);  // the command alone opens, the box is the caller's
  auto* sub = dynamic_cast<UIItemStoreSubWnd*>(Manager().FindWindowById(146));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(Shown(sub), (std::vector<int32_t>{2, 4}));
  struct Case {
    int32_t choice;
    std::vector<int32_t> shown;
    bool sorted;
  };
  const Case cases[] = {{2, {2, 4}, true}, {1, {4, 2}, true}, {0, {2, 4}, false}};
  for (const Case& c : cases) {
    w->HandleMessage(w->SortCombo(), kWndMsgEntryPicked, c.choice, 0, 0, 0);
    EXPECT_EQ(Shown(w), c.shown) << c.choice;
    EXPECT_EQ(Shown(sub), c.shown) << c.choice;
    EXPECT_EQ(sub->IsSorted(), c.sorted) << c.choice;
    EXPECT_EQ(context->m_itemWindows.m_storageChoices.m_storageSort[c.choice], 1);
  }
  // A message from anyone else is no sort choice.
  w->HandleMessage(nullptr, kWndMsgEntryPicked, 2, 0, 0, 0);
  EXPECT_EQ(context->m_itemWindows.m_storageChoices.m_storageSort[0], 1);
}

TEST_F(Storage, ASearchOpensTheSearchWindowAndEmptiesTheEdit) {
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* text;
    std::vector<int32_t> shown;
  };
  const Case cases[] = {{"Sword", {3, 5}}, {"Nothing", {}}, {"Apple", {4}}};
  for (const Case& c : cases) {
    plat::LogCapture lines;
    w->SearchEdit()->SetText(c.text);
    Command(w, UIItemStoreWnd::kCmdSearch);
    auto* find = dynamic_cast<UIItemStoreFindWnd*>(Manager().FindWindowById(kWindowIdItemStoreFind));
    ASSERT_NE(find, nullptr) << c.text;
    EXPECT_EQ(Shown(find), c.shown) << c.text;
    EXPECT_STREQ(w->SearchEdit()->GetText(), "");
    EXPECT_TRUE(lines.Contains(std::string("ui: storage search \"") + c.text + "\"")) << c.text;
  }
  Command(Manager().FindWindowById(kWindowIdItemStoreFind), UIItemStoreWnd::kCmdClose);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemStoreFind), nullptr);
  // An empty text opens nothing.
  Command(w, UIItemStoreWnd::kCmdSearch);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemStoreFind), nullptr);
}

TEST(StorageSizes, TheGripRules) {
  struct HeightCase {
    int requested, screen, height;
  };
  for (const HeightCase& c : {HeightCase{700, 768, 522}, HeightCase{300, 768, 458}, HeightCase{489, 768, 458},
                              HeightCase{490, 768, 490}, HeightCase{900, 600, 458}, HeightCase{2000, 1024, 714}}) {
    EXPECT_EQ(UIItemStoreWnd::ResizedHeight(c.requested, c.screen), c.height) << c.requested << " on " << c.screen;
  }
  struct SubCase {
    int requested, size;
  };
  for (const SubCase& c : {SubCase{100, 140}, SubCase{171, 140}, SubCase{172, 172}, SubCase{500, 300}}) {
    EXPECT_EQ(UIItemStoreSubWnd::ResizedWidth(c.requested), c.size) << c.requested;
  }
  for (const SubCase& c : {SubCase{100, 145}, SubCase{191, 145}, SubCase{192, 177}, SubCase{400, 305}}) {
    EXPECT_EQ(UIItemStoreSubWnd::ResizedHeight(c.requested), c.size) << c.requested;
  }
}

TEST_F(Storage, TheGripGrowsTheListByRows) {
  Manager().SetScreenSize(1024, 768);
  saved = UIRectInfo{};
  saved.x = 10;
  saved.y = 10;
  saved.width = 280;
  saved.height = 458;
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Rows(), 12);
  w->HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottom, 280, 700, 0);
  EXPECT_EQ(w->GetHeight(), 522);
  EXPECT_EQ(w->Rows(), 14);
  EXPECT_EQ(w->CategoryCheck(0)->GetY(), 522 - 52);
  // Other edges leave it.
  w->HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, 280, 458, 0);
  EXPECT_EQ(w->GetHeight(), 522);
}

TEST_F(Storage, OpenCategoryWindowsOpenAgainWithTheNextStorage) {
  Manager().SetScreenSize(1024, 768);  // the default record (360, 200, 280 x 458) lies on it
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  for (int category : {1, 3, 7}) w->CategoryCheck(category)->SetCheck(1);
  EXPECT_EQ(saved.subWnd, (1 << 1) | (1 << 3) | (1 << 7));
  // Unchecking one closes it and clears its bit.
  w->CategoryCheck(5)->SetCheck(1);
  w->CategoryCheck(5)->SetCheck(0);
  EXPECT_EQ(Manager().FindWindowById(151), nullptr);
  EXPECT_EQ(saved.subWnd, (1 << 1) | (1 << 3) | (1 << 7));
  const StoreMessages messages = InMode([&] { Command(w, UIItemStoreWnd::kCmdClose); });
  EXPECT_EQ(messages, (StoreMessages{{kReqStorageClose, 0}}));
  for (int id : {147, 149, 309}) EXPECT_EQ(Manager().FindWindowById(id), nullptr) << id;
  EXPECT_FALSE(w->CategoryCheck(3)->IsChecked());
  EXPECT_EQ(saved.subWnd, (1 << 1) | (1 << 3) | (1 << 7));
  Manager().CloseWindowById(kWindowIdStore);
  Frame();  // the closed window goes
  OpenStorage();
  for (int id : {147, 149, 309}) EXPECT_NE(Manager().FindWindowById(id), nullptr) << id;
  EXPECT_EQ(Manager().FindWindowById(146), nullptr);
}

TEST_F(Storage, AnInvalidSavedRecordTakesTheDefaults) {
  saved = UIRectInfo{};
  saved.x = 5000;
  saved.width = 280;
  saved.height = 458;
  saved.subWnd = 0xFF;
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(saved.x, 360);
  EXPECT_EQ(saved.y, 200);
  EXPECT_EQ(saved.subWnd, 0);
  EXPECT_EQ(Manager().FindWindowById(146), nullptr);
}

TEST_F(Storage, TheStateRecordsRoundTripAndAskForTheListAgain) {
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  const std::vector<uint8_t> block = JoinStateRecords(w->GetStateRecords());
  EXPECT_EQ(block, (std::vector<uint8_t>{0xA4, 0x51, 0, 0, 0, 0, 0xA5, 0x51, 0, 0, 0, 0}));
  context->m_storageList.Append(Stored(9, kPotion, 0, 7));
  struct Case {
    std::vector<uint8_t> bytes;
    bool refreshed;
  };
  const Case cases[] = {
      {block, true},
      {std::vector<uint8_t>(block.begin() + 6, block.end()), false},    // no opening record
      {std::vector<uint8_t>(block.begin(), block.begin() + 9), false},  // the end record cut short
  };
  for (const Case& c : cases) {
    plat::LogCapture lines;
    w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(c.bytes.data()),
                     static_cast<intptr_t>(c.bytes.size()), 0, 0);
    EXPECT_EQ(lines.Contains("ui: storage lists 501x3 1101x1 512x5 19001x1 501x7"), c.refreshed) << c.bytes.size();
  }
}

TEST_F(Storage, DropsByKindAndCount) {
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  Command(w, storelists::CategoryWindowId(3), 1);
  UIWindow* sub = Manager().FindWindowById(149);
  ASSERT_NE(sub, nullptr);
  struct Case {
    UIWindow* target;
    int32_t kind;
    int32_t count;
    StoreMessages want;
  };
  const Case cases[] = {
      {w, kDragFromInventory, 1, {{kReqStoragePut, 7}, {kReqEndDrag, 0}}},
      {w, kDragFromCart, 1, {{kReqCartToStorage, 7}, {kReqEndDrag, 0}}},
      {sub, kDragFromCart, 1, {{kReqCartToStorage, 7}, {kReqEndDrag, 0}}},
      {w, kDragFromShop, 1, {{kReqEndDrag, 0}}},
      {sub, kDragFromStorage, 1, {{kReqEndDrag, 0}}},
      {sub, kDragFromCart, 5, {}},
  };
  for (const Case& c : cases) {
    Drag(c.kind, 7, c.count);
    EXPECT_EQ(InMode([&] { c.target->OnDrop(50, 30, &drag); }), c.want) << c.kind << " x" << c.count;
  }
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->Mode(), UIItemDropCntWnd::kModeStorage);
  // The search window takes nothing.
  w->SearchEdit()->SetText("Apple");
  Command(w, UIItemStoreWnd::kCmdSearch);
  UIWindow* find = Manager().FindWindowById(kWindowIdItemStoreFind);
  ASSERT_NE(find, nullptr);
  Drag(kDragFromInventory, 7, 1);
  EXPECT_EQ(InMode([&] { find->OnDrop(50, 30, &drag); }), (StoreMessages{{kReqEndDrag, 0}}));
}

TEST_F(Storage, TheSecondStorageRefusesInTheChatAndEndsTheDrag) {
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  context->m_isSecondStorageOpen = 1;
  struct Case {
    uint8_t refused;
    int32_t permission;
    std::vector<std::string> lines;
    StoreMessages want;
  };
  const Case cases[] = {
      {1, 1, {"text 2498"}, {{kReqEndDrag, 0}}},
      {0, 0, {"text 2501"}, {{kReqEndDrag, 0}}},
      {0, 1, {}, {{kReqStoragePut, 7}, {kReqEndDrag, 0}}},
  };
  for (const Case& c : cases) {
    chat->lines.clear();
    context->m_itemWindows.m_storageChoices.m_storageRefused = c.refused;
    context->m_itemWindows.m_storageChoices.m_storagePermission = c.permission;
    Drag(kDragFromInventory, 7, 1);
    EXPECT_EQ(InMode([&] { w->OnDrop(50, 30, &drag); }), c.want) << int(c.refused) << " " << c.permission;
    EXPECT_EQ(RedLines(), c.lines);
  }
  Manager().CloseWindowById(kWindowIdStore);
  Frame();
  EXPECT_EQ(context->m_isSecondStorageOpen, 0);  // the storage's end ends its second kind
}

TEST_F(Storage, AltAndRightClickMovesTheStackOutOncePerAnswer) {
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  auto* inventory = new UIFrameWnd();
  inventory->Create(10, 10);
  Manager().AddWindow(inventory);
  Manager().SetWindowOfId(kWindowIdItem, inventory);
  window.keysDown.insert(VK_MENU);
  struct Case {
    uint8_t ready;
    StoreMessages want;
  };
  for (const Case& c : {Case{1, {{kReqStorageTake, 2}}}, Case{0, {}}}) {
    context->m_itemWindows.m_quickMoveReady = c.ready;
    // The first row's icon: the potion.
    EXPECT_EQ(InMode([&] { w->OnRButtonDown(45, 22); }), c.want) << int(c.ready);
    EXPECT_EQ(context->m_itemWindows.m_quickMoveReady, 0);
  }
  // Beside the icon column nothing is hit.
  context->m_itemWindows.m_quickMoveReady = 1;
  EXPECT_TRUE(InMode([&] { w->OnRButtonDown(100, 22); }).empty());
  window.keysDown.clear();
  Manager().SetWindowOfId(kWindowIdItem, nullptr);
}

TEST_F(Storage, TheServerTitleIsCutOnACharacterBoundary) {
  UIItemStoreWnd* w = OpenStorage();
  ASSERT_NE(w, nullptr);
  std::string name(23, 'a');
  name += "\xB0\xA1\xB0\xA1";  // the first Korean character would end at byte 25
  w->SetTitle(name);
  EXPECT_EQ(w->Title(), std::string(23, 'a'));
  w->SetTitle("Maren's chest");
  EXPECT_EQ(w->Title(), "Maren's chest");
}

}  // namespace
