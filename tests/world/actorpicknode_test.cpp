// The screen picking tree.
#include "world/actorpicknode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "world/mappropertymgr.h"

namespace {

PickEntry Entry(float left, float top, float right, float bottom, float keyA, float keyB, int32_t id) {
  PickEntry e;
  e.left = left;
  e.top = top;
  e.right = right;
  e.bottom = bottom;
  e.keyA = keyA;
  e.keyB = keyB;
  e.objectId = id;
  return e;
}

int32_t PickedId(const CActorPickNode& node, float x, float y) {
  const PickEntry* e = node.Pick(x, y);
  return e ? e->objectId : -1;
}

TEST(PickTree, EdgesAreOutsideAndOnlyAPositiveKeySumIsPicked) {
  CActorPickNode root;
  root.Build(0, 0, 0, 800, 600);
  EXPECT_FALSE(root.HasChildren());
  root.AddObject(Entry(100, 100, 200, 200, 0.5f, 0.5f, 1));
  root.AddObject(Entry(300, 100, 400, 200, 0.5f, -0.5f, 2));
  root.AddObject(Entry(500, 100, 600, 200, -1, 0.5f, 3));
  EXPECT_EQ(PickedId(root, 150, 150), 1);
  for (const auto& p : {std::array<float, 2>{100, 150}, {200, 150}, {150, 100}, {150, 200}}) {
    EXPECT_EQ(PickedId(root, p[0], p[1]), -1) << p[0] << "," << p[1];
  }
  EXPECT_EQ(PickedId(root, 350, 150), -1);
  EXPECT_EQ(PickedId(root, 550, 150), -1);
}

TEST(PickTree, TheGreatestKeySumWinsAndTheFirstAddedOnTies) {
  CActorPickNode root;
  root.Build(0, 0, 0, 800, 600);
  root.AddObject(Entry(100, 100, 200, 200, 1, 1, 1));
  root.AddObject(Entry(110, 110, 210, 210, 1, 1, 2));
  root.AddObject(Entry(120, 120, 220, 220, 2, 1, 3));
  EXPECT_EQ(PickedId(root, 130, 130), 3);
  EXPECT_EQ(PickedId(root, 115, 115), 1);
}

TEST(PickTree, EntriesGoToTheQuarterOfTheirCornerAndThePreferredQuarterWins) {
  CActorPickNode root;
  root.Build(1, 0, 0, 800, 600);
  ASSERT_TRUE(root.HasChildren());
  EXPECT_EQ(root.Child(1)->m_left, 401);
  EXPECT_EQ(root.Child(2)->m_top, 301);
  EXPECT_EQ(root.Child(3)->m_right, 400);
  // An entry starting in the top-left quarter reaches over the split.
  root.AddObject(Entry(390, 290, 500, 400, 1, 1, 1));
  root.AddObject(Entry(410, 310, 500, 400, 0.5f, 0.5f, 2));
  EXPECT_EQ(root.Child(0)->EntryCount(), 1u);
  EXPECT_EQ(root.Child(2)->EntryCount(), 1u);
  // At (450, 350) the bottom-right quarter is preferred: its weaker entry wins.
  EXPECT_EQ(PickedId(root, 450, 350), 2);
  // Where the preferred quarter has nothing, the others are tried in order.
  EXPECT_EQ(PickedId(root, 395, 295), 1);
  // After the first clear there are no quarters: everything goes to the root.
  root.Clear();
  EXPECT_FALSE(root.HasChildren());
  root.AddObject(Entry(410, 310, 500, 400, 0.5f, 0.5f, 2));
  EXPECT_EQ(root.EntryCount(), 1u);
  EXPECT_EQ(PickedId(root, 450, 350), 2);
}

// An entry made in place is blank even where the list reuses a cleared entry's room, and lies where
// AddObject would have filed it.
TEST(PickTree, ANewEntryIsBlankAndInTheQuarterOfItsCorner) {
  CActorPickNode root;
  root.Build(0, 0, 0, 800, 600);
  root.AddObject(Entry(1, 2, 3, 4, 5, 6, 7));
  root.Clear();
  const PickEntry blank;
  const PickEntry& reused = root.NewEntry(1, 2);
  EXPECT_EQ(std::memcmp(&reused, &blank, sizeof blank), 0);
  root.Build(1, 0, 0, 800, 600);
  PickEntry& made = root.NewEntry(410, 310);
  made = Entry(410, 310, 500, 400, 0.5f, 0.5f, 9);
  EXPECT_EQ(root.Child(2)->EntryCount(), 1u);
  EXPECT_EQ(PickedId(root, 450, 350), 9);
}

// An entry handed back from the tree itself (as Pick gives it) is copied whole, though its list
// grows under it.
TEST(PickTree, AnEntryOfTheTreesOwnListIsAddedWhole) {
  CActorPickNode root;
  root.Build(0, 0, 0, 800, 600);
  root.AddObject(Entry(100, 100, 200, 200, 1, 1, 5));
  for (int i = 0; i < 40; ++i) root.AddObject(*root.Pick(150, 150));
  EXPECT_EQ(root.EntryCount(), 41u);
  EXPECT_EQ(PickedId(root, 150, 150), 5);
  EXPECT_EQ(PickedId(root, 199, 199), 5);
  EXPECT_EQ(PickedId(root, 201, 150), -1);
}

// Frame after frame the list keeps its room: a frame of more entries than any before grows it, one
// of fewer writes over the start of it, and only the frame's own entries are ever picked.
TEST(PickTree, EachFrameFindsItsOwnEntriesWhateverTheRoomBefore) {
  CActorPickNode root;
  root.Build(0, 0, 0, 800, 600);
  // Entry i of a frame covers x from 20i to 20i + 10; its id tells the frame too.
  for (const int entries : {3, 5, 2, 6, 6, 1}) {
    root.Clear();
    for (int i = 0; i < entries; ++i) {
      const float left = 20.0f * static_cast<float>(i);
      root.AddObject(Entry(left, 0, left + 10, 10, 1, 1, 100 * entries + i));
    }
    EXPECT_EQ(root.EntryCount(), static_cast<size_t>(entries));
    for (int i = 0; i < 8; ++i) {
      const int32_t expected = i < entries ? 100 * entries + i : -1;
      EXPECT_EQ(PickedId(root, 20.0f * static_cast<float>(i) + 5, 5), expected) << entries << " entries, " << i;
    }
  }
}

TEST(MapProperties, ASecondInstanceIsRefusedAndTheFirstKeepsItsValues) {
  CMapPropertyMgr::DestroyInstance();
  ASSERT_TRUE(CMapPropertyMgr::CreateInstance());
  CMapPropertyMgr* first = InstanceCMapPropertyMgr();
  first->SetProperty(3, 40, 1);
  first->SetProperty(3, 40, 0);
  EXPECT_FALSE(CMapPropertyMgr::CreateInstance());
  EXPECT_EQ(InstanceCMapPropertyMgr(), first);
  const int32_t* value = first->GetProperty(3, 40);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(*value, 0);
  EXPECT_EQ(first->GetProperty(3, 41), nullptr);
  EXPECT_EQ(first->GetProperty(4, 40), nullptr);
}

}  // namespace
