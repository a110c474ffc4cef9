#pragma once
// The item packets' tests: the game packet pass with windows of the test's own behind window ids
// (given back when the test ends) and items put straight into the context's lists.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace kestest {

// A packet that is only its id, for the fields a test appends.
inline serverpackets::Bytes Fixed(uint16_t id) {
  serverpackets::Bytes p;
  serverpackets::Put16(p, id);
  return p;
}

// A window that notes the messages it is sent.
class MessageNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t, intptr_t, intptr_t, intptr_t) override {
    messages.push_back(message);
    return 0;
  }
  int Count(int message) const {
    int n = 0;
    for (int m : messages) n += m == message ? 1 : 0;
    return n;
  }
  std::vector<int> messages;
};

// A window (the chat window, a list window) that notes the chat lines it is given with their
// colours, and how often it is told to rebuild from the context.
class LineNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgAddChatLine && a1) lines.emplace_back(reinterpret_cast<const char*>(a1), a2);
    if (message == kWndMsgRefreshData) ++refreshes;
    return 0;
  }
  std::vector<std::pair<std::string, uint32_t>> lines;
  int refreshes = 0;
};

// A chat window that notes the lines it is given, of both kinds, with their colours.
class ChatNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if ((message == kWndMsgAddChatLine || message == kWndMsgAddChatLine2) && a1) {
      lines.emplace_back(reinterpret_cast<const char*>(a1));
      colours.push_back(static_cast<uint32_t>(a2));
    }
    return 0;
  }
  std::vector<std::string> lines;
  std::vector<uint32_t> colours;
};

class ItemPacketTest : public GamePacketTest {
 protected:
  void TearDown() override {
    for (int id : m_openedIds) Windows().SetWindowOfId(id, nullptr);
    for (int id : m_textIds) SetMsgStringForTest(id, nullptr);
    GamePacketTest::TearDown();
  }
  // The message table's texts the test reads its lines by, until it ends.
  void UseTexts(std::span<const std::pair<int, const char*>> texts) {
    for (const auto& [id, text] : texts) {
      SetMsgStringForTest(id, text);
      m_textIds.push_back(id);
    }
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
  std::vector<int> m_textIds;
};

}  // namespace kestest
