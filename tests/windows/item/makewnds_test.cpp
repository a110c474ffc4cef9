// The repair, weapon-refine and make windows: rows from the list packets' entries, OK and Cancel to
// the game mode, a double click as OK, the make process's materials taken and given back, and the
// replay records that rebuild the lists (whole records only).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/requests/itempackets.h"
#include "ui/controls/listbox.h"
#include "ui/draggeditem.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/makewnds.h"
#include "windows/item/shoplist_fixture.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;
using ChatWindow = kestest::ChatLineWindow;

// A repair entry as 0x01FC carries it: index, item number, 17 bytes returned unchanged.
makewnd::RepairEntry RepairEntryBytes(int16_t index, int32_t number, uint8_t fill) {
  makewnd::RepairEntry entry{};
  StoreLE16(entry.data(), static_cast<uint16_t>(index));
  StoreLE32(entry.data() + 2, static_cast<uint32_t>(number));
  for (size_t i = 6; i < entry.size(); ++i) entry[i] = fill;
  return entry;
}

std::string NameOf(int32_t number) {
  CItemRecord r;
  r.SetItemNumber(number);
  r.m_isIdentified = 1;
  return r.GetDisplayName();
}

std::vector<uint8_t> Block(const UIStateRecords& records) { return JoinStateRecords(records); }

void Restore(UIWindow* w, const std::vector<uint8_t>& bytes) {
  w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                   static_cast<intptr_t>(bytes.size()), 0, 0);
}

class MakeWindows : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    chat = new ChatWindow();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    DialogWindowTest::TearDown();
  }
  void Hold(int32_t index, int32_t number, int32_t count) {
    CItemRecord r;
    r.m_index = index;
    r.SetItemNumber(number);
    r.m_count = count;
    r.m_isIdentified = 1;
    context->m_inventoryList.Append(r);
  }
  int32_t CountHeld(int32_t index) const {
    const CItemRecord* r = context->m_inventoryList.FindIndex(index);
    return r ? r->m_count : 0;
  }
  UIItemRepairWnd* RepairList(const std::vector<makewnd::RepairEntry>& entries) {
    auto* w = Open<UIItemRepairWnd>(kWindowIdItemRepair);
    for (const makewnd::RepairEntry& e : entries) {
      w->HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>(e.data()), 0, 0, 0);
    }
    return w;
  }
  template <class W>
  W* ListOf(int id, const std::vector<std::pair<int32_t, int32_t>>& rows) {
    auto* w = Open<W>(id);
    for (const auto& [number, index] : rows) w->HandleMessage(nullptr, kWndMsgAddEntry, number, index, 0, 0);
    return w;
  }
  // Window 80 for a target, as the make list opens it.
  UIMakeTargetProcessWnd* Process(int32_t target) {
    auto* w = Open<UIMakeTargetProcessWnd>(kWindowIdMakeTargetProcess);
    w->HandleMessage(nullptr, UIMakeTargetProcessWnd::kMsgSetTarget, target, 0, 0, 0);
    return w;
  }
  static UIDraggedItem FromInventory(int32_t index) {
    UIDraggedItem drag;
    drag.fields.words[kDragWordKind] = kDragKindInventory;
    drag.fields.words[kDragWordIndex] = index;
    drag.fields.words[kDragWordCount] = 1;
    return drag;
  }
  static std::vector<int32_t> SlotNumbers(const UIMakeTargetProcessWnd& w) {
    std::vector<int32_t> out;
    for (const CItemRecord& slot : w.Slots()) out.push_back(slot.m_index ? slot.GetItemNumber() : 0);
    return out;
  }
  bool IsOpen(int id) { return Manager().FindWindowById(id) != nullptr; }

  ChatWindow* chat = nullptr;
};

