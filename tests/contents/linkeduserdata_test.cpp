// The settings that follow the account and the character over the web service: what a load
// applies, what a leave uploads, and which answers change nothing.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/asyncworkmgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/syslib/nmessagemgr.h"
#include "data/datahooks.h"
#include "data/userhotkeymgr.h"
#include "data/whisperblockmgr.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "support/http_test_server.h"

namespace {

// The key script records its calls; the URL tables name the test's own service.
constexpr const char* kScripts = R"(
  calls = {}
  user = {}
  function ClearUserHotKeys(file) calls[#calls + 1] = "clear" user = {} end
  function SaveUserHotKeys(file) calls[#calls + 1] = "save" end
  function ChangeUserHotKey(group, key, description, key1, key2)
    calls[#calls + 1] = string.format("change %d %d %s %d %d", group, key, description, key1, key2)
    user[group .. ":" .. key] = { key1, key2, description }
  end
  function GetUserHotKeyInfo(group, key)
    local e = user[group .. ":" .. key]
    if e == nil then return 0, 0, "", "" end
    return e[1], e[2], "k", e[3]
  end
  function GetOriginalHotKeyInfo(group, key) return 0, 0, "", "" end
  AccountLinkedUserDataUrl = { Save = "SAVE", Load = "LOAD" }
  CharacterLinkedUserDataUrl = { Dev = "http://dev.example", Live = "LIVE", Local = "LOCAL" }
  function GetTableStringValueForC(table, key)
    local t = _G[table]
    if t == nil then return nil end
    return t[key]
  end
)";

constexpr uint32_t kAccount = 2000001;
constexpr uint32_t kCharacter = 150001;
constexpr const char* kWorld = "Kes";

class LinkedUserDataTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kestest::UseContextScript(*context, kScripts));
    DataHooks& hooks = GetDataHooks();
    hooks.dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
    // Tab 0 shows slots 5 and 6, tab 2 slot 9, tab 3 slot 1.
    hooks.hotKeyListSize = [](int32_t tab) { return tab == 0 ? 2 : tab >= 2 ? 1 : 0; };
    hooks.hotKeyIndex = [](int32_t tab, int32_t position) { return tab == 0 ? 5 + position : tab == 2 ? 9 : 1; };
    ASSERT_TRUE(CWhisperBlockMgr::CreateInstance());
    // The context made the key manager; Reset below clears what an earlier test left in it.
    ASSERT_NE(InstanceCUserHotkeyMgr(), nullptr);
    ASSERT_TRUE(CAccountLinkedUserDataMgr::CreateInstance());
    ASSERT_TRUE(CCharacterLinkedUserDataMgr::CreateInstance());
    std::memcpy(context->m_login.webValue, "0123456789abcdef", 16);
    account().Reset();
  }
  void TearDown() override {
    if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) {
      work->StopWorkers();
      CAsyncWorkMgr::DestroyInstance();
      NMessageMgr::DestroyInstance();
    }
    CCharacterLinkedUserDataMgr::DestroyInstance();
    CAccountLinkedUserDataMgr::DestroyInstance();
    CWhisperBlockMgr::DestroyInstance();
    ResetDataHooks();
    ClientInfo.ServerType = 0;
    StartupState.LaunchInfo.serviceWord[0] = '\0';
  }
  static CAccountLinkedUserDataMgr& account() { return *InstanceCAccountLinkedUserDataMgr(); }
  static CCharacterLinkedUserDataMgr& character() { return *InstanceCCharacterLinkedUserDataMgr(); }
  void LoadAccount(const std::string& answer, bool success = true) {
    AsyncWorkResult result;
    result.success = success;
    account().ApplyLoaded(result, kAccount, kWorld, answer);
  }
  void LoadCharacter(const std::string& answer, uint32_t characterId = kCharacter) {
    AsyncWorkResult result;
    result.success = true;
    character().ApplyLoaded(result, kAccount, characterId, kWorld, answer);
  }
  std::string Calls() {
    lua_State* state = context->m_luaBridge->GetState();
    std::string joined;
    lua_getglobal(state, "calls");
    for (int i = 1; i <= static_cast<int>(lua_objlen(state, -1)); ++i) {
      lua_rawgeti(state, -1, i);
      joined += std::string(lua_tostring(state, -1)) + ";";
      lua_pop(state, 1);
    }
    lua_pop(state, 1);
    luaL_dostring(state, "calls = {}");
    return joined;
  }
  void StartWork() {
    ASSERT_TRUE(NMessageMgr::CreateInstance());
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    ASSERT_TRUE(InstanceCAsyncWorkMgr()->Start());
  }
  void CompleteWork() {
    CAsyncWorkMgr* work = InstanceCAsyncWorkMgr();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (work->InFlight() > 0 && std::chrono::steady_clock::now() < until) {
      work->ProcessResponses(1000);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(work->InFlight(), 0u);
  }

  kestest::ScopedClientContext context;
};

