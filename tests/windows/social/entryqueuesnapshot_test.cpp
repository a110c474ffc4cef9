// The entry queue in a replay snapshot: the manager's current entry, state and names and the two
// windows' values go into chunk 12 and come back on playback, each only where it exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/snapshotchunk.h"
#include "context/snapshotchunks.h"
#include "core/lebytes.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "ui/uiwindowmgr.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/uientryqueuestandbywnd.h"
#include "windows/social/uientryqueuewnd.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Record(uint16_t tag, const Bytes& data) {
  Bytes out;
  LEWriter w(out);
  w.U16(tag);
  w.U32(static_cast<uint32_t>(data.size()));
  w.Bytes(data.data(), data.size());
  return out;
}

Bytes Int32(int32_t value) {
  Bytes out;
  LEWriter(out).I32(value);
  return out;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Chunk12(std::initializer_list<Bytes> records) {
  Bytes out = Record(6500, {});
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  const Bytes end = Record(6501, {});
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

// The tags of a chunk's records after its opening one, in order.
std::vector<uint16_t> Tags(const Bytes& chunk) {
  std::vector<uint16_t> tags;
  WalkSnapshotChunk(chunk, 6500, 0, [&tags](uint16_t tag, std::span<const uint8_t>) { tags.push_back(tag); });
  return tags;
}

EntryQueueRecord Entry(int32_t id, const char* name) {
  EntryQueueRecord record;
  record.id = id;
  record.name = name;
  record.displayName = name;
  return record;
}

class EntryQueueSnapshot : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    if (!InstanceCEntryQueueMgr()) {
      ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
      madeQueue = true;
    }
    queue = InstanceCEntryQueueMgr();
    for (int32_t id : {3, 5, 8}) queue->Add(Entry(id, id == 5 ? "Tierra" : "Flavius"));
  }
  void TearDown() override {
    InstanceUIWindowMgr()->RemoveAllWindows();
    if (madeQueue) CEntryQueueMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  template <class Window>
  Window* Open() {
    return dynamic_cast<Window*>(InstanceUIWindowMgr()->CreateWindowById(Window::kWindowId));
  }

  kestest::ScopedClientContext context;
  CEntryQueueMgr* queue = nullptr;
  bool madeQueue = false;
};

TEST_F(EntryQueueSnapshot, ARecordedQueueComesBackWithBothWindows) {
  queue->SetInQueue(true);
  queue->SetQueueName("Tierra Gorge");
  queue->SetSecondName("Blue");
  auto* entries = Open<UIEntryQueueWnd>();
  auto* standBy = Open<UIEntryQueueStandByWnd>();
  ASSERT_NE(entries, nullptr);
  ASSERT_NE(standBy, nullptr);
  // Opening the list made its first entry current.
  ASSERT_TRUE(queue->SelectEntryById(5));
  entries->HandleMessage(nullptr, UIEntryQueueWnd::kMsgRowPicked, 0, 2, 0, 0);
  standBy->SetStatus("Tierra Gorge", 20, 7);
  const Bytes chunk = BuildSnapshot12(*context);
  // The stand-by window's numbers come before its text.
  EXPECT_EQ(Tags(chunk), (std::vector<uint16_t>{6511, 6512, 6513, 6514, 6515, 6517, 6518, 6516}));

  queue->ClearCurrentEntry();
  queue->SetInQueue(false);
  queue->SetQueueName("");
  queue->SetSecondName("");
  entries->HandleMessage(nullptr, UIEntryQueueWnd::kMsgRowPicked, 0, 0, 0, 0);
  standBy->SetStatus("", 0, 0);
  EXPECT_EQ(ApplySnapshot12(*context, chunk), static_cast<int32_t>(chunk.size()));

  ASSERT_NE(queue->GetCurrentEntry(), nullptr);
  EXPECT_EQ(queue->GetCurrentEntry()->id, 5);
  EXPECT_TRUE(queue->IsInQueue());
  EXPECT_EQ(queue->GetQueueName(), "Tierra Gorge");
  EXPECT_EQ(queue->GetSecondName(), "Blue");
  EXPECT_EQ(entries->GetPickedRow(), 2);
  EXPECT_EQ(standBy->GetQueueName(), "Tierra Gorge");
  EXPECT_EQ(standBy->GetRequiredPlayers(), 20);
  EXPECT_EQ(standBy->GetWaitingNumber(), 7);
  EXPECT_EQ(BuildSnapshot12(*context), chunk);
}

TEST_F(EntryQueueSnapshot, WhatIsNotThereIsNotWrittenAndNotApplied) {
  // No current entry, no names, both windows closed: the state alone.
  EXPECT_EQ(Tags(BuildSnapshot12(*context)), (std::vector<uint16_t>{6512}));
  ASSERT_TRUE(queue->SelectEntryById(8));
  // An id of no entry leaves the current one; the windows' records reach no window.
  ApplySnapshot12(*context, Chunk12({Record(6511, Int32(4)), Record(6515, Int32(9)), Record(6517, Int32(1)),
                                     Record(6516, Text("x"))}));
  EXPECT_EQ(queue->GetCurrentEntry()->id, 8);
  auto* entries = Open<UIEntryQueueWnd>();
  auto* standBy = Open<UIEntryQueueStandByWnd>();
  ASSERT_NE(entries, nullptr);
  ASSERT_NE(standBy, nullptr);
  EXPECT_EQ(entries->GetPickedRow(), 0);
  EXPECT_EQ(standBy->GetQueueName(), "");
  // A text without its numbers comes with 0 for them.
  standBy->SetStatus("old", 4, 4);
  ApplySnapshot12(*context, Chunk12({Record(6516, Text("Flavius"))}));
  EXPECT_EQ(standBy->GetQueueName(), "Flavius");
  EXPECT_EQ(standBy->GetRequiredPlayers(), 0);
  EXPECT_EQ(standBy->GetWaitingNumber(), 0);
}

TEST_F(EntryQueueSnapshot, LongTextsStopAtTheirFieldsAndAShortStateByteIsOneByte) {
  auto* standBy = Open<UIEntryQueueStandByWnd>();
  ASSERT_NE(standBy, nullptr);
  const std::string longName(60, 'n');
  const Bytes withNul = {'a', 'b', 0, 'c'};
  ApplySnapshot12(*context, Chunk12({Record(6512, Bytes{1, 0, 0, 0}), Record(6513, Text(longName)),
                                     Record(6514, withNul), Record(6516, Text(std::string(150, 't')))}));
  EXPECT_TRUE(queue->IsInQueue());
  EXPECT_EQ(queue->GetQueueName(), std::string(CEntryQueueMgr::kNameBytes, 'n'));
  EXPECT_EQ(queue->GetSecondName(), "ab");
  EXPECT_EQ(standBy->GetQueueName(), std::string(99, 't'));
  ApplySnapshot12(*context, Chunk12({Record(6512, Bytes{})}));  // an empty record changes nothing
  EXPECT_TRUE(queue->IsInQueue());
}

}  // namespace
