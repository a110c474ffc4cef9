// The route legs, the NPC and monster targets and the path's ends in the navigation's chunk of a
// recording: written with the names of their maps, found again in the playback's tables, and read
// from bytes of anyone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "data/msgstringtable.h"
#include "navigation/navi_world_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kestest::NaviWorldTest;

constexpr int kNaviLineMsg = 2315;

Bytes SnapRecord(uint16_t tag, const Bytes& payload = {}) {
  Bytes out;
  MakeTaggedRecord(out, tag, payload.data(), static_cast<uint32_t>(payload.size()));
  return out;
}

Bytes SnapInt(int32_t value) {
  Bytes bytes(4);
  StoreLE32(bytes.data(), static_cast<uint32_t>(value));
  return bytes;
}

Bytes SnapJoin(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

struct SnapRecordOf {
  uint16_t tag;
  Bytes payload;
};

std::vector<SnapRecordOf> SnapRecords(const Bytes& chunk) {
  std::vector<SnapRecordOf> records;
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  while (NextTaggedRecord(chunk, offset, tag, payload)) records.push_back({tag, Bytes(payload.begin(), payload.end())});
  return records;
}

class NaviSnapshotRoute : public NaviWorldTest {
 protected:
  void SetUp() override {
    NaviWorldTest::SetUp();
    field = AddMap("field");
    mid = AddMap("mid");
    town = AddMap("town");
  }
  CNavi_Object* AddMob(CNaviMapInfo* map, const char* name, int32_t type = navitype::kMonster) {
    auto mob = std::make_unique<CNavi_Object>(type, 1002, name, "", 12, 0x30201, map);
    CNavi_Object* kept = mob.get();
    map->AddMob(std::move(mob));
    return kept;
  }
  std::vector<CNavi_Link*> Legs() const {
    std::vector<CNavi_Link*> legs;
    for (int32_t i = 0; i < InstanceCNaviMgr()->GetRouteLegCount(); ++i)
      legs.push_back(InstanceCNaviMgr()->GetRouteLeg(i));
    return legs;
  }
  static Bytes LinkBytes(const CNavi_Link& link) {
    Bytes bytes;
    CNaviMgr::WriteLinkRecord(bytes, link);
    return bytes;
  }
  static Bytes ObjectBytes(const CNavi_Object& object) {
    Bytes bytes;
    CNaviMgr::WriteObjectRecord(bytes, object);
    return bytes;
  }
  CNaviMapInfo* field = nullptr;
  CNaviMapInfo* mid = nullptr;
  CNaviMapInfo* town = nullptr;
};

TEST_F(NaviSnapshotRoute, ALinkRecordHoldsItsFieldsAndTheNamesOfBothMaps) {
  const CNavi_Link* link = AddLink(field, 15, 10, mid, 5, 6, 201, "gate");
  const Bytes expected = SnapJoin({SnapInt(201),
                                   SnapInt(0),
                                   SnapInt(15),
                                   SnapInt(10),
                                   {4, 0, 'g', 'a', 't', 'e'},
                                   {0, 0},
                                   {5, 0, 'f', 'i', 'e', 'l', 'd'},
                                   SnapInt(5),
                                   SnapInt(6),
                                   {3, 0, 'm', 'i', 'd'}});
  EXPECT_EQ(LinkBytes(*link), expected);
  EXPECT_EQ(expected.size(), 32u + 4 + 0 + 5 + 3);
}

// A route through a scroll and two links, its three targets and a route leg as active target: what
// the tables can name again comes back, the scroll leg and the leg target do not.
TEST_F(NaviSnapshotRoute, ARouteComesBackWithoutItsScrollLeg) {
  auto owned = std::make_unique<CNavi_Link>(navitype::kScroll, 0, "fly", "", 0, 0, nullptr, mid, 3, 3);
  CNavi_Link* scroll = owned.get();
  Navi().AddScrollLink(std::move(owned));
  AddLink(field, 15, 10, mid, 5, 5);  // a start the search needs, leading nowhere near
  CNavi_Link* first = AddLink(mid, 8, 5, town, 6, 6);
  CNavi_Object* npc = AddNpc(town, "Maren", 30, 30);
  CNaviMapInfo* castle = AddMap("castle");
  CNavi_Link* second = AddLink(town, 9, 9, castle, 40, 40);
  scroll->AddExit({first, 3});
  first->AddExit({second, 4});
  NaviRouteState& route = Navi().GetRouteState();
  route.options[1] = 1;
  CNavi_Object* lord = AddNpc(castle, "Lord", 41, 42);
  lord->AddPass({second, 2});
  route.requestTarget = {navikind::kNpc, static_cast<const CNavi_Object*>(lord), -1, -1, ""};
  ASSERT_EQ(Navi().FindRoute(-1, -1), 4) << "the scroll is the way";
  ASSERT_EQ(Legs(), (std::vector<CNavi_Link*>{scroll, first, second}));
  ASSERT_EQ(route.activeTarget.kind, navikind::kRouteLeg);
  route.options[0] = 1;
  route.options[1] = 0;
  route.options[2] = 1;
  route.page = 1;
  route.kindFilter = 2;
  const CNavi_Object* mob = AddMob(mid, "Poring");
  route.targets = {{navikind::kMapCell, static_cast<const CNaviMapInfo*>(town), -1, -1, ""},
                   {navikind::kNpc, npc, -1, -1, ""},
                   {navikind::kMonster, mob, -1, -1, ""}};
  route.guidanceState = NaviRouteState::kPreview;

  const Bytes chunk = Navi().BuildSnapshot();
  std::vector<Bytes> legRecords;
  for (const SnapRecordOf& record : SnapRecords(chunk)) {
    if (record.tag == 8022) legRecords.push_back(record.payload);
    if (record.tag == 8007) {
      EXPECT_EQ(record.payload, SnapInt(navikind::kRouteLeg)) << "a leg target is its kind";
    }
  }
  EXPECT_EQ(legRecords, (std::vector<Bytes>{LinkBytes(*scroll), LinkBytes(*first), LinkBytes(*second)}));

  EXPECT_EQ(Navi().RestoreSnapshot(chunk), static_cast<int32_t>(chunk.size()));
  EXPECT_EQ(Legs(), (std::vector<CNavi_Link*>{first, second}));
  EXPECT_EQ(route.options[0], 1);
  EXPECT_EQ(route.options[1], 0);
  EXPECT_EQ(route.options[2], 1);
  EXPECT_EQ(route.page, 1);
  EXPECT_EQ(route.kindFilter, 2);
  EXPECT_EQ(route.activeTarget, (CNaviTargetRecord{navikind::kRouteLeg, {}, -1, -1, ""}));
  EXPECT_EQ(route.targets,
            (std::vector<CNaviTargetRecord>{{navikind::kMapCell, static_cast<const CNaviMapInfo*>(town), -1, -1, ""},
                                            {navikind::kNpc, static_cast<const CNavi_Object*>(npc), -1, -1, ""},
                                            {navikind::kMonster, mob, -1, -1, ""}}));
  EXPECT_EQ(route.requestTarget,
            (CNaviTargetRecord{navikind::kNpc, static_cast<const CNavi_Object*>(lord), -1, -1, ""}));
  EXPECT_EQ(Navi().GetDestinationMap(), castle) << "the path's ends give the request its destination again";
  EXPECT_EQ(Navi().GetDestinationX(), 41);
}

struct LinkCase {
  const char* what;
  int32_t type;
  const char* mapName;
  const char* destName;
  int32_t destX;
  int32_t change;  // bytes cut (negative) or added at the end
  bool found;
};

Bytes SnapName(const std::string& name) {
  Bytes bytes(2 + name.size());
  StoreLE16(bytes.data(), static_cast<uint16_t>(name.size()));
  std::copy(name.begin(), name.end(), bytes.begin() + 2);
  return bytes;
}

Bytes RawLink(int32_t type, const std::string& map, const std::string& dest, int32_t destX) {
  return SnapJoin({SnapInt(type), SnapInt(0), SnapInt(15), SnapInt(10), SnapName("gate"), SnapName(""), SnapName(map),
                   SnapInt(destX), SnapInt(6), SnapName(dest)});
}

TEST_F(NaviSnapshotRoute, ALinkIsFoundByItsTypeMapsAndCellsOnly) {
  const CNavi_Link* link = AddLink(field, 15, 10, mid, 5, 6, 201, "gate");
  ASSERT_EQ(RawLink(201, "field", "mid", 5), LinkBytes(*link));
  const LinkCase cases[] = {
      {"as written", 201, "field", "mid", 5, 0, true},
      {"lowest link type", 199, "field", "mid", 5, 0, true},
      {"highest link type", 299, "field", "mid", 5, 0, true},
      {"an NPC type", 198, "field", "mid", 5, 0, false},
      {"a scroll", navitype::kScroll, "field", "mid", 5, 0, false},
      {"a map the tables lack", 201, "nowhere", "mid", 5, 0, false},
      {"a destination the tables lack", 201, "field", "nowhere", 5, 0, false},
      {"another destination map", 201, "field", "town", 5, 0, false},
      {"another destination cell", 201, "field", "mid", 4, 0, false},
      {"truncated", 201, "field", "mid", 5, -1, false},
      {"over-long", 201, "field", "mid", 5, 1, false},
  };
  for (const LinkCase& c : cases) {
    Bytes bytes = RawLink(c.type, c.mapName, c.destName, c.destX);
    if (c.change < 0) bytes.pop_back();
    if (c.change > 0) bytes.push_back(0);
    EXPECT_EQ(Navi().RestoreLink(bytes), c.found ? link : nullptr) << c.what;
  }
}

TEST_F(NaviSnapshotRoute, ANameLengthPastTheRecordIsRefusedBeforeItIsTaken) {
  const CNavi_Link* link = AddLink(field, 15, 10, mid, 5, 6, 201, "gate");
  Bytes bytes = LinkBytes(*link);
  StoreLE16(bytes.data() + 16, 0xFFFF);
  EXPECT_EQ(Navi().RestoreLink(bytes), nullptr);
  const CNavi_Object* npc = AddNpc(town, "Maren", 30, 30);
  Bytes object = ObjectBytes(*npc);
  StoreLE16(object.data() + 18 + npc->GetName().size(), 0xFFFF);
  EXPECT_EQ(Navi().RestoreObject(object), nullptr);
  EXPECT_EQ(Navi().RestoreLink({}), nullptr);
  EXPECT_EQ(Navi().RestoreObject({}), nullptr);
}

struct ObjectCase {
  const char* what;
  int32_t type;
  const char* name;
  int32_t x;
  const char* expected;  // "npc", "second npc", "mob" or null
};

TEST_F(NaviSnapshotRoute, AnNpcStandsAtItsCellWithItsNameAMonsterIsTheFirstOfItsName) {
  const CNavi_Object* npc = AddNpc(town, "Maren", 30, 30);
  const CNavi_Object* beside = AddNpc(town, "Kafra", 30, 30);
  const CNavi_Object* mob = AddMob(town, "Poring");
  AddMob(town, "Poring", navitype::kBossMonster);
  const ObjectCase cases[] = {
      {"an NPC at its cell", 100, "Maren", 30, "npc"},
      {"the second NPC of the cell", 104, "Kafra", 30, "second npc"},
      {"another cell", 100, "Maren", 31, nullptr},
      {"another name", 101, "Marek", 30, nullptr},
      {"an NPC type past 104 is searched as a monster", 105, "Poring", 0, "mob"},
      {"a monster", 300, "Poring", 0, "mob"},
      {"the last monster type", 398, "Poring", 0, "mob"},
      {"a monster of no such name", 300, "Lunatic", 0, nullptr},
      {"below the NPC types", 99, "Maren", 30, nullptr},
      {"a link type", 200, "Maren", 30, nullptr},
      {"past the monster types", 399, "Poring", 0, nullptr},
  };
  for (const ObjectCase& c : cases) {
    const CNavi_Object copy(c.type, 0, c.name, "", c.x, 30, town);
    const CNavi_Object* found = Navi().RestoreObject(ObjectBytes(copy));
    const CNavi_Object* expected = !c.expected                               ? nullptr
                                   : std::string(c.expected) == "npc"        ? npc
                                   : std::string(c.expected) == "second npc" ? beside
                                                                             : mob;
    EXPECT_EQ(found, expected) << c.what;
  }
  const CNavi_Object elsewhere(100, 0, "Maren", "", 30, 30, field);
  EXPECT_EQ(Navi().RestoreObject(ObjectBytes(elsewhere)), nullptr) << "the map is part of the record";
}

struct DestinationCase {
  const char* what;
  int32_t kind;
  size_t pathSize;
  const char* map;
  int32_t x;
  int32_t y;
};

// The path's ends set the destination again from the request target; the first point is not used.
TEST_F(NaviSnapshotRoute, ThePathEndsGiveTheRequestItsDestination) {
  const CNavi_Object* npc = AddNpc(town, "Maren", 30, 31);
  const CNavi_Object* mob = AddMob(mid, "Poring");
  const DestinationCase cases[] = {
      {"a cell", navikind::kMapCell, 16, "field", 44, 45},  {"a whole map", navikind::kWholeMap, 16, "field", -1, -1},
      {"an NPC", navikind::kNpc, 16, "town", 30, 31},       {"a monster", navikind::kMonster, 16, "mid", -1, -1},
      {"truncated", navikind::kMapCell, 15, nullptr, 0, 0}, {"over-long", navikind::kMapCell, 17, nullptr, 0, 0},
  };
  for (const DestinationCase& c : cases) {
    Navi().ClearDestination();
    Bytes request = SnapInt(c.kind);
    if (c.kind == navikind::kNpc) request = SnapJoin({request, ObjectBytes(*npc)});
    if (c.kind == navikind::kMonster) request = SnapJoin({request, ObjectBytes(*mob)});
    if (c.kind == navikind::kMapCell || c.kind == navikind::kWholeMap) {
      request = SnapJoin({request, Bytes{'f', 'i', 'e', 'l', 'd'}});
    }
    Bytes ends = SnapJoin({SnapInt(1), SnapInt(2), SnapInt(44), SnapInt(45)});
    ends.resize(c.pathSize, 0);
    const Bytes chunk =
        SnapJoin({SnapRecord(8000), SnapRecord(8008, request), SnapRecord(8021, ends), SnapRecord(8001)});
    EXPECT_EQ(Navi().RestoreSnapshot(chunk), static_cast<int32_t>(chunk.size())) << c.what;
    EXPECT_EQ(Navi().GetDestinationMap(), c.map ? Navi().FindMap(c.map) : nullptr) << c.what;
    if (!c.map) continue;
    EXPECT_EQ(Navi().GetDestinationX(), c.x) << c.what;
    EXPECT_EQ(Navi().GetDestinationY(), c.y) << c.what;
  }
}

// A guided route starts again at the end record from where the player stands in the playback.
TEST_F(NaviSnapshotRoute, AGuidedRouteRestartsAtTheEndRecord) {
  const CNavi_Link* gate = AddLink(field, 15, 10, town, 5, 5);
  SetMsgStringForTest(kNaviLineMsg, "Navigation >: %s");
  const size_t chatBefore = InstanceUIWindowMgr()->ChatLines().size();
  const Bytes chunk = SnapJoin({SnapRecord(8000), SnapRecord(8022, LinkBytes(*gate)), SnapRecord(8023, {1}),
                                SnapRecord(8012, SnapInt(NaviRouteState::kGuiding)),
                                SnapRecord(8008, SnapJoin({SnapInt(navikind::kWholeMap), Bytes{'t', 'o', 'w', 'n'}})),
                                SnapRecord(8001)});
  EXPECT_EQ(Navi().RestoreSnapshot(chunk), static_cast<int32_t>(chunk.size()));
  const NaviRouteState& route = Navi().GetRouteState();
  EXPECT_EQ(route.guidanceState, NaviRouteState::kGuiding);
  EXPECT_EQ(Navi().GetLegIndex(), 0);
  EXPECT_TRUE(Navi().IsPathShown());
  EXPECT_EQ(route.activeTarget.Target(), gate);
  const std::vector<std::string> told = NewChatLines(chatBefore);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front().rfind("Navigation >: ", 0), 0u) << "the leg under way is told in the chat";
  SetMsgStringForTest(kNaviLineMsg, nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNavigationV4), nullptr) << "docked: the window stays closed";
}

}  // namespace
