// The server's cart list opens the cart choice with its buttons, a list without numbers opens
// nothing, and the taming answer stops the slot machine on the win or the loss picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/cartchoicewnds.h"

namespace {

std::vector<uint8_t> CartListPacket(int32_t value, const std::vector<uint8_t>& numbers) {
  const size_t length = 8 + numbers.size();
  std::vector<uint8_t> p = {0x7F, 0x09, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)};
  for (int shift = 0; shift < 32; shift += 8) p.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
  p.insert(p.end(), numbers.begin(), numbers.end());
  return p;
}

class CartAndTamingPackets : public kestest::GamePacketTest {
 protected:
  void TearDown() override {
    InstanceUIWindowMgr()->RemoveAllWindows();
    GamePacketTest::TearDown();
  }
  UIWindow* Window(int id) { return InstanceUIWindowMgr()->FindWindowById(id); }
};

TEST_F(CartAndTamingPackets, TheCartListSizesTheChoiceAndAnEmptyListOpensNothing) {
  struct Case {
    std::vector<uint8_t> numbers;
    int height;  // 0: no window
  };
  const Case cases[] = {{{}, 0}, {{1, 2, 3, 4, 5}, 98}, {{1, 2, 3, 4, 5, 6}, 196}};
  for (const Case& c : cases) {
    InstanceUIWindowMgr()->CloseWindowById(kWindowIdSelectCart);
    Feed(CartListPacket(9, c.numbers));
    auto* choice = dynamic_cast<UISelectCartWnd*>(Window(kWindowIdSelectCart));
    if (c.height == 0) {
      EXPECT_EQ(choice, nullptr);
      continue;
    }
    ASSERT_NE(choice, nullptr) << c.numbers.size();
    EXPECT_EQ(choice->GetHeight(), c.height);
    EXPECT_EQ(choice->PacketValue(), 9);
  }
}

TEST_F(CartAndTamingPackets, TheTamingAnswerStopsTheMachineOnItsPicture) {
  for (const auto& [result, picture] : {std::pair{1, 7}, std::pair{0, 3}}) {
    InstanceUIWindowMgr()->CloseWindowById(kWindowIdPetTamingDeceive);
    auto* machine =
        dynamic_cast<UIPetTamingDeceiveWnd*>(InstanceUIWindowMgr()->CreateWindowById(kWindowIdPetTamingDeceive));
    ASSERT_NE(machine, nullptr);
    Feed({0xA0, 0x01, static_cast<uint8_t>(result)});
    EXPECT_EQ(machine->m_stopPicture, picture) << result;
    EXPECT_EQ(machine->m_framesPerPicture, UIPetTamingDeceiveWnd::kAnsweredSpeed);
  }
}

}  // namespace