TEST_F(MakeWindows, RowsNameTheEntriesItems) {
  UIItemRepairWnd* repair = RepairList({RepairEntryBytes(4, 1201, 0xAA), RepairEntryBytes(-2, 2301, 0xBB)});
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(repair->List()->GetRows(), (std::vector<std::string>{NameOf(1201), NameOf(2301)}));
  EXPECT_EQ(repair->Entries()[1], RepairEntryBytes(-2, 2301, 0xBB));
  auto* weapons = ListOf<UIWeaponRefineWnd>(kWindowIdWeaponRefine, {{1301, 5}, {1302, 7}});
  EXPECT_EQ(weapons->List()->GetRows(), (std::vector<std::string>{NameOf(1301), NameOf(1302)}));
  EXPECT_EQ(weapons->Indexes(), (std::vector<int32_t>{5, 7}));
  auto* make = ListOf<UIMakeTargetListWnd>(kWindowIdMakeTargetList, {{994, 0}});
  EXPECT_EQ(make->ItemNumbers(), (std::vector<int32_t>{994}));
}

TEST_F(MakeWindows, OkNeedsAChoiceWhileThereAreRows) {
  struct Case {
    int id;
    int request;  // 0: the list sends nothing
  };
  const Case cases[] = {
      {kWindowIdItemRepair, kReqRepairItem}, {kWindowIdWeaponRefine, kReqRefineWeapon}, {kWindowIdMakeTargetList, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Messages got = InMode([&] {
      auto* w = dynamic_cast<UIServiceListWnd*>(Manager().CreateWindowById(c.id));
      ASSERT_NE(w, nullptr);
      if (c.id == kWindowIdItemRepair) {
        const makewnd::RepairEntry e = RepairEntryBytes(3, 1201, 0);
        w->HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>(e.data()), 0, 0, 0);
      } else {
        w->HandleMessage(nullptr, kWndMsgAddEntry, 1301, 3, 0, 0);
      }
      Command(w, UIServiceListWnd::kCmdOk);
      EXPECT_TRUE(IsOpen(c.id));
    });
    EXPECT_TRUE(got.empty());
    Manager().CloseWindowById(c.id);
    // With no rows OK gives the service up and closes.
    got = InMode([&] {
      Command(Manager().CreateWindowById(c.id), UIServiceListWnd::kCmdOk);
      EXPECT_FALSE(IsOpen(c.id));
    });
    if (c.request) EXPECT_EQ(got, (Messages{{c.request, -1}}));
    else EXPECT_TRUE(got.empty());
  }
}

TEST_F(MakeWindows, ADoubleClickedRowIsOk) {
  const Messages got = InMode([&] {
    auto* w = ListOf<UIWeaponRefineWnd>(kWindowIdWeaponRefine, {{1301, 5}, {1302, 7}});
    UIListBox* list = w->List();
    const int rowY = UIListBoxBase::kRowHeight + 2;  // inside the second row
    list->OnLButtonDown(4, rowY);
    list->OnLButtonDblClk(4, rowY);
  });
  EXPECT_EQ(got, (Messages{{kReqRefineWeapon, 7}}));
  EXPECT_FALSE(IsOpen(kWindowIdWeaponRefine));
}

TEST_F(MakeWindows, RepairOkHandsOnTheEntryAndCancelTheCancelForm) {
  std::vector<uint8_t> handedOn;
  observed = [&](int message, intptr_t a1, intptr_t) {
    if (message == kReqRepairItem && a1 != -1) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(a1);
      handedOn.assign(bytes, bytes + makewnd::kRepairEntryBytes);
    }
  };
  const makewnd::RepairEntry second = RepairEntryBytes(-2, 2301, 0xBB);
  InMode([&] {
    UIItemRepairWnd* w = RepairList({RepairEntryBytes(4, 1201, 0xAA), second});
    w->List()->SetCurSel(1);
    Command(w, UIServiceListWnd::kCmdOk);
  });
  EXPECT_EQ(handedOn, std::vector<uint8_t>(second.begin(), second.end()));
  EXPECT_FALSE(IsOpen(kWindowIdItemRepair));
  const Messages got = InMode([&] { Command(RepairList({second}), UIServiceListWnd::kCmdCancel); });
  EXPECT_EQ(got, (Messages{{kReqRepairItem, -1}}));
  // The game mode's form of the cancel: the index -1 and zeros.
  std::array<uint8_t, 25> cancel{0xFD, 0x01, 0xFF, 0xFF};
  EXPECT_EQ(requests::BuildRepairItem(nullptr), cancel);
}

