#pragma once
// The item packets' tests: the game packet pass with windows of the test's own behind window ids
// (given back when the test ends) and items put straight into the context's lists.
#include <cstdint>
#include <vector>

#include "context/clientcontext.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"

namespace kestest {

class ItemPacketTest : public GamePacketTest {
 protected:
  void TearDown() override {
    for (int id : m_openedIds) Windows().SetWindowOfId(id, nullptr);
    GamePacketTest::TearDown();
  }
  UIWindowMgr& Windows() const { return *InstanceUIWindowMgr(); }
  // A window of the test's class, open as the window of the id.
  template <class Window>
  Window* OpenAs(int id) {
    auto* window = new Window();
    Windows().AddWindow(window);
    Windows().SetWindowOfId(id, window);
    m_openedIds.push_back(id);
    return window;
  }
  static CItemRecord Item(int16_t index, int32_t number, int32_t count) {
    CItemRecord record;
    record.m_index = index;
    record.SetItemNumber(number);
    record.m_count = count;
    return record;
  }
  void HoldInInventory(int16_t index, int32_t number, int32_t count) {
    context->UpdateInventoryItem(Item(index, number, count), false);
  }
  void HoldInStorage(int16_t index, int32_t number, int32_t count) {
    context->AddStorageItem(Item(index, number, count), false);
  }

 private:
  std::vector<int> m_openedIds;
};

}  // namespace kestest
