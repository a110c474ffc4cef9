// The context-menu, NPC dialog and administrator requests as a server sees them: the bytes of each
// layout, the refusals, the texts cut to their fields, and what the menu's rows change on the client.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "actors/player.h"
#include "context/chatbanlog.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/actormenustate.h"
#include "modes/game/gamemode.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/menupackets.h"
#include "network/connection.h"
#include "platform/files.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_mode.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/chathisbox.h"
#include "ui/language.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/whisperwnd.h"
#include "windows/content/uinormalmb.h"
#include "windows/dialog/smalldialogs.h"
#include "windows/mapchat/newchatwnd.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;
using A = intptr_t;

using kestest::kOwnAccount;
using kestest::TextArg;
constexpr uint32_t kTargetId = 2000777;
constexpr int32_t kTargetCharId = 150001;
constexpr uint32_t kNpcId = 110000123;

using kestest::PutLE;

// An id and 32-bit values.
Bytes Fixed(uint16_t id, std::initializer_list<uint32_t> values) {
  Bytes b;
  PutLE(b, id, 2);
  for (uint32_t v : values) PutLE(b, v, 4);
  return b;
}

// An id and a text in a zeroed field of that size.
Bytes Named(uint16_t id, const std::string& text, size_t field) {
  Bytes b;
  PutLE(b, id, 2);
  for (size_t i = 0; i < field; ++i) b.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
  return b;
}

// An id, a 32-bit value and a byte.
Bytes IdValueByte(uint16_t id, uint32_t value, uint8_t byte) {
  Bytes b = Fixed(id, {value});
  b.push_back(byte);
  return b;
}

Bytes ChatBan(uint32_t account, uint8_t kind, uint16_t minutes) {
  Bytes b;
  PutLE(b, 0x0149, 2);
  PutLE(b, account, 4);
  b.push_back(kind);
  PutLE(b, minutes, 2);
  return b;
}

// The game mode noting each request it is handed (with the text of those that take a name) before
// running it.
class RecordingGameMode : public CGameMode {
 public:
  struct Seen {
    int request;
    A a1;
    std::string text;
    bool operator==(const Seen&) const = default;
  };
  intptr_t HandleMessage(int message, A a1, A a2, A a3, A a4) override {
    const bool named = message == 59 || message == 266;
    seen.push_back({message, named ? 0 : a1, named && a1 ? reinterpret_cast<const char*>(a1) : ""});
    return CGameMode::HandleMessage(message, a1, a2, a3, a4);
  }
  std::vector<Seen> seen;
};

class MenuRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    savedServer = ClientInfo.ServerType;
    savedAdmins = ClientInfo.AdminAccountIds;
    savedYellow = ClientInfo.YellowAccountIds;
    if (!InstanceCWhisperBlockMgr()) ownsBlocks = CWhisperBlockMgr::CreateInstance();
    InstanceCWhisperBlockMgr()->Reset();
    context->SetCharacterName("Hero");
    context->m_accountId = kOwnAccount;
    mode.SetWorld(std::make_unique<CWorld>());
    target = AddActor(static_cast<int32_t>(kTargetId));
    target->m_charId = kTargetCharId;
    AddActor(static_cast<int32_t>(kNpcId))->m_job = 100;
    mode.m_nameCards.UpdateName(kTargetId, "Alice");
    GameModeActorMenu(mode).m_menuTargetId = kTargetId;
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    ClientInfo.ServerType = savedServer;
    ClientInfo.AdminAccountIds = savedAdmins;
    ClientInfo.YellowAccountIds = savedYellow;
    InstanceCWhisperBlockMgr()->Reset();
    if (ownsBlocks) CWhisperBlockMgr::DestroyInstance();
    for (int id : setMessages) SetMsgStringForTest(id, nullptr);
    UiHarness::TearDown();
  }

  kestest::TestActor* AddActor(int32_t gid) {
    auto* actor = new kestest::TestActor();
    actor->m_gid = gid;
    mode.GetWorld()->m_objectList.push_back(actor);
    mode.GetWorld()->m_actorList.push_back(actor);
    return actor;
  }
  void SetMessage(int id, const char* text) {
    SetMsgStringForTest(id, text);
    setMessages.push_back(id);
  }
  A Request(int id, A a1 = 0, A a2 = 0, A a3 = 0) { return mode.HandleMessage(id, a1, a2, a3, 0); }
  // Runs the menu row of the command.
  void RunCommand(int32_t command) {
    GameModeActorMenu(mode).m_menuCommands = {3, command};
    Request(24, 1);
  }
  // Runs the steps against a server that must see exactly these packets, then the marker that
  // request 15 sends (0x00CE), and nothing after it.
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xCE, 0x00}, steps, [&] { Request(15); });
  }
  // The last line of the chat window once it exists, else of the manager's record.
  std::pair<std::string, uint32_t> LastChatLine() { return kestest::LastChatLine(Manager()); }

  kestest::ScopedClientContext context;
  RecordingGameMode mode;
  kestest::TestActor* target = nullptr;
  int32_t savedServer = 0;
  decltype(ClientInfo.AdminAccountIds) savedAdmins;
  decltype(ClientInfo.YellowAccountIds) savedYellow;
  bool ownsBlocks = false;
  std::vector<int> setMessages;
};