TEST_F(MakeWindows, TheMakeListGoesOnToTheProcessUnlessTheJobNeedsNoMaterials) {
  context->m_job = 4054;
  std::vector<int32_t> materials;
  observed = [&](int message, intptr_t, intptr_t a2) {
    if (message != kReqMakeItem || !a2) return;
    for (size_t i = 0; i < makewnd::kMaterialSlots; ++i) {
      materials.push_back(reinterpret_cast<const CItemRecord*>(a2)[i].GetItemNumber());
    }
  };
  Messages got = InMode([&] {
    auto* w = ListOf<UIMakeTargetListWnd>(kWindowIdMakeTargetList, {{1001, 0}, {1002, 0}});
    w->List()->SetCurSel(1);
    Command(w, UIServiceListWnd::kCmdOk);
  });
  EXPECT_EQ(got, (Messages{{kReqMakeItem, 1002}}));
  EXPECT_EQ(materials, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_FALSE(IsOpen(kWindowIdMakeTargetProcess));
  context->m_job = 10;
  got = InMode([&] {
    auto* w = ListOf<UIMakeTargetListWnd>(kWindowIdMakeTargetList, {{1001, 0}});
    w->List()->SetCurSel(0);
    Command(w, UIServiceListWnd::kCmdOk);
  });
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(IsOpen(kWindowIdMakeTargetList));
  auto* process = dynamic_cast<UIMakeTargetProcessWnd*>(Manager().FindWindowById(kWindowIdMakeTargetProcess));
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->Target(), 1001);
}

TEST_F(MakeWindows, TheProcessTakesOneStoneAndUpToThreeMaterials) {
  Hold(2, 994, 2);
  Hold(3, 995, 1);
  Hold(4, 1000, 5);
  Hold(5, 501, 3);
  UIMakeTargetProcessWnd* w = Process(1201);
  struct Case {
    int32_t index;
    std::vector<int32_t> wantSlots;
  };
  const Case cases[] = {
      {2, {994, 0, 0}},        // a stone
      {3, {994, 0, 0}},        // a second stone is refused
      {5, {994, 0, 0}},        // not a material
      {9, {994, 0, 0}},        // nothing held there
      {4, {994, 1000, 0}},     //
      {4, {994, 1000, 1000}},  //
      {4, {994, 1000, 1000}},  // a fourth finds no slot
  };
  int ended = 0;
  heard = [&](int message) { ended += message == kReqEndDrag ? 1 : 0; };
  InMode([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.index);
      const UIDraggedItem drag = FromInventory(c.index);
      w->OnDrop(0, 0, &drag);
      EXPECT_EQ(SlotNumbers(*w), c.wantSlots);
    }
  });
  EXPECT_EQ(ended, 7);  // every drop ends the drag
  EXPECT_EQ(CountHeld(2), 1);
  EXPECT_EQ(CountHeld(3), 1);
  EXPECT_EQ(CountHeld(4), 3);
  for (const CItemRecord& slot : w->Slots()) EXPECT_EQ(slot.m_count, 1);
}