TEST_F(LinkedUserDataTest, ResetReadsTheAccountAddressesFromTheScripts) {
  EXPECT_EQ(account().SaveUrl(), "SAVE");
  EXPECT_EQ(account().LoadUrl(), "LOAD");
  luaL_dostring(context->m_luaBridge->GetState(), "AccountLinkedUserDataUrl = nil");
  account().Reset();
  EXPECT_EQ(account().SaveUrl(), "") << "a failed call leaves the address empty";
  EXPECT_FALSE(account().IsDocumentLoaded());
  EXPECT_EQ(account().LoadedWorldName(), "unknown");
}

TEST_F(LinkedUserDataTest, AFirstFormDocumentIsReboundAndRewrittenInTheSecondForm) {
  LoadAccount(R"({"Type":1,"data":{"UserHotkey":[
      {"tab":1,"index":5,"key1":17,"key2":0,"desc":"x"},
      {"tab":-1,"index":6,"key1":1,"key2":0,"desc":"y"},
      {"tab":0,"key1":2,"key2":0,"desc":"no index"},
      "not an entry",
      {"tab":0,"index":"5","key1":3,"key2":0,"desc":"a string index"}]}})");
  EXPECT_EQ(Calls(), "clear;change 3 5 x 17 0;save;");
  ASSERT_TRUE(account().IsDocumentLoaded());
  // The bindings now hold tab 2's slot 9 only through the script's own table: bind one the layout
  // shows so the upload has an entry.
  InstanceCUserHotkeyMgr()->ChangeUserHotKey(2, 9, 65, 0, "Map");
  EXPECT_EQ(account().BuildSaveDocument(), R"({
   "data" : {
      "EmotionHotkey" : [ "", "", "", "", "", "", "", "", "", "" ],
      "UserHotkey" : null,
      "UserHotkey_V2" : {
         "EmotionTab" : null,
         "InterfaceTab" : [
            {
               "desc" : "Map",
               "index" : 9,
               "key1" : 65,
               "key2" : 0
            }
         ],
         "SkillBar_1Tab" : null,
         "SkillBar_2Tab" : null
      }
   }
}
)");
}

TEST_F(LinkedUserDataTest, SecondFormTabsFollowTheIndexAndDescriptionRule) {
  plat::LogCapture log;
  LoadAccount(R"({"Type":1,"data":{"UserHotkey_V2":{
      "SkillBar_1Tab":[{"index":5,"key1":1,"key2":2,"desc":"Hit"},{"index":-1,"key1":0,"key2":0,"desc":""},
                       {"index":-1,"key1":0,"key2":0,"desc":"skipped"}],
      "InterfaceTab":[{"index":9,"key1":3,"key2":0,"desc":"bad\u0001desc"},
                      {"index":9,"key1":3,"key2":0,"desc":")" +
              std::string(65, 'd') + R"("}],
      "EmotionTab":[{"index":1,"key1":4,"key2":0,"desc":"Wave"}]}}})");
  EXPECT_EQ(Calls(), "clear;change 1 5 Hit 1 2;change 1 -1  0 0;change 4 1 Wave 4 0;save;");
  EXPECT_TRUE(log.Contains("description of 8 bytes is skipped"));
  EXPECT_TRUE(log.Contains("description of 65 bytes is skipped"));
  EXPECT_EQ(InstanceCUserHotkeyMgr()->m_loadedFromAccount, 1);
}

TEST_F(LinkedUserDataTest, EmotionTextsTakeTenAtMostAndAShortListUploadsAllTen) {
  context->m_emotionHotkeys.assign(10, "old");
  LoadAccount(R"({"Type":1,"data":{"EmotionHotkey":["0","1","2","3","4","5","6","7","8","9","10","11"]}})");
  EXPECT_EQ(context->m_emotionHotkeys[0], "0");
  EXPECT_EQ(context->m_emotionHotkeys[9], "9");
  EXPECT_FALSE(context->IsEmotionHotkeyChanged());

  account().Reset();
  context->m_emotionHotkeys.assign(10, "old");
  LoadAccount(R"({"Type":1,"data":{"EmotionHotkey":["a","b","c"]}})");
  EXPECT_EQ(context->m_emotionHotkeys[2], "c");
  EXPECT_EQ(context->m_emotionHotkeys[3], "old") << "texts past the list keep their values";
  const std::string document = account().BuildSaveDocument();
  EXPECT_NE(document.find(R"("EmotionHotkey" : [ "a", "b", "c", "old", "old", "old", "old", "old", "old", "old" ])"),
            std::string::npos)
      << document;

  account().Reset();
  LoadAccount(R"({"Type":1,"data":{"EmotionHotkey":"x","WhisperBlockList":{"a":1},"UserHotkey_V2":7}})");
  EXPECT_TRUE(account().IsDocumentLoaded()) << "members of another kind read as missing";
}

