// Map-server entry, disconnection and map notices: the acceptance restarts the mode
// on the context's map while the pass goes on in the old one, the disconnection reasons, the map
// kind's properties with their answer, boss notices and temporary marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/mapnoticemarks.h"
#include "modes/game/packets/mapentry.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "world/mappropertymgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

Bytes Id(uint16_t id) {
  Bytes p;
  Put16(p, id);
  return p;
}

Bytes Accept(uint32_t tick, uint8_t b6, uint8_t b7, uint8_t b8, uint16_t font) {
  Bytes p = Id(kPacketMapServerAccept);
  Put32(p, tick);
  Put8(p, b6);
  Put8(p, b7);
  Put8(p, b8);
  Put16(p, 0);
  Put16(p, font);
  return p;
}

Bytes Disconnect(uint8_t reason) {
  Bytes p = Id(kPacketDisconnectNotice);
  Put8(p, reason);
  return p;
}

Bytes MapProperty(int16_t kind, uint32_t bits) {
  Bytes p = Id(kPacketMapProperty);
  Put16(p, static_cast<uint16_t>(kind));
  Put32(p, bits);
  return p;
}

Bytes Boss(uint8_t kind, int32_t x, int32_t y, uint16_t hours, uint16_t minutes, const std::string& name) {
  Bytes p = Id(kPacketBossInfo);
  Put8(p, kind);
  Put32(p, static_cast<uint32_t>(x));
  Put32(p, static_cast<uint32_t>(y));
  Put16(p, hours);
  Put16(p, minutes);
  Put32(p, 0);
  serverpackets::PutText(p, name, 51);
  return p;
}

Bytes TempMark(uint32_t id, int16_t x, int16_t y) {
  Bytes p = Id(kPacketTempMapMark);
  Put32(p, id);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  return p;
}

class MapEntryPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    CModeRunner::Reset();
    TempMapMarkState.Reset();
    std::snprintf(context->m_login.mapName, sizeof(context->m_login.mapName), "%s", "izlude");
    SetMsgStringForTest(2381, "no miracle");
    SetMsgStringForTest(1772, "no costumes");
    // The map property table is a manager of the running client; the test makes its own.
    if (!InstanceCMapPropertyMgr()) madeProperties = CMapPropertyMgr::CreateInstance();
  }
  void TearDown() override {
    for (int id : {2381, 1772, 530, 579, 1816, 1223, 1224, 1225, 1261}) SetMsgStringForTest(id, nullptr);
    ClientInfo.ServiceType = 0;
    TempMapMarkState.Reset();
    CModeRunner::Reset();
    if (madeProperties) CMapPropertyMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  bool madeProperties = false;
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  size_t CountLines(const std::string& text) const {
    size_t n = 0;
    for (const std::string& line : InstanceUIWindowMgr()->ChatLines()) n += line == text ? 1 : 0;
    return n;
  }
  std::string BoxText() {
    auto* box = dynamic_cast<UIMessageBox*>(Windows().m_messageBox);
    return box ? box->DisplayText() : std::string("<no box>");
  }
  bool QuitAsked() const {
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == kModeMsgQuit) return true;
    }
    return false;
  }
};

TEST_F(MapEntryPackets, AcceptanceRestartsTheModeOnTheContextsMap) {
  InstanceCKesConnection()->SetHold(true);
  ASSERT_EQ(Feed(Accept(777, 0x12, 0x34, 0x56, 0x1A05)), GamePacketResult::kHandled);
  EXPECT_EQ(context->m_login.playerX, 72);
  EXPECT_EQ(context->m_login.playerY, 837);
  EXPECT_EQ(context->m_login.playerDir, 6);
  EXPECT_EQ(context->m_playerPackets.fontNumber, 0x05);
  EXPECT_EQ(CModeRunner::NextType(), 1);
  EXPECT_STREQ(CModeRunner::NextSceneName(), "izlude.rsw");
  EXPECT_FALSE(InstanceCKesConnection()->IsHeld());
}

TEST_F(MapEntryPackets, LaterPacketsOfThePassReachTheOldMode) {
  Queue({Accept(777, 0x12, 0x34, 0x56, 0), Boss(1, 40, 50, 0, 0, "boss")});
  mode->DispatchPackets();
  EXPECT_STREQ(CModeRunner::NextSceneName(), "izlude.rsw");
  EXPECT_EQ(GameModeMapNotices(*mode).m_bossX, 40);
  EXPECT_EQ(GameModeMapNotices(*mode).m_bossY, 50);
}

TEST_F(MapEntryPackets, AMapNameThatLeavesItsFolderChangesNothing) {
  std::snprintf(context->m_login.mapName, sizeof(context->m_login.mapName), "%s", "..\\up");
  Feed(Accept(777, 0x12, 0x34, 0x56, 0));
  EXPECT_STREQ(CModeRunner::NextSceneName(), "");
  EXPECT_EQ(context->m_login.playerX, 0);
}

