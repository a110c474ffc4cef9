// The small party and item forwards: a member's news in the shorter form (no character id), one
// value of a member, a new-item mark that goes from all three lists, and the warp's destinations.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/partystate.h"
#include "context/socialextras.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/itemmarkstate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"
#include "windows/character/choosewarpwnd.h"

namespace {

using kestest::Fixed;
using kestest::LineNotingWindow;
using kestest::TracedActor;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

constexpr uint32_t kPartyupdatesBriarId = 2000002;

// A warp window that notes its skill id and rows.
class WarpNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == UIChooseWarpWnd::kMsgSkillId) skillIds.push_back(static_cast<int32_t>(a1));
    if (message == UIChooseWarpWnd::kMsgAddDestination) rows.emplace_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  std::vector<int32_t> skillIds;
  std::vector<std::string> rows;
};

class PartyUpdatePackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    ItemMarks.Reset();
    SocialExtras.Reset();
    messenger = OpenAs<LineNotingWindow>(kWindowIdMessenger);
    mode->SetSceneName("demofield.rsw");
    makers.Set(kWindowIdChooseWarp, [this] {
      auto* w = new WarpNotingWindow();
      warps.push_back(w);
      return w;
    });
  }
  void TearDown() override {
    Windows().CloseWindowById(kWindowIdChooseWarp);
    ItemMarks.Reset();
    SocialExtras.Reset();
    ItemPacketTest::TearDown();
  }
  static Bytes ShortMember(uint32_t account, uint8_t offline, const std::string& name, const std::string& map) {
    Bytes p = Fixed(kPacketPartyMemberInfo2);
    Put32(p, account);
    Put32(p, 1);
    Put16(p, 4051);
    Put16(p, 55);
    Put32(p, 0xFFFFFFFF);
    Put8(p, offline);
    PutText(p, "Wanderers", 24);
    PutText(p, name, 24);
    PutText(p, map, 16);
    Put8(p, 3);
    Put8(p, 0);
    return p;
  }
  static Bytes WarpList(uint16_t skill, const std::vector<std::string>& names, size_t partial = 0) {
    Bytes p = Fixed(kPacketWarpDestinationList);
    Put16(p, 0);
    Put16(p, skill);
    for (const std::string& name : names) PutText(p, name, 16);
    p.insert(p.end(), partial, 'x');
    p[2] = static_cast<uint8_t>(p.size());
    p[3] = static_cast<uint8_t>(p.size() >> 8);
    return p;
  }

  LineNotingWindow* messenger = nullptr;
  kestest::ScopedWindowMakers makers;
  std::vector<WarpNotingWindow*> warps;
};

TEST_F(PartyUpdatePackets, TheShorterMemberNewsCarriesNoCharacterId) {
  TracedActor* briar = AddTracedActor(static_cast<int32_t>(kPartyupdatesBriarId));
  Feed(ShortMember(kPartyupdatesBriarId, 0, "Briar", "otherfield.gat"));
  ASSERT_EQ(context->m_party.m_partyList.size(), 1u);
  const CPartyMemberRecord& member = context->m_party.m_partyList[0];
  EXPECT_EQ(member.m_accountId, kPartyupdatesBriarId);
  EXPECT_EQ(member.m_charId, 0u);
  EXPECT_EQ(member.m_name, "Briar");
  EXPECT_EQ(member.m_mapName, "otherfield.rsw");
  EXPECT_EQ(member.m_role, 1);
  EXPECT_EQ(SocialExtras.DetailOf(kPartyupdatesBriarId).job, 4051);
  EXPECT_EQ(SocialExtras.DetailOf(kPartyupdatesBriarId).level, 55);
  EXPECT_EQ(context->m_party.m_partyName, "Wanderers");
  EXPECT_EQ(ContextParty()->m_partyOption2, 1);
  EXPECT_EQ(ContextParty()->m_partyOption3, 0);
  EXPECT_EQ(MessagesTo(-1), std::vector<int>{kReqClearPartyMark});
  EXPECT_EQ(briar->m_isMarked, 1);
  EXPECT_EQ(messenger->refreshes, 1);
}

TEST_F(PartyUpdatePackets, AMembersValueReachesOnlyAMember) {
  Feed(ShortMember(kPartyupdatesBriarId, 0, "Briar", "demofield.gat"));
  const int refreshes = messenger->refreshes;
  for (uint32_t account : {uint32_t{7777}, kPartyupdatesBriarId}) {
    Bytes p = Fixed(kPacketPartyMemberValue);
    Put32(p, account);
    Put8(p, 200);
    Feed(p);
  }
  EXPECT_EQ(context->m_party.m_partyList[0].m_value, 200);
  EXPECT_EQ(messenger->refreshes, refreshes + 1);
}

TEST_F(PartyUpdatePackets, ANewItemMarkGoesFromEveryList) {
  CItemRecord item = Item(5, 501, 1);
  item.m_listByte1 = 1;
  context->UpdateInventoryItem(item, false);
  context->AddMerchantItem(item);
  context->AddStorageItem(item, false);
  CItemRecord other = Item(6, 502, 1);
  other.m_listByte1 = 1;
  context->UpdateInventoryItem(other, false);
  Bytes p = Fixed(kPacketItemMarkClear);
  Put16(p, 5);
  Put16(p, 0xFFFF);
  Feed(p);
  CItemRecord out;
  context->GetInventoryItem(out, 5);
  EXPECT_EQ(out.m_listByte1, 0);
  context->FindMerchantItem(out, 5);
  EXPECT_EQ(out.m_listByte1, 0);
  context->FindStorageItem(out, 5);
  EXPECT_EQ(out.m_listByte1, 0);
  context->GetInventoryItem(out, 6);
  EXPECT_EQ(out.m_listByte1, 1);
  EXPECT_EQ(ItemMarks.m_isItemChanged, 1);
}

TEST_F(PartyUpdatePackets, TheWarpListOffersItsNamesAndCancelLast) {
  struct Case {
    std::vector<std::string> names;
    size_t partial;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {{}, 0, {"cancel"}},
      {{"prontera", "geffen"}, 5, {"prontera", "geffen", "cancel"}},
      {{"", "izlude"}, 0, {"izlude", "cancel"}},
      {{std::string(16, 'm'), "50%s"}, 15, {std::string(15, 'm'), "50%s", "cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    Feed(WarpList(27, c.names, c.partial));
    ASSERT_FALSE(warps.empty());
    EXPECT_EQ(warps.back()->skillIds, std::vector<int32_t>{27});
    EXPECT_EQ(warps.back()->rows, c.rows);
  }
  // Each packet made its window anew.
  EXPECT_EQ(warps.size(), cases.size());
  EXPECT_EQ(Windows().FindWindowById(kWindowIdChooseWarp), warps.back());
}

}  // namespace
