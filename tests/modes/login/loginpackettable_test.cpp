// The login mode's packet table: every id the packet list marks "login" has exactly one handler
// (the start-up check finds nothing), and every registered handler, given a packet of exactly its
// minimum length, runs inside it; one byte shorter the dispatcher drops the packet before any
// handler runs, and the handler itself, handed that short packet, still reads nothing past it (the
// sanitizer run shows any overrun: each packet sits alone on the heap).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "login_mode_fixture.h"
#include "network/packethandlers.h"

namespace kestest {
namespace {

using LoginTable = PacketHandlerTable<CLoginMode>;

TEST(LoginPacketTable, EveryMarkedIdHasItsOneHandler) {
  const std::vector<std::string> faults = CLoginMode::CheckPacketHandlers();
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
  size_t marked = 0;
  for (size_t i = 0; i < kPacketIdRowCount; ++i) {
    if (kPacketIdRows[i].handledBy & kPacketHandledByLogin) ++marked;
  }
  EXPECT_EQ(marked, LoginTable::RegisteredIds().size());
}

// A packet of `length` bytes of `fill` behind the id; a variable packet carries its length.
std::vector<uint8_t> PacketOf(uint16_t id, size_t length, uint8_t fill) {
  std::vector<uint8_t> bytes(length, fill);
  if (length >= 2) StoreLE16(bytes.data(), id);
  bool variable = false;
  packetlist::ListedMinimum(id, &variable);
  if (variable && length >= 4) StoreLE16(bytes.data() + 2, static_cast<uint16_t>(length));
  return bytes;
}

struct ShortCase {
  uint16_t id;
  uint8_t fill;
};

class LoginHandlersAtTheirMinimum : public LoginModeTest, public testing::WithParamInterface<ShortCase> {};

TEST_P(LoginHandlersAtTheirMinimum, ReadNothingPastTheEnd) {
  const uint16_t id = GetParam().id;
  const size_t minimum = LoginTable::Minimum(id);
  ASSERT_GE(minimum, 2u);
  const std::vector<uint8_t> whole = PacketOf(id, minimum, GetParam().fill);
  EXPECT_EQ(LoginTable::Dispatch(*mode, whole.data(), whole.size()), PacketDispatch::kHandled);

  const size_t boxes = screens.boxes.size();
  const size_t requests = sent.size();
  const std::vector<uint8_t> shorter = PacketOf(id, minimum - 1, GetParam().fill);
  // A packet of the id alone has no id when a byte shorter.
  EXPECT_EQ(LoginTable::Dispatch(*mode, shorter.data(), shorter.size()),
            minimum > 2 ? PacketDispatch::kShort : PacketDispatch::kNoHandler);
  EXPECT_EQ(screens.boxes.size(), boxes);
  EXPECT_EQ(sent.size(), requests);
  // Past the dispatcher's check too, the view answers what does not fit with zeros.
  LoginTable::Find(id)(*mode, PacketView(shorter.data(), shorter.size()));
}

std::vector<ShortCase> AllCases() {
  std::vector<ShortCase> cases;
  for (uint16_t id : LoginTable::RegisteredIds()) {
    cases.push_back({id, 0x00});
    cases.push_back({id, 0xFF});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Registered, LoginHandlersAtTheirMinimum, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<ShortCase>& info) {
                           const PacketIdRow* row = packetlist::FindRow(info.param.id);
                           return std::string(row ? row->name : "unlisted") + (info.param.fill ? "_Ones" : "_Zeros");
                         });

}  // namespace
}  // namespace kestest