TEST_F(MenuRequests, FixedLayoutsCarryTheirFields) {
  struct Case {
    int request;
    A a1, a2, a3;
    Bytes sent;
  };
  const std::string longName(30, 'n');
  const Case cases[] = {
      {14, kTargetId, 0, 0, Fixed(0x00CC, {kTargetId})},
      {22, kNpcId, 0, 0, Fixed(0x00B9, {kNpcId})},
      {23, 3, kNpcId, 0, IdValueByte(0x00B8, kNpcId, 3)},
      {89, kNpcId, 0, 0, Fixed(0x0146, {kNpcId})},
      {99, kNpcId, 70000, 0, Fixed(0x0143, {kNpcId, 70000})},
      {142, 1, 0, 0, {0x97, 0x01, 0x01, 0x00}},
      {142, 2, 0, 0, {0x97, 0x01, 0x00, 0x00}},
      {143, 0x1234, 7, 5, {0x98, 0x01, 0x34, 0x12, 0x07, 0x00, 0x01, 0x00}},
      {143, 1, 2, 0, {0x98, 0x01, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00}},
      {144, 42, 0, 0, Fixed(0x019D, {42})},
      {117, kTargetId, 1, 250, ChatBan(kTargetId, 1, 250)},
      {117, kTargetId, 0, -5, ChatBan(kTargetId, 0, 0)},
      {117, kTargetId, 1, 40000, ChatBan(kTargetId, 1, 30000)},
      {117, kTargetId, 1, 30000, ChatBan(kTargetId, 1, 30000)},
      {117, kTargetId, 1, 1, ChatBan(kTargetId, 1, 1)},
  };
  std::vector<Bytes> expected;
  for (const Case& c : cases) expected.push_back(c.sent);
  ExpectSent(expected, [&] {
    for (const Case& c : cases) Request(c.request, c.a1, c.a2, c.a3);
  });
}

TEST_F(MenuRequests, TextsAreCutToTheirFields) {
  const std::string name24(24, 'a');
  const std::string name30(30, 'b');
  const std::string map20 = "prontera_long_name.gat";
  const std::string command120(120, 'c');
  Bytes mapMove = Named(0x0140, map20, 16);
  PutLE(mapMove, 150, 2);
  PutLE(mapMove, 180, 2);
  Bytes namePair = Named(0x0B34, "Hero", 24);
  const Bytes second = Named(0, "Bob", 24);
  namePair.insert(namePair.end(), second.begin() + 2, second.end());
  ExpectSent({Named(0x01BB, "Bob", 24), Named(0x01BD, name30, 24), Named(0x0212, name24, 24),
              Named(0x0213, "Carol", 24), Named(0x0A08, "Dave", 24), Named(0x0A08, "", 24),
              Named(0x09CE, "item cmd", 100), Named(0x09CE, command120, 100), mapMove, namePair},
             [&] {
               Request(156, TextArg("Bob"));
               Request(158, TextArg(name30));
               Request(178, TextArg(name24));
               Request(177, TextArg("Carol"));
               Request(266, TextArg("Dave"));
               Request(266, 0);
               Request(91, TextArg("item cmd"));
               Request(91, TextArg(command120));
               Request(92, TextArg(map20), 150, 180);
               ClientInfo.AdminAccountIds = {static_cast<int32_t>(kOwnAccount)};
               Request(315, TextArg("Bob"));
             });
  // Request 177 echoes the name it sent.
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"[ Carol ]", 0x6EFA9B}));
}