TEST_F(MakeWindows, ATargetWithoutMaterialsEndsTheDragAndTakesNothing) {
  Hold(2, 994, 2);
  for (int32_t target : {994, 997, 1000}) {
    SCOPED_TRACE(target);
    UIMakeTargetProcessWnd* w = Process(target);
    EXPECT_FALSE(w->TakesMaterials());
    const UIDraggedItem drag = FromInventory(2);
    const Messages got = InMode([&] { w->OnDrop(0, 0, &drag); });
    EXPECT_EQ(got, (Messages{{kReqEndDrag, 0}}));
    EXPECT_EQ(SlotNumbers(*w), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(CountHeld(2), 2);
    Manager().CloseWindowById(kWindowIdMakeTargetProcess);
  }
}

TEST_F(MakeWindows, MaterialsComeBackOnEveryCloseButOk) {
  enum class Close { kCancel, kManager, kOk };
  struct Case {
    Close how;
    int32_t wantHeld;
  };
  const Case cases[] = {{Close::kCancel, 5}, {Close::kManager, 5}, {Close::kOk, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    context->m_inventoryList.Clear();
    Hold(4, 1000, 5);
    InMode([&] {
      UIMakeTargetProcessWnd* w = Process(1201);
      const UIDraggedItem drag = FromInventory(4);
      w->OnDrop(0, 0, &drag);
      w->OnDrop(0, 0, &drag);
      ASSERT_EQ(CountHeld(4), 3);
      if (c.how == Close::kCancel) Command(w, kBtnCancel);
      if (c.how == Close::kOk) Command(w, kBtnOk);
      if (c.how == Close::kManager) Manager().CloseWindowById(kWindowIdMakeTargetProcess);
    });
    EXPECT_FALSE(IsOpen(kWindowIdMakeTargetProcess));
    EXPECT_EQ(CountHeld(4), c.wantHeld);
  }
}

TEST_F(MakeWindows, OkSendsTheMaterialsAndCancelTargetZero) {
  Hold(2, 994, 1);
  Hold(4, 1000, 5);
  std::vector<int32_t> materials;
  observed = [&](int message, intptr_t, intptr_t a2) {
    if (message != kReqMakeItem || !a2) return;
    for (size_t i = 0; i < makewnd::kMaterialSlots; ++i) {
      materials.push_back(reinterpret_cast<const CItemRecord*>(a2)[i].GetItemNumber());
    }
  };
  Messages got = InMode([&] {
    UIMakeTargetProcessWnd* w = Process(1201);
    for (int32_t index : {4, 2}) {
      const UIDraggedItem drag = FromInventory(index);
      w->OnDrop(0, 0, &drag);
    }
    Command(w, kBtnOk);
  });
  EXPECT_EQ(got, (Messages{{kReqEndDrag, 0}, {kReqEndDrag, 0}, {kReqMakeItem, 1201}}));
  EXPECT_EQ(materials, (std::vector<int32_t>{1000, 994, 0}));
  got = InMode([&] { Command(Process(1201), kBtnCancel); });
  EXPECT_EQ(got, (Messages{{kReqMakeItem, 0}}));
}

TEST_F(MakeWindows, AMaterialDraggedBackLeavesItsSlotFromTheLastDown) {
  Hold(2, 994, 1);
  Hold(4, 1000, 5);
  UIMakeTargetProcessWnd* w = Process(1201);
  InMode([&] {
    for (int32_t index : {4, 2, 4}) {
      const UIDraggedItem drag = FromInventory(index);
      w->OnDrop(0, 0, &drag);
    }
  });
  ASSERT_EQ(SlotNumbers(*w), (std::vector<int32_t>{1000, 994, 1000}));
  w->HandleMessage(nullptr, UIMakeTargetProcessWnd::kMsgReturnMaterial, reinterpret_cast<intptr_t>("1000"), 0, 0, 0);
  EXPECT_EQ(SlotNumbers(*w), (std::vector<int32_t>{1000, 994, 0}));
  EXPECT_EQ(CountHeld(4), 4);
  w->HandleMessage(nullptr, UIMakeTargetProcessWnd::kMsgReturnMaterial, reinterpret_cast<intptr_t>("501"), 0, 0, 0);
  EXPECT_EQ(SlotNumbers(*w), (std::vector<int32_t>{1000, 994, 0}));
  // A click on a filled slot starts dragging its material back.
  const Messages got = InMode([&] { w->OnLButtonDown(40, w->GetHeight() - 40); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, kReqDragNamed);
}

TEST_F(MakeWindows, TheSlotsAreHitInTheirBoxes) {
  UIMakeTargetProcessWnd* w = Process(1201);
  const int h = w->GetHeight();
  struct Case {
    int x, y, want;
  };
  const Case cases[] = {{4, h - 55, 0},  {34, h - 33, 0},  {35, h - 40, -1}, {36, h - 40, 1},
                        {98, h - 40, 2}, {99, h - 40, -1}, {20, h - 56, -1}, {20, h - 32, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(w->HitSlot(c.x, c.y), c.want);
  }
  w->HandleMessage(nullptr, UIMakeTargetProcessWnd::kMsgSetTarget, 996, 0, 0, 0);
  EXPECT_EQ(w->HitSlot(20, h - 40), -1);
}

TEST_F(MakeWindows, ReplayRecordsRebuildTheListsWholeRecordsOnly) {
  const makewnd::RepairEntry entry = RepairEntryBytes(4, 1201, 0xAA);
  std::vector<uint8_t> repairBlock = Block(RepairList({entry})->GetStateRecords());
  Manager().CloseWindowById(kWindowIdItemRepair);
  UIItemRepairWnd* repair = RepairList({});
  Restore(repair, repairBlock);
  ASSERT_EQ(repair->Entries().size(), 1u);
  EXPECT_EQ(repair->Entries()[0], entry);

  std::vector<uint8_t> weaponBlock =
      Block(ListOf<UIWeaponRefineWnd>(kWindowIdWeaponRefine, {{1301, 5}})->GetStateRecords());
  Manager().CloseWindowById(kWindowIdWeaponRefine);
  auto* weapons = ListOf<UIWeaponRefineWnd>(kWindowIdWeaponRefine, {});
  Restore(weapons, weaponBlock);
  EXPECT_EQ(weapons->ItemNumbers(), (std::vector<int32_t>{1301}));
  EXPECT_EQ(weapons->Indexes(), (std::vector<int32_t>{5}));

  // Blocks that open with another tag, and data records cut short, add nothing.
  UIStateRecords wrongBegin;
  AddStateRecord(wrongBegin, UIMakeTargetListWnd::kRecordBegin + 1);
  AddStateInt32(wrongBegin, UIMakeTargetListWnd::kRecordBegin + 2, 1001);
  UIStateRecords shortRecords;
  AddStateRecord(shortRecords, UIMakeTargetListWnd::kRecordBegin);
  const uint8_t half[2] = {0xE9, 0x03};
  AddStateRecord(shortRecords, UIMakeTargetListWnd::kRecordBegin + 2, half, sizeof half);
  AddStateInt32(shortRecords, UIMakeTargetListWnd::kRecordBegin + 2, 1002);
  AddStateRecord(shortRecords, UIMakeTargetListWnd::kRecordBegin + 1);
  AddStateInt32(shortRecords, UIMakeTargetListWnd::kRecordBegin + 2, 1003);  // after the end
  auto* make = ListOf<UIMakeTargetListWnd>(kWindowIdMakeTargetList, {});
  Restore(make, Block(wrongBegin));
  EXPECT_TRUE(make->ItemNumbers().empty());
  Restore(make, Block(shortRecords));
  EXPECT_EQ(make->ItemNumbers(), (std::vector<int32_t>{1002}));

  std::vector<uint8_t> processBlock = Block(Process(1201)->GetStateRecords());
  Manager().CloseWindowById(kWindowIdMakeTargetProcess);
  auto* process = Open<UIMakeTargetProcessWnd>(kWindowIdMakeTargetProcess);
  Restore(process, processBlock);
  EXPECT_EQ(process->Target(), 1201);
}

TEST_F(MakeWindows, TheResultKeepsItsItemAndCloses) {
  auto* w = Open<UIMakeTargetResultWnd>(kWindowIdMakeTargetResult);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetHeight(), 120);
  w->HandleMessage(nullptr, UIMakeTargetResultWnd::kMsgSetResult, 1201, 0, 0, 0);
  EXPECT_FALSE(w->Succeeded());
  w->HandleMessage(nullptr, UIMakeTargetResultWnd::kMsgSetResult, 1201, 1, 0, 0);
  EXPECT_EQ(w->ItemNumber(), 1201);
  EXPECT_TRUE(w->Succeeded());
  Command(w, kBtnOk);
  EXPECT_FALSE(IsOpen(kWindowIdMakeTargetResult));
}

}  // namespace
