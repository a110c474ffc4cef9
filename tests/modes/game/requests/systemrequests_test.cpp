// The character, companion, mail and system requests as a server sees them: the bytes of each
// layout, the walk's packed cell, the mail's lengths, the shortcut slots and the gates.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/requestvalues.h"
#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/illustrationstate.h"
#include "modes/game/packets/packedmoves.h"
#include "modes/game/requestgatestate.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/ui_harness.h"
#include "ui/mailsendvalues.h"
#include "ui/uiwindowmgr.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;
using A = intptr_t;

using kestest::kOwnAccount;
using kestest::TextArg;

using kestest::Field;
using kestest::Packet;
using kestest::PutLE;

class SystemRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    RequestValues.Reset();
    savedService = ClientInfo.ServiceType;
    context->m_accountId = kOwnAccount;
    context->SetCharacterName("Hero");
    mode.SetWorld(std::make_unique<CWorld>());
    player = new CPlayer();
    mode.GetWorld()->m_objectList.push_back(player);
    mode.GetWorld()->m_player = player;
    SetMsgStringForTest(1885, "msg1885");
    clock.Advance(10000);
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    ClientInfo.ServiceType = savedService;
    SetMsgStringForTest(1885, nullptr);
    RequestValues.Reset();
    UiHarness::TearDown();
  }

  A Request(int id, A a1 = 0, A a2 = 0, A a3 = 0) { return mode.HandleMessage(id, a1, a2, a3, 0); }
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xCE, 0x00}, steps, [&] { Request(15); });
  }

  kestest::ScopedClientContext context;
  CGameMode mode;
  CPlayer* player = nullptr;
  int32_t savedService = 0;
};

TEST_F(SystemRequests, FixedLayoutsCarryTheirFields) {
  struct Case {
    int request;
    A a1, a2, a3;
    Bytes sent;
  };
  const std::string name30(30, 'p');
  Bytes petName = Packet(0x01A5, {});
  Field(petName, name30.substr(0, 23), 24);
  Bytes homunName = Packet(0x0231, {});
  Field(homunName, "Lif", 24);
  Bytes mailReturn = Packet(0x0273, {{12, 4}});
  Field(mailReturn, "Bob", 24);
  const Case cases[] = {
      {25, 1, 0, 0, Packet(0x00B2, {{1, 1}})},
      {73, 0, 0, 0, Packet(0x0118, {})},
      {80, 3, 0, 0, Packet(0x0B35, {{3, 1}})},
      {96, 77, 0, 0, Packet(0x0102, {{77, 4}})},
      {88, 0, 0, 0, Packet(0x018A, {{0, 2}})},
      {137, 7, 2000777, 0, Packet(0x0437, {{2000777, 4}, {7, 1}})},
      {138, 0x155, 0x0AA, 0, {0x5F, 0x03, 0x55, 0x4A, 0xA0}},
      {139, 4, 2, 0, Packet(0x0361, {{2, 2}, {4, 1}})},
      {145, TextArg(name30), 0, 0, petName},
      {146, 9, 0, 0, Packet(0x01A7, {{9, 2}})},
      {147, 10, 0, 0, Packet(0x01A8, {{10, 2}})},
      {148, 42, 0, 0, Packet(0x01A9, {{42, 4}})},
      {148, -1, 0, 0, {}},
      {149, 1002, 0, 0, Packet(0x019F, {{1002, 4}})},
      {150, 2, 0, 0, Packet(0x01A1, {{2, 1}})},
      {184, 1, 0, 0, Packet(0x022D, {{0, 2}, {1, 1}})},
      {185, TextArg("Lif"), 0, 0, homunName},
      {186, 2, 0, 0, Packet(0x029F, {{2, 1}})},
      {191, 0, 0, 0, Packet(0x023F, {})},
      {193, 5, 0, 0, Packet(0x0246, {{5, 2}})},
      {194, -2, 1, 0, Packet(0x09EA, {{1, 1}, {0xFFFFFFFFFFFFFFFEull, 8}})},
      {195, 3, 0x12345, 0, Packet(0x0A04, {{3, 2}, {0x2345, 2}})},
      {196, 9, 0, 0, Packet(0x09F5, {{0, 1}, {9, 8}})},
      {196, 0x100000005, 2, 0, Packet(0x09F5, {{2, 1}, {0x100000005ull, 8}})},
      {194, 0x100000005, 0, 0, Packet(0x09EA, {{0, 1}, {0x100000005ull, 8}})},
      {197, 12, TextArg("Bob"), 0, mailReturn},
      {198, 6, 0, 0, Packet(0x0244, {{6, 4}})},
      {246, 0, 0, 0, Packet(0x0279, {})},
      {250, 0, 0, 0, Packet(0x0292, {})},
      {253, 1, 0, 0, Packet(0x02D8, {{0, 4}, {1, 4}})},
      {280, 8, 0, 0, Packet(0x08B5, {{8, 4}})},
      {285, 4, 0, 0, Packet(0x097C, {{4, 2}})},
      {288, 0, 0, 0, Packet(0x09B4, {{kOwnAccount, 4}})},
      {291, 0, 0, 0, Packet(0x0A03, {})},
      {292, 1, 2, 0, Packet(0x0A06, {{1, 2}, {2, 2}})},
      {304, 0, 0, 0, Packet(0x02CF, {{3, 4}})},
      {307, 0, 0, 0, Packet(0x0B12, {})},
      {309, 0, 0, 0, Packet(0x0B16, {})},
      {310, 0, 0, 0, Packet(0x0B19, {})},
  };
  std::vector<Bytes> expected;
  for (const Case& c : cases) {
    if (!c.sent.empty()) expected.push_back(c.sent);
  }
  ExpectSent(expected, [&] {
    for (const Case& c : cases) Request(c.request, c.a1, c.a2, c.a3);
  });
  EXPECT_EQ(RequestValues.m_lastMailValue, 0x2345);
}