TEST_F(LinkedUserDataTest, OnlyBlocksAfterTheLoadCountAndThenTheWholeListGoesUp) {
  CWhisperBlockMgr& blocks = *InstanceCWhisperBlockMgr();
  blocks.Add("Early");
  context->m_emotionHotkeys.assign(10, "");
  LoadAccount(R"({"Type":1,"data":{"WhisperBlockList":["Wanderer"],"EmotionHotkey":["","","","","","","","","",""]}})");
  EXPECT_TRUE(blocks.IsBlocked("Wanderer"));
  EXPECT_EQ(account().BuildSaveDocument(), "") << "the list's own names are no change";
  blocks.Add("Later");
  EXPECT_NE(account().BuildSaveDocument().find(R"("WhisperBlockList" : [ "Early", "Later", "Wanderer" ])"),
            std::string::npos);
}

TEST_F(LinkedUserDataTest, AnswersThatAreNotAcceptedNeverUpload) {
  struct Case {
    const char* answer;
    bool success;
    bool accepted;
  };
  StartWork();
  for (const Case& c : {Case{R"({"Type":2})", true, true}, Case{"{}", true, false}, Case{R"({"Type":3})", true, false},
                        Case{"[1,2]", true, false}, Case{"not json", true, false}, Case{R"({"Type":1})", false, false},
                        Case{R"({"Type":"1"})", true, false}}) {
    account().Reset();
    context->m_emotionHotkeys.assign(10, "");
    LoadAccount(c.answer, c.success);
    EXPECT_EQ(account().IsDocumentLoaded(), c.accepted) << c.answer;
    EXPECT_EQ(account().IsLoaded(), c.accepted) << c.answer << ": a configured load that fails says so";
    if (c.accepted) {
      EXPECT_EQ(account().BuildSaveDocument(), "") << c.answer << ": nothing changed since";
    }
    account().Save();
    EXPECT_EQ(account().UploadsInFlight(), 0) << c.answer;
  }
  account().Reset();
  LoadAccount(R"({"Type":2})");
  LoadAccount(R"({"Type":1,"data":{"WhisperBlockList":["Second"]}})");
  EXPECT_FALSE(InstanceCWhisperBlockMgr()->IsBlocked("Second")) << "a second answer is ignored while loaded";
}

TEST_F(LinkedUserDataTest, WithoutAnAddressAFailedLoadIsNoFailure) {
  luaL_dostring(context->m_luaBridge->GetState(), "AccountLinkedUserDataUrl = nil");
  account().Reset();
  LoadAccount("", false);
  EXPECT_TRUE(account().IsLoaded());
  EXPECT_FALSE(account().IsDocumentLoaded());
}

TEST_F(LinkedUserDataTest, TheAccountSaveGoesUpWithItsFieldsAndTheShutdownSeesItEnd) {
  kestest::HttpTestServer server;
  server.SetReply({200, R"({"Type":2})"});
  ASSERT_TRUE(server.Start());
  StartWork();
  luaL_dostring(context->m_luaBridge->GetState(), ("AccountLinkedUserDataUrl = { Save = '" + server.Url("/save") +
                                                   "', Load = '" + server.Url("/load") + "' }")
                                                      .c_str());
  account().Reset();
  account().RequestLoad(kAccount, "Kes \xC7\xD1");  // "Kes 한"
  CompleteWork();
  ASSERT_TRUE(account().IsDocumentLoaded());
  account().RequestLoad(kAccount, "Kes \xC7\xD1");
  EXPECT_EQ(InstanceCAsyncWorkMgr()->InFlight(), 0u) << "the account already loaded is not asked again";
  InstanceCWhisperBlockMgr()->Add("Wanderer");
  account().Save();
  EXPECT_EQ(account().UploadsInFlight(), 1);
  CompleteWork();
  EXPECT_EQ(account().UploadsInFlight(), 0);
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 2u);
  const std::string& save = bodies[1];
  size_t at = 0;
  for (const std::string part : {"name=\"AID\"\r\n\r\n2000001\r\n", "name=\"AuthToken\"\r\n\r\n0123456789abcdef\r\n",
                                 "name=\"WorldName\"\r\n\r\nKes \xED\x95\x9C\r\n", "name=\"data\"", "\"Wanderer\""}) {
    const size_t found = save.find(part, at);
    ASSERT_NE(found, std::string::npos) << part;
    at = found + part.size();
  }
  EXPECT_EQ(bodies[0].find("AuthToken"), std::string::npos) << "the load carries no token";
}