TEST_F(MapEntryPackets, DisconnectionReasonsAndTheQuit) {
  SetMsgStringForTest(530, "time over");
  SetMsgStringForTest(579, "operator");
  SetMsgStringForTest(1816, "unknown error");
  Feed(Disconnect(10));
  EXPECT_EQ(BoxText(), "time over(10)");
  EXPECT_TRUE(QuitAsked());
  Feed(Disconnect(15));
  EXPECT_EQ(BoxText(), "unknown error");
  ClientInfo.ServiceType = 4;
  Feed(Disconnect(15));
  EXPECT_EQ(BoxText(), "operator(15)");
  SetMsgStringForTest(3, "lost");
  Feed(Disconnect(77));
  EXPECT_EQ(BoxText(), "lost(77)");
  SetMsgStringForTest(3, nullptr);
}

TEST_F(MapEntryPackets, AllPropertyBitsAreStoredAndAnswered) {
  const Bytes all = MapProperty(21, 0x7FF);
  kestest::ExpectSentBeforeMarker(
      {{0x47, 0x04}}, {0xD3, 0x00}, [&] { Feed(all); }, [] { InstanceCKesConnection()->SendIdOnly(0x00D3); });
  const CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
  ASSERT_NE(properties, nullptr);
  for (int32_t property : {7, 8, 9, 15, 16, 17, 18, 19, 20, 40, 41}) {
    const int32_t* value = properties->GetProperty(21, property);
    ASSERT_NE(value, nullptr) << property;
    EXPECT_EQ(*value, 1) << property;
  }
  EXPECT_EQ(context->m_mapPropertyType, 21);
  EXPECT_EQ(CountLines("no costumes"), 1u);
  Feed(MapProperty(21, 0));
  EXPECT_EQ(*properties->GetProperty(21, 20), 0);
  EXPECT_EQ(context->m_mapNotices.property16Mark, 0);
}

TEST_F(MapEntryPackets, TheMiracleLineComesTwiceForTheEmperors) {
  context->m_job = 4239;
  Feed(MapProperty(22, 0));
  EXPECT_EQ(CountLines("no miracle"), 2u);
  context->m_job = 4047;
  Feed(MapProperty(22, 0));
  EXPECT_EQ(CountLines("no miracle"), 3u);
  context->m_job = 4239;
  Feed(MapProperty(22, 1u << 10));
  context->m_job = 4047;
  Feed(MapProperty(22, 1u << 10));
  EXPECT_EQ(CountLines("no miracle"), 3u);
}

TEST_F(MapEntryPackets, BossNotices) {
  SetMsgStringForTest(1224, "%s in %d h %d min");
  SetMsgStringForTest(1261, "%s shortly");
  SetMsgStringForTest(1225, "%s on the map");
  // The notices open the chat window, which shows them from then on.
  const auto last = [&] { return kestest::LastChatLine(Windows()).first; };
  Feed(Boss(3, 1, 2, 0, 1, "Baphomet"));
  EXPECT_EQ(last(), "Baphomet shortly");
  EXPECT_EQ(kestest::LastChatLine(Windows()).second, 0xFFFFFFu);
  Feed(Boss(3, 1, 2, 0, 2, "Baphomet"));
  EXPECT_EQ(last(), "Baphomet in 0 h 2 min");
  Feed(Boss(3, 1, 2, 3, 2, "Baphomet"));
  EXPECT_EQ(last(), "Baphomet in 3 h 2 min");
  EXPECT_EQ(GameModeMapNotices(*mode).m_bossX, -1);
  Feed(Boss(2, 30, 31, 0, 0, "Baphomet"));
  EXPECT_EQ(last(), "Baphomet on the map");
  EXPECT_EQ(GameModeMapNotices(*mode).m_bossX, 30);
  Feed(Boss(7, 1, 2, 0, 0, "Baphomet"));
  EXPECT_EQ(GameModeMapNotices(*mode).m_bossX, -1);
  EXPECT_EQ(GameModeMapNotices(*mode).m_bossY, -1);
  EXPECT_EQ(last(), "Baphomet on the map");
}

TEST_F(MapEntryPackets, ASecondTemporaryMarkMovesAndRestarts) {
  Feed(TempMark(5, 10, 11));
  TempMapMarkState.marks[5].updatesLeft = 3;
  Feed(TempMark(5, 20, 21));
  ASSERT_EQ(TempMapMarkState.marks.size(), 1u);
  EXPECT_EQ(TempMapMarkState.marks[5].x, 20);
  EXPECT_EQ(TempMapMarkState.marks[5].y, 21);
  EXPECT_EQ(TempMapMarkState.marks[5].updatesLeft, 120);
}

}  // namespace
