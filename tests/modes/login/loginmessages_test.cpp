// The login mode's numbered messages, the server rows of the server list and the population words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/moderunner.h"
#include "modes/login/login_mode_fixture.h"
#include "platform/registry.h"
#include "serverpackets/loginpackets.h"
#include "ui/windowids.h"

namespace {

class LoginMessagesTest : public kestest::LoginModeTest {
 protected:
  intptr_t Send(int message, intptr_t a1 = 0, intptr_t a2 = 0) { return mode->HandleMessage(message, a1, a2, 0, 0); }
  intptr_t SendText(int message, const std::string& text) {
    return Send(message, reinterpret_cast<intptr_t>(text.c_str()));
  }
  void AddRecord(uint32_t charId, uint8_t slot) {
    CharacterRecord& r = mode->m_chars[static_cast<size_t>(mode->m_charCount++)];
    r.charId = charId;
    r.slot = slot;
  }
  void AddServer(const char* name, uint16_t kind) {
    ServerEntry& e = mode->m_servers[static_cast<size_t>(mode->m_serverCount++)];
    std::strcpy(e.name, name);
    e.kind = kind;
    e.port = 6121;
    const uint8_t ip[4] = {10, 0, 0, 7};
    std::memcpy(e.ip, ip, 4);
    std::strcpy(e.host, "char.example:6122");
  }
};

// ---- Texts typed in the windows ----

struct TextFieldCase {
  const char* name;
  int message;
  size_t fieldSize;
  char* (*field)(CLoginMode&);
};

class TextFieldTest : public LoginMessagesTest, public ::testing::WithParamInterface<TextFieldCase> {};

TEST_P(TextFieldTest, KeepsWhatFitsItsFieldWithTheTerminator) {
  const TextFieldCase& c = GetParam();
  const std::string longText(300, 'x');
  SendText(c.message, longText);
  const char* field = c.field(*mode);
  EXPECT_EQ(std::string(field, strnlen(field, c.fieldSize)), std::string(c.fieldSize - 1, 'x'));
  EXPECT_EQ(field[c.fieldSize - 1], '\0');
  SendText(c.message, "ok");
  EXPECT_STREQ(c.field(*mode), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TextFieldTest,
    ::testing::Values(TextFieldCase{"Password10007", 10007, 64, [](CLoginMode& m) { return m.m_password; }},
                      TextFieldCase{"Account10008", 10008, 64, [](CLoginMode& m) { return m.m_accountName; }},
                      TextFieldCase{"DeletionKey10012", 10012, 128, [](CLoginMode& m) { return m.m_deleteKey; }},
                      TextFieldCase{"NewName10015", 10015, 64, [](CLoginMode& m) { return m.m_newCharName; }},
                      TextFieldCase{"Code10024", 10024, 12, [](CLoginMode& m) { return m.m_verifyCode; }},
                      TextFieldCase{"ClassCode10038", 10038, 8, [](CLoginMode& m) { return m.m_accountClassCode; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginMessagesTest, AccountNameAlsoGoesToTheContextCutToItsField) {
  SendText(10008, std::string(40, 'a'));
  EXPECT_EQ(std::string(Login().accountName), std::string(sizeof(Login().accountName) - 1, 'a'));
  EXPECT_EQ(reinterpret_cast<const char*>(Send(10013)), mode->m_deleteKey);
  EXPECT_EQ(reinterpret_cast<const char*>(Send(10014)), mode->m_newCharName);
}

// ---- Records ----

TEST_F(LoginMessagesTest, RecordOfASlotIsTheFirstWithThatSlot) {
  EXPECT_EQ(Send(8, 0), 0);
  EXPECT_EQ(Send(258), 0) << "no last record in an empty list";
  AddRecord(10, 2);
  AddRecord(11, 5);
  AddRecord(12, 2);
  EXPECT_EQ(reinterpret_cast<CharacterRecord*>(Send(8, 2))->charId, 10u);
  EXPECT_EQ(reinterpret_cast<CharacterRecord*>(Send(8, 5))->charId, 11u);
  EXPECT_EQ(Send(8, 3), 0);
  EXPECT_EQ(reinterpret_cast<CharacterRecord*>(Send(258))->charId, 12u);
  EXPECT_EQ(mode->GetHighestSlot(), 5);
}

TEST_F(LoginMessagesTest, SelectingACharacterLoadsTheShortcutBarOfItsSlot) {
  CClientContext& context = *InstanceCClientContext();
  const int savedService = ClientInfo.ServiceType;
  ClientInfo.ServiceType = 1;
  context.m_selectedServerName = "server";
  const std::string key = ClientInfo.ClientRegistryKey + "\\ShortcutItem\\server";
  plat::CRegistryStore::Instance().SetString(HKEY_LOCAL_MACHINE, key, "SITEM013", "501");
  plat::CRegistryStore::Instance().SetString(HKEY_LOCAL_MACHINE, key, "SITEM015", "502");
  AddRecord(10, 3);
  context.m_login.selectedSlot = 3;
  Send(10009);
  EXPECT_EQ(context.m_charSlotNum, 3);
  EXPECT_EQ(context.m_nameSlots[0], "501");
  EXPECT_EQ(context.m_login.selected.charId, 10u);
  // Another slot without a record still gets its own bar.
  context.m_login.selectedSlot = 5;
  Send(10009);
  EXPECT_EQ(context.m_charSlotNum, 5);
  EXPECT_EQ(context.m_nameSlots[0], "502");
  ClientInfo.ServiceType = savedService;
}

TEST_F(LoginMessagesTest, SelectingACharacterTakesItsLevelAndVitalsFromTheRecord) {
  CClientContext& context = *InstanceCClientContext();
  context.InitPlayerDefaults();
  AddRecord(10, 2);
  CharacterRecord& r = mode->m_chars[0];
  r.status11 = 7;
  r.status55 = 3;
  r.hp = 40;
  r.maxHp = 45;
  r.sp = 9;
  r.maxSp = 11;
  context.m_login.selectedSlot = 2;
  Send(10009);
  EXPECT_EQ(context.m_baseLevel, 7);
  EXPECT_EQ(context.m_statusVar55, 3);
  EXPECT_EQ(context.m_hp, 40);
  EXPECT_EQ(context.m_maxHp, 45);
  EXPECT_EQ(context.m_snap.m_sp, 9);
  EXPECT_EQ(context.m_snap.m_maxSp, 11);
}

TEST_F(LoginMessagesTest, HighestSlotScanStopsAtTheFirstEmptyRecord) {
  EXPECT_EQ(mode->GetHighestSlot(), -1);
  AddRecord(10, 1);
  AddRecord(0, 0);
  AddRecord(12, 9);
  EXPECT_EQ(mode->GetHighestSlot(), 1);
}

TEST_F(LoginMessagesTest, NewCharacterParametersGoBothWays) {
  const int32_t values[8] = {9, 8, 7, 6, 5, 4, 3, 2};
  Send(10017, reinterpret_cast<intptr_t>(values));
  const auto* back = reinterpret_cast<const int32_t*>(Send(10016));
  EXPECT_TRUE(std::equal(values, values + 8, back));
}

// ---- Menu rows ----

TEST_F(LoginMessagesTest, MenuRowBeyondTheQueuedChoicesIsIgnored) {
  Msg(2163, "reserve move");
  Msg(2165, "rename");
  screens.OpenWindow(kWindowIdNewSelectChar);
  EXPECT_TRUE(mode->AddCharacterMenuEntry('-', false));
  EXPECT_TRUE(mode->AddCharacterMenuEntry('/', true));
  screens.Take();
  Send(24, 1);
  Send(24, 2);
  Send(24, -1);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"msg 277 6 334 0"}));
  Send(24, 0);
  EXPECT_EQ(screens.Take(), (std::vector<std::string>{"msg 277 6 415 0"}));
}

TEST_F(LoginMessagesTest, CharacterMenuIsPlacedAtTheMouseInsideTheScreen) {
  screens.mouseX = 1020;
  screens.mouseY = 10;
  ASSERT_TRUE(mode->AddCharacterMenuEntry('.', false));
  screens.ResizeWindow(kWindowIdMenu, 100, 50);
  ASSERT_TRUE(mode->AddCharacterMenuEntry('-', true));
  UIWindow* menu = screens.FindWindow(kWindowIdMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetX(), 1024 - 100);
  EXPECT_EQ(menu->GetY(), 11);
  EXPECT_FALSE(mode->AddCharacterMenuEntry('?', false)) << "an unknown action leaves the list empty";
}

// ---- Server rows and the server choice ----

TEST_F(LoginMessagesTest, ServerRowShowsTheColouredLoadFirstAndTheNameInBlack) {
  Msg(482, "[\xBD\xC5\xBC\xAD\xB9\xF6] ");           // "[신서버] "
  Msg(3261, "\xC4\xE8\xC0\xFB");                     // "쾌적"
  Msg(3259, " - \xC0\xAF\xB7\xE1\xBC\xAD\xB9\xF6");  // " - 유료서버"
  ServerEntry entry;
  std::strcpy(entry.name, "Name");
  entry.isNew = 1;
  entry.load = 0;
  EXPECT_EQ(CLoginMode::MakeServerRowText(entry), "^00B509\xC4\xE8\xC0\xFB  ^000000[\xBD\xC5\xBC\xAD\xB9\xF6] Name");
  entry.kind = 3;
  EXPECT_EQ(CLoginMode::MakeServerRowText(entry),
            "^00B509\xC4\xE8\xC0\xFB  ^000000[\xBD\xC5\xBC\xAD\xB9\xF6] Name - \xC0\xAF\xB7\xE1\xBC\xAD\xB9\xF6");
  entry.load = 7;
  entry.isNew = 0;
  entry.kind = 0;
  EXPECT_EQ(CLoginMode::MakeServerRowText(entry), "Name") << "an unknown load adds no colour";
}

TEST_F(LoginMessagesTest, ServerRowIsCutTo63BytesWithoutHalfACharacter) {
  ServerEntry entry;
  entry.load = 9;
  entry.kind = 4;
  Msg(3260,
      "\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1"
      "\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1"
      "\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1");
  std::strcpy(entry.name, "A");
  const std::string row = CLoginMode::MakeServerRowText(entry);
  EXPECT_EQ(row.size(), 63u) << "'A' and 31 whole characters";
  std::strcpy(entry.name, "");
  EXPECT_EQ(CLoginMode::MakeServerRowText(entry).size(), 62u);
}

TEST_F(LoginMessagesTest, ServerListHasOneRowPerEntry) {
  Msg(3261, "ok");
  AddServer("First", 0);
  AddServer("Second", 3);
  mode->ChangeState(CLoginMode::kStateServerList);
  ASSERT_EQ(screens.rows[kWindowIdSelectServer].size(), 2u);
  EXPECT_EQ(screens.rows[kWindowIdSelectServer][0], "^00B509ok  ^000000First");
  EXPECT_TRUE(screens.Has("msg 2 80 10003 \"NUMSERVER\""));
  EXPECT_TRUE(screens.Has("msg 2 40 0 0"));
}

TEST_F(LoginMessagesTest, PaidServerCannotBeChosen) {
  Msg(764, "free members cannot enter paid servers");
  AddServer("Paid", 3);
  Send(10003, 0);
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, "free members cannot enter paid servers");
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateServerList);
  EXPECT_EQ(Login().charServer.port, 0);
}