TEST_F(MenuRequests, NumbersTypedForRemoveAndRecallReadLikeAtoiWithoutOverflow) {
  ExpectSent({Fixed(0x0843, {123}), Fixed(0x0842, {45}), Fixed(0x0842, {0xFFFFFFFF}), Fixed(0x0843, {0x7FFFFFFF}),
              Fixed(0x0843, {0x80000000}), Fixed(0x0842, {0})},
             [&] {
               Request(155, TextArg("123"));
               Request(157, TextArg("  45abc"));
               Request(157, TextArg("-1"));
               Request(155, TextArg("99999999999999999999"));
               Request(155, TextArg("-99999999999999999999"));
               Request(157, TextArg("none"));
               Request(155, 0);
             });
}

TEST_F(MenuRequests, NpcTextGoesWithoutItsZeroAndIsCutAt361Bytes) {
  auto npcText = [](uint32_t npc, const std::string& text) {
    Bytes b;
    PutLE(b, 0x01D5, 2);
    PutLE(b, static_cast<uint32_t>(text.size() + 8), 2);
    PutLE(b, npc, 4);
    b.insert(b.end(), text.begin(), text.end());
    return b;
  };
  const std::string longText(400, 't');
  ExpectSent({npcText(kNpcId, "second"), npcText(kNpcId, "first"), npcText(0, "no npc"),
              npcText(kNpcId, longText.substr(0, 361))},
             [&] {
               Request(164, kNpcId, TextArg("first"), TextArg("second"));
               Request(164, kNpcId, TextArg("first"), 0);
               Request(164, 0, TextArg("no npc"), 0);
               Request(164, kNpcId, TextArg(longText), 0);
               // Refused: an NPC that is not on the map, no text at all.
               Request(164, 555, TextArg("absent"), 0);
               Request(164, kNpcId, 0, 0);
             });
}

TEST_F(MenuRequests, RefusedRequestsSendNothing) {
  const std::string name24(24, 'x');
  ExpectSent({}, [&] {
    Request(99, 555, 1);        // no such NPC
    Request(91, 0);             // no text
    Request(92, 0, 1, 1);       // no map name
    Request(156, 0);            // no name
    Request(177, 0);            // no name
    Request(315, TextArg("Bob"));  // neither administrator nor staff
    ClientInfo.YellowAccountIds = {static_cast<int32_t>(kOwnAccount)};
    Request(315, TextArg(""));      // staff, but no name
    Request(315, TextArg(name24));  // staff, but the name fills its field
    ClientInfo.ServerType = 3;
    Request(117, kTargetId, 1, 10);  // this server type takes no chat ban
    Request(151, 10);
  });
}

TEST_F(MenuRequests, ANameThatFillsItsFieldIsRefusedInABox) {
  SetMessage(531, "name too long");
  const std::string name24(24, 'x');
  std::string boxText;
  kestest::RunInMode(
      kModeLogin, [&] { ExpectSent({}, [&] { Request(266, TextArg(name24)); }); },
      [&](int) {
        if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow()); box && boxText.empty()) {
          boxText = box->DisplayText();
          KeyDown(VK_RETURN);
        }
        Frame();
      });
  EXPECT_NE(boxText.find("name too long"), std::string::npos) << boxText;
}

TEST_F(MenuRequests, AWarpNpcIsClickedOnceWhileTheInputLockHolds) {
  const requests::NpcClickRecord warp{kNpcId, 45, 1};
  const requests::NpcClickRecord other{kNpcId + 1, 100, 0};
  const Bytes warpClick = IdValueByte(0x0090, kNpcId, 1);
  const Bytes otherClick = IdValueByte(0x0090, kNpcId + 1, 0);
  ExpectSent({warpClick, otherClick, otherClick}, [&] {
    Request(10, reinterpret_cast<A>(&warp));
    clock.Advance(1000);
    Request(10, reinterpret_cast<A>(&warp));
    Request(10, reinterpret_cast<A>(&other));
    Request(10, reinterpret_cast<A>(&other));
    Request(10, 0);
  });
  EXPECT_EQ(GameModeRequestGates(mode).m_isInputLocked, 1);
}

