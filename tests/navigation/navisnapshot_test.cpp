// The navigation's chunk of a recording, written at the start of a recording and read back at the
// start of its playback, and its result list as a recording's event carries it: from bytes of
// anyone.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <span>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/taggedrecord.h"
#include "navigation/navimgr.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Record(uint16_t tag, const Bytes& payload = {}) {
  Bytes out;
  MakeTaggedRecord(out, tag, payload.data(), static_cast<uint32_t>(payload.size()));
  return out;
}

Bytes IntPayload(int32_t value) {
  Bytes bytes(4);
  StoreLE32(bytes.data(), static_cast<uint32_t>(value));
  return bytes;
}

Bytes MapTarget(int32_t kind, const std::string& name) {
  Bytes bytes = IntPayload(kind);
  bytes.insert(bytes.end(), name.begin(), name.end());
  return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

class NaviSnapshotTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ASSERT_TRUE(bridge.Open());
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
    ASSERT_EQ(luaL_dostring(bridge.GetState(), R"(
Maps = { { "izlude", "Izlude", 1, 200, 210 }, { "prontera", "Prontera", 0, 300, 310 } }
function queryNavi_MapInfo(i)
  local m = Maps[i]
  if m == nil then return nil, nil, 0, 0, 0 end
  return m[1], m[2], m[3], m[4], m[5]
end
)"),
              0);
    ASSERT_TRUE(Navi().LoadTables(&bridge));
  }
  void TearDown() override {
    CNaviMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  CNaviMgr& Navi() { return *InstanceCNaviMgr(); }
  bool NavigationWindowOpen() { return Manager().FindWindowById(kWindowIdNavigationV4) != nullptr; }

  CLuaBridge bridge;
};

TEST_F(NaviSnapshotTest, ARouteReadsBackAsItWasWritten) {
  NaviRouteState& route = Navi().GetRouteState();
  route.options[0] = 1;
  route.options[2] = 1;
  route.warpSelector = 7;
  route.simpleMode = 1;
  route.page = 3;
  route.kindFilter = 2;
  route.previewKind = 5;
  route.showPath = 1;
  route.totalDistance = 1234;
  route.routeActive = 1;
  route.legIndex = 2;
  route.guidanceState = 2;
  route.searchText = "kafra";
  route.targets = {{0, Navi().FindMap("izlude"), -1, -1, ""}, {1, Navi().FindMap("prontera"), -1, -1, ""}};
  route.activeTarget = {1, Navi().FindMap("prontera"), -1, -1, ""};
  route.requestTarget = {0, Navi().FindMap("izlude"), -1, -1, ""};
  NaviRouteState written = route;
  const Bytes chunk = Navi().BuildSnapshot();

  Navi().ResetRoute(true);
  EXPECT_EQ(Navi().RestoreSnapshot(chunk), static_cast<int32_t>(chunk.size()));
  // The guidance starts again where the playback stands: without a game mode it has no route to
  // follow and shows no path.
  written.showPath = 0;
  written.routeActive = 0;
  EXPECT_EQ(Navi().GetRouteState(), written);
  EXPECT_TRUE(NavigationWindowOpen()) << "a route being guided shows its window";
}

TEST_F(NaviSnapshotTest, AChunkWithoutNavigationHoldsOnlyTheFixedRecords) {
  const Bytes chunk = Navi().BuildSnapshot();
  std::vector<uint16_t> tags;
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  while (NextTaggedRecord(chunk, offset, tag, payload)) tags.push_back(tag);
  EXPECT_EQ(tags, (std::vector<uint16_t>{8000, 8002, 8003, 8004, 8005, 8009, 8010, 8011, 8013, 8014, 8016, 8017, 8018,
                                         8019, 8020, 8023, 8012, 8001}));
  EXPECT_EQ(offset, chunk.size());
}

struct WindowCase {
  int32_t guidance;
  uint8_t docked;
  bool shown;
};

TEST_F(NaviSnapshotTest, TheWindowShowsAPreviewOrAnUndockedGuidance) {
  for (const WindowCase& c : {WindowCase{0, 0, false}, WindowCase{1, 0, true}, WindowCase{1, 1, true},
                              WindowCase{2, 0, true}, WindowCase{2, 1, false}, WindowCase{3, 0, false}}) {
    Manager().CloseWindowById(kWindowIdNavigationV4);
    const Bytes chunk =
        Join({Record(8000), Record(8023, {c.docked}), Record(8012, IntPayload(c.guidance)), Record(8001)});
    Navi().RestoreSnapshot(chunk);
    EXPECT_EQ(NavigationWindowOpen(), c.shown) << c.guidance << " docked " << int{c.docked};
  }
}

// A recording cut inside the chunk: what was read is shown as a whole chunk's would be (a preview
// prepared), so the state it leaves writes a chunk that reads back to the same state.
TEST_F(NaviSnapshotTest, AChunkCutBeforeItsEndIsShownAsFarAsItWasRead) {
  const Bytes cut = Join({Record(8000), Record(8007, MapTarget(0, "izlude")), Record(8012, IntPayload(1))});
  EXPECT_EQ(Navi().RestoreSnapshot(cut), static_cast<int32_t>(cut.size()));
  const NaviRouteState left = Navi().GetRouteState();
  EXPECT_EQ(left.guidanceState, NaviRouteState::kPreview);
  EXPECT_NE(left.previewKind, 0) << "the preview was prepared";
  EXPECT_TRUE(NavigationWindowOpen());
  const Bytes again = Navi().BuildSnapshot();
  EXPECT_EQ(Navi().RestoreSnapshot(again), static_cast<int32_t>(again.size()));
  EXPECT_EQ(Navi().GetRouteState(), left);
}

