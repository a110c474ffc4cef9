// The values the windows draw, each changed through its packet: the windows that show the value are
// marked for a redraw through the value's one path, whichever handler changed it.
#include "context/shownvalues.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "network/packetids.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;

// 0x00B0 (a status: HP, SP, levels, weight) and 0x00B1 (a value: experience, money).
Bytes Status(uint16_t id, int32_t value) {
  Bytes p = kestest::Fixed(kPacketStatusValue00B0);
  serverpackets::Put16(p, id);
  serverpackets::Put32(p, static_cast<uint32_t>(value));
  return p;
}
Bytes Value(uint16_t kind, int32_t value) {
  Bytes p = kestest::Fixed(kPacketStatusValue00B1);
  serverpackets::Put16(p, kind);
  serverpackets::Put32(p, static_cast<uint32_t>(value));
  return p;
}
// 0x00AF: some of a stack is gone.
Bytes Removed(uint16_t index, int16_t count) {
  Bytes p = kestest::Fixed(kPacketItemRemoved00AF);
  serverpackets::Put16(p, index);
  serverpackets::Put16(p, static_cast<uint16_t>(count));
  return p;
}

// A window behind an id whose drawn state the test starts afresh.
class ShownWindow : public UIWindow {
 public:
  void Drawn() { ClearDirtyMark(); }
};

class ShownValueRedraw : public kestest::ItemPacketTest {};

TEST_F(ShownValueRedraw, EachValueRedrawsTheWindowsThatShowIt) {
  std::map<int, ShownWindow*> windows;
  for (int id : {kWindowIdBasicInfo, kWindowIdItem, kWindowIdShortCut, kWindowIdQuikSlot}) {
    windows[id] = OpenAs<ShownWindow>(id);
  }
  constexpr int16_t kStackIndex = 4;
  HoldInInventory(kStackIndex, 501, 30);
  const std::vector<int> basic = {kWindowIdBasicInfo};
  const std::vector<int> items = {kWindowIdItem, kWindowIdShortCut, kWindowIdQuikSlot};
  struct Case {
    const char* value;
    Bytes packet;
    const std::vector<int>& redrawn;
  };
  const Case cases[] = {
      {"money", Value(20, 950), basic},        {"base experience", Value(1, 1234), basic},
      {"base needed", Value(22, 5000), basic}, {"job experience", Value(2, 56), basic},
      {"job needed", Value(23, 800), basic},   {"hp", Status(5, 300), basic},
      {"max hp", Status(6, 400), basic},       {"sp", Status(7, 50), basic},
      {"max sp", Status(8, 60), basic},        {"base level", Status(11, 2), basic},
      {"job level", Status(55, 12), basic},    {"weight", Status(24, 250), basic},
      {"max weight", Status(25, 8000), basic}, {"item count", Removed(kStackIndex, 1), items},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    for (auto& [id, w] : windows) w->Drawn();
    Feed(c.packet);
    for (int id : c.redrawn) EXPECT_TRUE(windows[id]->IsDirty()) << "window " << id;
  }
}

}  // namespace