TEST_F(MenuRequests, ClosingTheDialogEndsTheTalk) {
  GameModeNpcDialog(mode).m_isNpcTalking = 1;
  ASSERT_NE(AddWindowOfId(kWindowIdSayDialog, "say", 0, 0, 50, 50), nullptr);
  ExpectSent({Fixed(0x0146, {kNpcId})}, [&] { Request(89, kNpcId); });
  EXPECT_EQ(GameModeNpcDialog(mode).m_isNpcTalking, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdSayDialog), nullptr);
}

TEST_F(MenuRequests, ChatBanShorteningAndLengtheningTakeTheMenuTarget) {
  ExpectSent({ChatBan(kTargetId, 0, 30000), ChatBan(kTargetId, 1, 0), ChatBan(kTargetId, 1, 60)}, [&] {
    Request(151, 50000);
    Request(152, -3);
    Request(152, 60);
  });
}

TEST_F(MenuRequests, TheBanLogFollowsOnlyTheMinutesThatWentOut) {
  ChatBanRecord record;
  record.targetId = static_cast<int32_t>(kTargetId);
  record.minutes = 5;
  context->m_chatBans.m_chatBanLog = {record};
  ExpectSent({ChatBan(kTargetId, 0, 0)}, [&] {
    Request(151, -5);  // sent as 0 minutes: the 5-minute record stays
    ClientInfo.ServerType = 3;
    Request(151, 10);  // nothing sent, nothing removed
  });
  EXPECT_EQ(context->m_chatBans.m_chatBanLog.size(), 1u);
}

TEST_F(MenuRequests, MenuRowsThatSendThePacketOfTheirTarget) {
  ClientInfo.AdminAccountIds = {};
  ExpectSent({Fixed(0x02D6, {kTargetId}), Fixed(0x0AF9, {kTargetId}), Fixed(0x00CC, {kTargetId}),
              Named(0x0202, "Alice", 24), Named(0x0A08, "Alice", 24), Fixed(0x07F5, {kTargetId})},
             [&] {
               RunCommand(42);
               RunCommand(65);
               RunCommand(28);
               RunCommand(10);
               RunCommand(58);
               RunCommand(44);  // not an administrator: nothing
               ClientInfo.AdminAccountIds = {static_cast<int32_t>(kOwnAccount)};
               RunCommand(44);
             });
}

TEST_F(MenuRequests, MenuRowsThatPassTheTargetToAnotherRequest) {
  using Seen = RecordingGameMode::Seen;
  struct Case {
    int32_t command;
    Seen passed;
    int toggled;  // the window the row opens or closes, 0 for none
  };
  const Case cases[] = {
      {4, {49, kTargetId, ""}, 0},
      {5, {59, 0, "Alice"}, 0},
      {22, {115, kTargetId, ""}, 0},
      {25, {119, kTargetId, ""}, 0},
      {26, {125, kTargetId, ""}, 0},
      {28, {14, kTargetId, ""}, 0},
      {30, {150, 2, ""}, 0},
      {31, {150, 3, ""}, 0},
      {32, {150, 4, ""}, 0},
      {33, {150, 0, ""}, kWindowIdPetInfo},
      {36, {179, kTargetId, ""}, 0},
      {37, {184, 0, ""}, kWindowIdHomunInfo},
      {40, {186, 1, ""}, kWindowIdMerInfo},
      {58, {266, 0, "Alice"}, 0},
  };
  for (const Case& c : cases) {
    mode.seen.clear();
    RunCommand(c.command);
    // The request the row passes to may run further requests of its own.
    ASSERT_GE(mode.seen.size(), 2u) << c.command;
    EXPECT_EQ(mode.seen[1], c.passed) << c.command;
    if (c.toggled) {
      // An open window of the row is closed instead of opened.
      AddWindowOfId(c.toggled, "open", 0, 0, 50, 50);
      RunCommand(c.command);
      EXPECT_EQ(Manager().FindWindowById(c.toggled), nullptr) << c.command;
    }
  }
}