TEST_F(LoginMessagesTest, ChosenServerBecomesTheCharacterServer) {
  AddServer("Free", 4);
  Send(10003, -1);
  EXPECT_EQ(mode->m_selectedServer, -1);
  EXPECT_EQ(mode->m_pendingState, -1);
  Send(10003, 0);
  EXPECT_STREQ(Login().charServer.ip, "10.0.0.7");
  EXPECT_EQ(Login().charServer.port, 6121);
  EXPECT_STREQ(Login().charServer.host, "char.example:6122");
  EXPECT_STREQ(Login().serverName, "Free");
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateCharServerLogin);
  mode->m_pendingState = -1;
  Send(10003, 5);
  EXPECT_EQ(mode->m_pendingState, -1) << "an index past the list names no server";
}

// ---- State requests ----

struct StateMessageCase {
  const char* name;
  int state;  // the mode's current state
  int message;
  intptr_t a1;
  int pending;  // -1: nothing requested
};

class StateMessageTest : public LoginMessagesTest, public ::testing::WithParamInterface<StateMessageCase> {};

TEST_P(StateMessageTest, RequestsTheStateOnlyWhereItApplies) {
  mode->m_state = GetParam().state;
  Send(GetParam().message, GetParam().a1);
  EXPECT_EQ(mode->m_pendingState, GetParam().pending);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, StateMessageTest,
    ::testing::Values(StateMessageCase{"MakeCharacter", 7, 0, 10001, 8}, StateMessageCase{"Select", 7, 0, 10002, 9},
                      StateMessageCase{"BackToList", 8, 0, 10004, 7}, StateMessageCase{"Delete", 7, 0, 10010, 11},
                      StateMessageCase{"CreateIsNotACommand", 8, 0, 10005, -1},
                      StateMessageCase{"ServerListFromCharacterList", 7, 0, 10006, 6},
                      StateMessageCase{"ServerListOnlyFromCharacterList", 8, 0, 10006, -1},
                      StateMessageCase{"Create", 8, 10005, 0, 10}, StateMessageCase{"CancelServerList", 6, 10006, 0, 3},
                      StateMessageCase{"CancelReplayChooser", 27, 10006, 0, 3},
                      StateMessageCase{"CancelMapZones", 30, 10006, 0, 7},
                      StateMessageCase{"CancelElsewhere", 7, 10006, 0, -1},
                      StateMessageCase{"AccountLogin", 38, 10000, 0, 4}, StateMessageCase{"Pending", 3, 10037, 38, 38},
                      StateMessageCase{"BackToLogin", 9, 28, 0, 3}, StateMessageCase{"Agree", 1, 10018, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginMessagesTest, DisagreeQuits) {
  Send(10018, 0, 184);
  EXPECT_FALSE(CModeRunner::IsRunning());
  EXPECT_EQ(mode->m_pendingState, -1);
}

TEST_F(LoginMessagesTest, LostConnectionShowsItsBoxAndReturnsToTheLoginWindow) {
  Msg(2, "disconnected");
  Login().expectRawAccountId = true;
  Send(1);
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, "disconnected");
  EXPECT_FALSE(Login().expectRawAccountId);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateLoginWindow);
}