struct EndpointCase {
  int32_t serverType;
  const char* edition;
  const char* endpoint;
};

TEST_F(LinkedUserDataTest, TheCharacterEndpointFollowsTheServerTypeAndEdition) {
  for (const EndpointCase& c :
       {EndpointCase{0, "Dev", "Dev"}, EndpointCase{0, "", "Live"}, EndpointCase{1, "xQmTessel", "Dev"},
        EndpointCase{1, "Dev", "Live"}, EndpointCase{2, "Dev", "Local"}, EndpointCase{5, "Dev", nullptr}}) {
    const char* endpoint = CCharacterLinkedUserDataMgr::EndpointFor(c.serverType, c.edition);
    EXPECT_STREQ(endpoint, c.endpoint) << c.serverType << " " << c.edition;
  }
  ClientInfo.ServerType = 1;
  std::strcpy(StartupState.LaunchInfo.serviceWord, "QmTessel");
  character().Reset();
  EXPECT_EQ(character().SaveUrl(), "http://dev.example:3000/charconfig/save");
  EXPECT_EQ(character().LoadUrl(), "http://dev.example:3000/charconfig/load");
  ClientInfo.ServerType = 5;
  character().Reset();
  EXPECT_EQ(character().LoadUrl(), "http://dev.example:3000/charconfig/load") << "type 5 keeps the previous ones";
}

TEST_F(LinkedUserDataTest, KeptLevelsCountBothPartsAsChangedAndEmptyPartsGoUpAsNull) {
  LoadCharacter(R"({"Type":4})");
  EXPECT_TRUE(character().IsDocumentLoaded());
  EXPECT_EQ(context->GetInstantVar(7), 1);
  EXPECT_EQ(context->GetInstantVar(8), 1);
  EXPECT_EQ(character().BuildSaveDocument(),
            "{\n   \"data\" : {\n      \"HomunSkillInfo\" : null,\n"
            "      \"UseSkillInfo\" : null\n   }\n}\n");
}

TEST_F(LinkedUserDataTest, ACharacterDocumentSetsTheUseLevelsOfItsRanges) {
  context->m_skills.m_skillUseValues.assign(5237, 0);
  context->m_skills.m_homunSkillValues.assign(45, 0);
  context->m_skills.SetSkillUseValue(28, 9);
  LoadCharacter(R"({"Type":1,"data":{"UseSkillInfo":[{"SKID":5,"SKLv":3},{"SKID":28},{"SKID":9999,"SKLv":1}],
                   "HomunSkillInfo":[{"HomunSKID":8050,"HomunSKLv":2},{"HomunSKID":8010,"HomunSKLv":4}]}})");
  EXPECT_EQ(context->m_skills.GetSkillUseValue(5), 3);
  EXPECT_EQ(context->m_skills.GetSkillUseValue(28), 0) << "no level reads as 0";
  EXPECT_EQ(context->m_skills.GetHomunSkillValue(8010), 4);
  EXPECT_EQ(context->m_skills.GetHomunSkillValue(8044), 0);
  EXPECT_EQ(character().BuildSaveDocument(), "") << "nothing changed by the player";
  SkillInfoRecord bash;
  bash.id = 5;
  context->m_skills.m_skillTreeLists[1].push_back(bash);
  context->SetInstantVar(7, 1, 0);
  EXPECT_NE(character().BuildSaveDocument().find("\"SKID\" : 5,\n            \"SKLv\" : 3"), std::string::npos)
      << character().BuildSaveDocument();
}

TEST_F(LinkedUserDataTest, NoUploadGoesUnderAnotherCharactersId) {
  StartWork();
  LoadCharacter(R"({"Type":4})");
  ASSERT_TRUE(character().IsDocumentLoaded());
  character().RequestLoad(kAccount, 0, kWorld);
  EXPECT_EQ(InstanceCAsyncWorkMgr()->InFlight(), 0u) << "character id 0 posts no load";
  EXPECT_TRUE(character().IsDocumentLoaded());
  character().RequestLoad(kAccount, kCharacter + 1, kWorld);
  EXPECT_FALSE(character().IsDocumentLoaded()) << "until the new character's answer, nothing goes up";
  character().Save();
  EXPECT_EQ(character().UploadsInFlight(), 0);
  CompleteWork();
  EXPECT_FALSE(character().IsDocumentLoaded()) << "its load to an unreachable address failed";
}

}  // namespace