TEST_F(MenuRequests, TheWhisperWindowOfAFriendCarriesTheFriendTag) {
  SetMessage(102, "pal");
  const auto titleOf = [this](const std::string& name) {
    auto it = Manager().m_whisperWindows.find(name);
    auto* whisper = it == Manager().m_whisperWindows.end() ? nullptr : dynamic_cast<UIWhisperWnd*>(it->second);
    return whisper ? whisper->GetTitle() : std::string("<none>");
  };
  RunCommand(20);
  EXPECT_EQ(titleOf("Alice"), "Alice");
  CPartyMemberRecord friendRecord;
  friendRecord.m_isValid = 1;
  friendRecord.m_name = "Bob";
  context->m_friendList.push_back(friendRecord);
  mode.m_nameCards.UpdateName(kTargetId, "Bob");
  RunCommand(20);
  EXPECT_EQ(titleOf("Bob"), "Bob  (pal)  *^_^*");
}

TEST_F(MenuRequests, TradeIsNotAskedForWhileThePlayerIsHidden) {
  auto* player = new CPlayer();
  mode.GetWorld()->m_objectList.push_back(player);
  mode.GetWorld()->m_player = player;
  player->m_option = 2;
  RunCommand(4);
  EXPECT_EQ(mode.seen.size(), 1u);
  player->m_option = 6;
  RunCommand(4);
  ASSERT_GE(mode.seen.size(), 3u);
  EXPECT_EQ(mode.seen[2], (RecordingGameMode::Seen{49, kTargetId, ""}));
}

TEST_F(MenuRequests, TheTargetsGameIdIsTypedIntoTheChatLine) {
  RunCommand(34);
  std::string typed;
  CurrentLanguage()->GetInputText(typed);
  CurrentLanguage()->ClearInput();
  EXPECT_EQ(typed, "Hero : " + std::to_string(kTargetId) + " (GID)");
}

TEST_F(MenuRequests, RowsOutsideTheMenuOrTheCommandsDoNothing) {
  GameModeActorMenu(mode).m_menuCommands = {42, 3, 66, 43};
  ExpectSent({}, [&] {
    for (A row : {A{-1}, A{1}, A{2}, A{3}, A{4}, A{1} << 40}) Request(24, row);
    // The storage window stops every row, and the menu still closes.
    AddWindowOfId(kWindowIdStore, "store", 0, 0, 50, 50);
    AddWindowOfId(kWindowIdMenu, "menu", 0, 0, 50, 50);
    Request(24, 0);
  });
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr);
  EXPECT_NE(Manager().FindWindowById(kWindowIdStore), nullptr);
}

TEST_F(MenuRequests, BlockAndUnblockAskTheServerForTheTargetsName) {
  auto blockName = [](uint8_t blockMode) {
    Bytes b = Named(0x00CF, "Alice", 24);
    b.push_back(blockMode);
    return b;
  };
  ExpectSent({blockName(0), blockName(1)}, [&] {
    RunCommand(12);
    RunCommand(13);
  });
}

TEST_F(MenuRequests, BlockAndUnblockKeepTheTargetOnceInBothLists) {
  RunCommand(12);
  RunCommand(12);
  EXPECT_TRUE(InstanceCWhisperBlockMgr()->IsBlocked("Alice"));
  EXPECT_TRUE(context->IsIdInAuxIdList(static_cast<int32_t>(kTargetId)));
  EXPECT_EQ(context->GetAuxIdCount(), 1u);
  RunCommand(13);
  EXPECT_FALSE(InstanceCWhisperBlockMgr()->IsBlocked("Alice"));
  EXPECT_FALSE(context->IsIdInAuxIdList(static_cast<int32_t>(kTargetId)));
  EXPECT_EQ(context->GetAuxIdCount(), 0u);
}

TEST_F(MenuRequests, TradeWhileTalkingToAnNpcIsRefusedInWhite) {
  SetMessage(1923, "not while talking");
  GameModeNpcDialog(mode).m_isNpcTalking = 1;
  ExpectSent({}, [&] { RunCommand(4); });
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"not while talking", 0xFFFFFF}));
}

TEST_F(MenuRequests, TheIdCodeIsSaidCopiedOnlyWhenItWas) {
  // A refused clipboard, then a target that is no player character: no line either time.
  window.clipboardFails = true;
  RunCommand(57);
  window.clipboardFails = false;
  target->m_job = 1001;
  RunCommand(57);
  EXPECT_FALSE(window.hasClipboard);
  EXPECT_EQ(LastChatLine().first, "<none>");
}