TEST_F(LoginMessagesTest, ChosenMapZoneBecomesTheOnlyEntry) {
  mode->m_mapStates = {{1, "a.gat"}, {4, "b.gat"}, {6, "c.gat"}};
  Send(10028, -1);
  EXPECT_EQ(mode->m_mapStates.size(), 3u);
  EXPECT_EQ(mode->m_pendingState, -1);
  Send(10028, 1);
  ASSERT_EQ(mode->m_mapStates.size(), 1u);
  EXPECT_EQ(mode->m_mapStates[0].index, 4);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateEnterZone);
}

TEST_F(LoginMessagesTest, VerificationCodesGoOutWithTheirRequests) {
  SendText(10024, "123456789012345");
  Send(23);
  Send(39);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].size(), 14u);
  EXPECT_EQ(sent[0][0] | (sent[0][1] << 8), 0x9A3);
  EXPECT_EQ(sent[1], (std::vector<uint8_t>{0xD0, 0x0A, '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
}

TEST_F(LoginMessagesTest, OtherMessagesReachTheModeBase) {
  Send(68, reinterpret_cast<intptr_t>("shot"));
  EXPECT_EQ(mode->m_screenshotRequested, 1);
  EXPECT_EQ(mode->m_text, "shot");
}

// ---- Population words ----

struct PopulationCase {
  uint16_t count;
  int message;
};

class PopulationTextTest : public LoginMessagesTest, public ::testing::WithParamInterface<PopulationCase> {};

TEST_P(PopulationTextTest, NamesTheRangeOfTheCount) {
  // Each of the five words its own text, so that the one chosen shows.
  const char* words[] = {"smooth", "normal", "busy", "crowded", "full"};
  for (int i = 0; i < 5; ++i) Msg(825 + i, words[i]);
  EXPECT_STREQ(CLoginMode::GetPopulationText(GetParam().count), words[GetParam().message - 825]);
}

INSTANTIATE_TEST_SUITE_P(Counts, PopulationTextTest,
                         ::testing::Values(PopulationCase{0, 825}, PopulationCase{1000, 825}, PopulationCase{1001, 826},
                                           PopulationCase{3000, 826}, PopulationCase{3001, 827},
                                           PopulationCase{6000, 827}, PopulationCase{6001, 828},
                                           PopulationCase{10000, 828}, PopulationCase{10001, 829},
                                           PopulationCase{65535, 829}));

}  // namespace