TEST_F(SystemRequests, TheWalkCellPacksAsThePositionFieldReadsIt) {
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {0x155, 0x0AA}, {1023, 1023}, {7, 900}}) {
    const std::array<uint8_t, 3> cell = EncodePackedCell(x, y, 5);
    const PackedPosition read = DecodePackedPosition(cell);
    EXPECT_EQ(read.x, x);
    EXPECT_EQ(read.y, y);
    EXPECT_EQ(read.dir, 5);
  }
}

TEST_F(SystemRequests, EmotionsWaitForTheLastAndTwoAndAHalfSeconds) {
  ExpectSent({Packet(0x00BF, {{1, 1}}), Packet(0x00BF, {{3, 1}})}, [&] {
    Request(31, 93);
    Request(31, 1);
    Request(33);
    clock.Advance(2500);
    Request(31, 2);  // 2,500 ms is not more than the gate
    clock.Advance(1);
    Request(31, 3);
    clock.Advance(5000);
    Request(31, 4);  // the last has not ended
  });
}

TEST_F(SystemRequests, TheStatusIsAskedOnceUntilItsAnswer) {
  ExpectSent({Packet(0x00BA, {})}, [&] {
    Request(29);
    Request(29);
    Request(30, 13, 1);
  });
  GameModeRequestGates(mode).m_isStatusRequestPending = 0;
  ExpectSent({Packet(0x00BB, {{13, 2}, {1, 1}})}, [&] { Request(30, 13, 1); });
}

TEST_F(SystemRequests, ARiderDoesNotAttackAndSomeServicesCountNoUsers) {
  player->m_job = 13;  // a knight on his mount
  ASSERT_NE(player->GetMountKind(), 0);
  ExpectSent({Packet(0x0437, {{5, 4}, {2, 1}})}, [&] {
    Request(137, 0, 5);
    Request(137, 7, 5);
    Request(137, 2, 5);
    ClientInfo.ServiceType = 8;
    Request(32);
  });
  EXPECT_EQ(kestest::LastChatLine(Manager()), (std::pair<std::string, uint32_t>{"msg1885", 0xFF}));
}

TEST_F(SystemRequests, PetEmotionsEndingInZeroOrOneWaitForATamedPet) {
  ExpectSent({Packet(0x01A9, {{42, 4}}), Packet(0x01A9, {{41, 4}})}, [&] {
    context->m_pet.intimacy = 899;
    Request(148, 41);
    Request(148, 42);
    context->m_pet.intimacy = 900;
    Request(148, 41);
  });
}

TEST_F(SystemRequests, AMailCarriesItsTextsWithTheirZeros) {
  const MailSendValues mail{5, "Bob", "Hi", "Body", -5};
  Bytes want = Packet(0x0A6E, {{76, 2}});
  Field(want, "Bob", 24);
  Field(want, "Hero", 24);
  PutLE(want, 0xFFFFFFFFFFFFFFFBull, 8);
  PutLE(want, 3, 2), PutLE(want, 5, 2), PutLE(want, 5, 4);
  Field(want, "Hi", 3);
  Field(want, "Body", 5);
  // Sending closes the compose window, whose close tells the server the composing ended.
  ExpectSent({want, Packet(0x0A03, {})}, [&] {
    Request(192, reinterpret_cast<A>(&mail));
    Request(192, 0);
  });
}

TEST_F(SystemRequests, AMailLongerThanItsLengthFieldSendsNothing) {
  const MailSendValues mail{0, "Bob", "Hi", std::string(70000, 'x'), 0};
  ExpectSent({}, [&] { Request(192, reinterpret_cast<A>(&mail)); });
}

TEST_F(SystemRequests, ShortcutSlotsComeFromTheirTables) {
  context->m_shortcutSlots[3] = {1, 28, 5};
  context->m_shortcutSlots2[3] = {0, 501, 20};
  context->m_quickSlots[1] = {1, 29, 1};
  auto slot = [](uint16_t table, uint16_t index, uint8_t isSkill, uint32_t id, uint16_t count) {
    return Packet(0x0B21, {{table, 2}, {index, 2}, {isSkill, 1}, {id, 4}, {count, 2}});
  };
  ExpectSent({slot(0, 3, 1, 28, 5), slot(1, 3, 0, 501, 20), slot(0, 37, 1, 29, 1)}, [&] {
    Request(311, 3, 0);
    Request(311, 3, 1);
    Request(311, 37, 1);
    Request(311, 38, 0);
    Request(311, -1, 0);
  });
}

TEST_F(SystemRequests, IllustrationNamesAreLowerCaseBitmapsUnlessTheySayOtherwise) {
  struct Case {
    const char* name;
    const char* kept;
  };
  const Case cases[] = {{"Kafra.BMP", "kafra.bmp"}, {"Guide", "guide.bmp"}, {"Face.png", "face.png"}};
  for (const Case& c : cases) {
    Request(100, reinterpret_cast<A>(c.name), 2);
    EXPECT_EQ(GameModeIllustration(mode).m_illustrationName, c.kept);
    EXPECT_EQ(GameModeIllustration(mode).m_illustrationKind, 2);
  }
  Request(100, 0, 3);
  EXPECT_EQ(GameModeIllustration(mode).m_illustrationKind, 2);
}

}  // namespace