TEST_F(MenuRequests, TheIdCodeGoesToTheClipboard) {
  RunCommand(57);
  std::string code;
  CClientContext::FormatIdCode(code, static_cast<uint32_t>(kTargetCharId));
  EXPECT_FALSE(code.empty());
  EXPECT_EQ(window.clipboard, code);
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"C-Code copied to clipboard", 0x64FFFF}));
}

TEST_F(MenuRequests, ChatBanAmountWindowsOnlyForTheirLists) {
  struct Case {
    int32_t command;
    bool staff, admin;
    int32_t reply;  // 0: no window
  };
  const Case cases[] = {
      {23, false, false, 0}, {23, false, true, 0}, {23, true, false, 151}, {24, true, false, 0}, {24, false, true, 152},
  };
  for (const Case& c : cases) {
    ClientInfo.YellowAccountIds = c.staff ? decltype(savedYellow){static_cast<int32_t>(kOwnAccount)} : savedYellow;
    ClientInfo.AdminAccountIds = c.admin ? decltype(savedAdmins){static_cast<int32_t>(kOwnAccount)} : savedAdmins;
    RunCommand(c.command);
    UICntWnd* amount = nullptr;
    for (UIWindow* w : Manager().Windows()) {
      if (auto* found = dynamic_cast<UICntWnd*>(w)) amount = found;
    }
    EXPECT_EQ(amount ? amount->m_replyMessage : 0, c.reply) << c.command << " " << c.staff << c.admin;
    if (amount) {
      Manager().PostDeleteWindow(amount);
      Manager().DeletePendingWindows();
    }
  }
}

TEST_F(MenuRequests, FeedingThePetAsksFirstAndRefusesWhileMailOrTradeIsOpen) {
  SetMessage(2985, "mail open");
  SetMessage(3550, "trading");
  AddWindowOfId(kWindowIdMailCompose, "mail", 0, 0, 50, 50);
  RunCommand(29);
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"mail open", 0xFF}));
  Manager().CloseWindowById(kWindowIdMailCompose);
  RunCommand(29);
  UINormalMB* box = nullptr;
  for (UIWindow* w : Manager().Windows()) {
    if (auto* found = dynamic_cast<UINormalMB*>(w)) box = found;
  }
  ASSERT_NE(box, nullptr);
  AddWindowOfId(kWindowIdExchange, "trade", 0, 0, 50, 50);
  box->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0);
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"trading", 0xFF}));
}

TEST_F(MenuRequests, TheNameMenuKeepsTheNameCutToItsField) {
  const std::string name(30, 'z');
  Request(101, TextArg(name));
  EXPECT_EQ(GameModeActorMenu(mode).m_menuTargetName, std::string(24, 'z'));
  EXPECT_EQ(GameModeActorMenu(mode).m_menuCommands, (std::vector<int32_t>{11, 21}));
  Request(101, 0);
  EXPECT_EQ(GameModeActorMenu(mode).m_menuTargetName, std::string(24, 'z'));
  ExpectSent({Named(0x0202, std::string(24, 'z'), 24)}, [&] { Request(24, 1); });
}

TEST_F(MenuRequests, CompanionHoldsOnlyWhileItsScriptHostRuns) {
  auto* homun = new CNpc();
  homun->m_gid = 3001;
  mode.GetWorld()->m_objectList.push_back(homun);
  mode.GetWorld()->m_actorList.push_back(homun);
  context->m_homunId = 3001;
  mode.GetWorld()->m_idList = {7, 8};
  RunCommand(39);
  EXPECT_EQ(mode.GetWorld()->m_idList.size(), 2u);  // no host yet
  kestest::TempDir dir;
  kestest::ScopedCwd inDir(dir.Path());
  ASSERT_TRUE(plat::CreateDirectories("AI"));
  ASSERT_TRUE(kestest::WriteTextFile("AI/AI.lua", "function AI(id)\nend\n"));
  homun->m_companionAi[0] = std::make_unique<CMercenaryAI>(0);
  RunCommand(39);
  EXPECT_EQ(mode.GetWorld()->m_idList.size(), 2u);  // made, but no script running
  ASSERT_EQ(homun->m_companionAi[0]->LoadScript("./AI/AI.lua"), CMercenaryAI::kLoaded);
  RunCommand(39);
  const ActorRecord* record = homun->GetRecordA(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(*record, (ActorRecord{9, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(mode.GetWorld()->m_idList.empty());
}

}  // namespace