TEST_F(NaviSnapshotTest, BytesOfAnyoneRestoreWhatTheyCanAndNoMore) {
  // The opening record missing: nothing is read, the route stays reset and the window closed.
  Navi().GetRouteState().page = 9;
  Manager().CreateWindowById(kWindowIdNavigationV4);
  EXPECT_EQ(Navi().RestoreSnapshot(Join({Record(8013, IntPayload(4)), Record(8001)})), -1);
  EXPECT_EQ(Navi().GetRouteState(), NaviRouteState());
  EXPECT_FALSE(NavigationWindowOpen());
  EXPECT_EQ(Navi().RestoreSnapshot({}), -1);

  // Short value records, unknown maps, NPC targets and unknown tags are left; a record running
  // past the chunk ends the reading where it starts.
  const Bytes head = Join({Record(8000), Record(8013, {1, 2}), Record(8014, IntPayload(6)), Record(8002, {}),
                           Record(8006, MapTarget(0, "nowhere")), Record(8006, MapTarget(2, "izlude")),
                           Record(8006, MapTarget(0, std::string("izlude\0x", 8))), Record(8099, {1, 2, 3}),
                           Record(8015, {'a', 0, 'b'})});
  Bytes chunk = head;
  Bytes cut = Record(8005, IntPayload(5));
  StoreLE32(cut.data() + 2, 1000);
  chunk.insert(chunk.end(), cut.begin(), cut.end());
  EXPECT_EQ(Navi().RestoreSnapshot(chunk), static_cast<int32_t>(head.size()));
  const NaviRouteState& route = Navi().GetRouteState();
  EXPECT_EQ(route.page, 0);
  EXPECT_EQ(route.kindFilter, 6);
  EXPECT_EQ(route.warpSelector, 0);
  EXPECT_EQ(route.searchText, "a");
  EXPECT_EQ(route.targets, (std::vector<CNaviTargetRecord>{{0, Navi().FindMap("izlude"), -1, -1, ""}}));
}

Bytes ListEntry(int32_t kind, const std::string& name, int32_t x, int32_t y, const std::string& text) {
  Bytes bytes = IntPayload(kind);
  Bytes field(name.begin(), name.end());
  field.resize(20, 0);
  return Join({bytes, field, IntPayload(x), IntPayload(y), IntPayload(static_cast<int32_t>(text.size())),
               Bytes(text.begin(), text.end())});
}

TEST_F(NaviSnapshotTest, TheResultListReadsBackAsItWasWritten) {
  EXPECT_TRUE(Navi().SerializeTargets().empty());
  NaviRouteState& route = Navi().GetRouteState();
  route.targets = {{0, Navi().FindMap("izlude"), 120, 95, " west gate"},
                   {2, {}, -1, -1, "an NPC of no table"},
                   {1, Navi().FindMap("prontera"), -1, -1, ""}};
  const Bytes bytes = Navi().SerializeTargets();
  EXPECT_EQ(bytes,
            Join({IntPayload(2), ListEntry(0, "izlude", 120, 95, " west gate"), ListEntry(1, "prontera", -1, -1, "")}));
  route.targets.clear();
  ASSERT_TRUE(Navi().RestoreTargets(bytes));
  EXPECT_EQ(route.targets, (std::vector<CNaviTargetRecord>{{0, Navi().FindMap("izlude"), 120, 95, " west gate"},
                                                           {1, Navi().FindMap("prontera"), -1, -1, ""}}));
}

TEST_F(NaviSnapshotTest, AResultListFromAnyoneIsTakenWholeOrNotAtAll) {
  const std::vector<CNaviTargetRecord> kept = {{1, Navi().FindMap("prontera"), -1, -1, "kept"}};
  Navi().GetRouteState().targets = kept;
  const Bytes good = ListEntry(0, "izlude", 1, 2, "ab");
  Bytes overlong = good;
  StoreLE32(overlong.data() + 32, 3);
  const Bytes refused[] = {
      {},
      {2, 0, 0},
      Join({IntPayload(2), good}),            // fewer entries than counted
      Join({IntPayload(1), overlong}),        // a text running past the bytes
      Join({IntPayload(1), good, Bytes{0}}),  // bytes behind the last entry
      Join({IntPayload(-1), good}),           // a count no bytes could hold
  };
  for (const Bytes& bytes : refused) {
    EXPECT_FALSE(Navi().RestoreTargets(bytes)) << bytes.size() << " bytes";
    EXPECT_EQ(Navi().GetRouteState().targets, kept);
  }
  // Entries of unknown maps and of kinds that name no map are left out of a list taken whole.
  const Bytes mixed = Join({IntPayload(4), ListEntry(0, "nowhere", 1, 1, ""), ListEntry(2, "izlude", 5, 5, "npc"),
                            ListEntry(0, "izlude", 7, 8, ""), ListEntry(1, std::string(20, 'p'), 0, 0, "")});
  ASSERT_TRUE(Navi().RestoreTargets(mixed));
  EXPECT_EQ(Navi().GetRouteState().targets, (std::vector<CNaviTargetRecord>{{0, Navi().FindMap("izlude"), 7, 8, ""}}));
}

}  // namespace
