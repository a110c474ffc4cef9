// Screenshot posts: the addresses from the data scripts, the form a post sends, the outcome's chat
// line by the service's answer (and an account the service refuses unlinked), and the token kept
// off plain http to other hosts.
#include "contents/twitter/twitterdatamgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "contents/asyncworkmgr.h"
#include "contents/connectsnsmgr.h"
#include "core/lua/luabridge.h"
#include "core/syslib/nmessagemgr.h"
#include "data/msgstringtable.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "support/http_test_server.h"
#include "support/image_writers.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kToken = "0123456789abcdef";

class TwitterPostTest : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    ASSERT_TRUE(NMessageMgr::CreateInstance());
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    ASSERT_TRUE(InstanceCAsyncWorkMgr()->Start());
    ASSERT_TRUE(CTwitterDataMgr::CreateEmptyForTest());
    ASSERT_TRUE(CConnectSnsMgr::CreateInstance());
    std::memcpy(context->m_login.webValue, kToken, 16);
    picture = dir.File("shot.jpg");
    kestest::WriteTextFile(picture, "\xFF\xD8jpeg bytes\xFF\xD9");
  }
  void TearDown() override {
    InstanceCAsyncWorkMgr()->StopWorkers();
    CConnectSnsMgr::DestroyInstance();
    CTwitterDataMgr::DestroyInstance();
    CAsyncWorkMgr::DestroyInstance();
    NMessageMgr::DestroyInstance();
    GamePacketTest::TearDown();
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
  void WriteScript(const std::string& name, const std::string& text) {
    kestest::WriteDataFile(dir.Path(), name, kestest::Bytes(text.begin(), text.end()));
  }
  std::string LastLine() const {
    const std::vector<std::string> lines = notices.ChatLineTexts();
    return lines.empty() ? std::string() : lines.back();
  }

  kestest::HttpTestServer server;
  kestest::WindowNoticeSpy notices;
  std::string picture;
};

TEST_F(TwitterPostTest, APostSendsThePictureTextAccountTokenAndSubmit) {
  server.SetReply({200, "ok", 0});
  ASSERT_TRUE(server.Start());
  CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  posts->SetUrls(server.Url("/sns/upload"), server.Url("/sns/auth"));
  ASSERT_TRUE(posts->RequestSend("", picture));
  CompleteWork();
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  const std::string& body = bodies[0];
  // The five parts, in the order the service reads them: the picture first.
  size_t last = 0;
  for (const std::string& part :
       {std::string(
            "name=\"image\"; filename=\"shot.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n\xFF\xD8jpeg bytes\xFF\xD9"),
        std::string("name=\"tweet\"\r\n\r\n\r\n"), std::string("name=\"AID\"\r\n\r\n2000001\r\n"),
        std::string("name=\"AuthToken\"\r\n\r\n") + kToken + "\r\n",
        std::string("name=\"submit\"\r\n\r\nsubmit\r\n")}) {
    const size_t at = body.find(part);
    ASSERT_NE(at, std::string::npos) << part;
    EXPECT_GE(at, last) << part << " comes after the part before it";
    last = at;
  }
  // Those five parts and no other.
  size_t names = 0;
  const std::string disposition = "form-data; name=\"";
  for (size_t at = body.find(disposition); at != std::string::npos; at = body.find(disposition, at + 1)) ++names;
  EXPECT_EQ(names, 5u);
  EXPECT_EQ(LastLine(), GetMsgString(CTwitterDataMgr::kMsgPosted));
  EXPECT_EQ(notices.managerMessages.back().a2, 0x0000FF);
}

struct OutcomeCase {
  int status;
  int message;
  bool stillLinked;
};

TEST_F(TwitterPostTest, TheServicesAnswerDecidesTheOutcome) {
  ASSERT_TRUE(server.Start());
  CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  posts->SetUrls(server.Url("/sns/upload"), "");
  const OutcomeCase cases[] = {
      {200, CTwitterDataMgr::kMsgPosted, true},      {204, CTwitterDataMgr::kMsgPosted, true},
      {500, CTwitterDataMgr::kMsgPostFailed, true},  {403, CTwitterDataMgr::kMsgPostFailed, false},
      {401, CTwitterDataMgr::kMsgPostFailed, false}, {302, CTwitterDataMgr::kMsgPostFailed, true},
  };
  for (const OutcomeCase& c : cases) {
    InstanceCConnectSnsMgr()->SetLinked(true);
    server.SetReply({c.status, "answer", 0});
    ASSERT_TRUE(posts->RequestSend("hello", picture));
    CompleteWork();
    EXPECT_EQ(LastLine(), GetMsgString(c.message)) << c.status;
    EXPECT_EQ(InstanceCConnectSnsMgr()->IsLinked(), c.stillLinked) << c.status;
  }
}

TEST_F(TwitterPostTest, AMissingPictureOrATransferThatFailsIsAFailure) {
  CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  ASSERT_TRUE(server.Start());
  posts->SetUrls(server.Url("/sns/upload"), "");
  ASSERT_TRUE(posts->RequestSend("hello", dir.File("missing.jpg")));
  CompleteWork();
  EXPECT_EQ(LastLine(), GetMsgString(CTwitterDataMgr::kMsgPostFailed));
  EXPECT_TRUE(server.Bodies().empty());
}

TEST_F(TwitterPostTest, TheTokenGoesOnlyOverHttpsOrToThisMachine) {
  CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  posts->SetUrls("http://sns.example/upload", "http://sns.example/auth");
  EXPECT_FALSE(posts->RequestSend("hello", picture));
  EXPECT_EQ(LastLine(), GetMsgString(CTwitterDataMgr::kMsgPostFailed));
  EXPECT_EQ(InstanceCAsyncWorkMgr()->InFlight(), 0u);
  EXPECT_EQ(posts->AuthPageAddress(), "");
  posts->SetUrls("", "https://sns.example/auth");
  EXPECT_EQ(posts->AuthPageAddress(), std::string("https://sns.example/auth?AID=2000001&AuthToken=") + kToken);
  posts->SetUrls("", "http://127.0.0.1:3000/auth");
  EXPECT_EQ(posts->AuthPageAddress(), std::string("http://127.0.0.1:3000/auth?AID=2000001&AuthToken=") + kToken);
  posts->SetUrls("", "");
  EXPECT_EQ(posts->AuthPageAddress(), "");
}

TEST_F(TwitterPostTest, TheAddressesComeFromTheDataScriptsTable) {
  CLuaBridge bridge;
  ASSERT_TRUE(bridge.Open());
  CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  posts->SetUrls("old", "old");
  EXPECT_FALSE(posts->LoadUrls(&bridge)) << "no table function";
  EXPECT_EQ(posts->GetUploadUrl(), "");
  EXPECT_EQ(posts->GetAuthUrl(), "");
  WriteScript("LuaFiles514\\urls.lua",
              "local t = {TwitterDataUrl = {Upload = \"https://h/up\"}}\n"
              "function GetTableStringValueForC(t1, k) local v = t[t1] and t[t1][k]\n"
              "  if v == nil then error(\"none\") end return v end\n");
  ASSERT_TRUE(bridge.LoadScript("urls", true, false));
  EXPECT_FALSE(posts->LoadUrls(&bridge)) << "no Auth";
  EXPECT_EQ(posts->GetUploadUrl(), "https://h/up");
  WriteScript("LuaFiles514\\urls2.lua",
              "local t = {TwitterDataUrl = {Upload = \"https://h/up\", Auth = \"https://h/auth\"}}\n"
              "function GetTableStringValueForC(t1, k) return t[t1][k] end\n");
  ASSERT_TRUE(bridge.LoadScript("urls2", true, false));
  EXPECT_TRUE(posts->LoadUrls(&bridge));
  EXPECT_EQ(posts->GetAuthUrl(), "https://h/auth");
}

// Start-up makes the manager only with both addresses: a table missing either key (or no scripts
// at all) makes nothing, so start-up stops with the manager's name.
TEST_F(TwitterPostTest, TheManagerIsMadeOnlyWithBothAddresses) {
  CTwitterDataMgr::DestroyInstance();
  CLuaBridge bridge;
  ASSERT_TRUE(bridge.Open());
  WriteScript("LuaFiles514\\common.lua",
              "function GetTableStringValueForC(t, k) local v = _G[t]\n"
              "  if type(v) == \"table\" and type(v[k]) == \"string\" then return v[k] end return nil end\n");
  ASSERT_TRUE(bridge.LoadScript("common", true, false));
  const struct {
    const char* table;
    bool made;
  } cases[] = {
      {"", false},
      {"TwitterDataUrl = {Upload = \"https://h/up\"}", false},
      {"TwitterDataUrl = {Auth = \"https://h/auth\"}", false},
      {"TwitterDataUrl = {Upload = \"https://h/up\", Auth = 7}", false},
      {"TwitterDataUrl = {Upload = \"https://h/up\", Auth = \"https://h/auth\"}", true},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "table" + std::to_string(n++);
    WriteScript("LuaFiles514\\" + name + ".lua", std::string("TwitterDataUrl = nil\n") + c.table + "\n");
    ASSERT_TRUE(bridge.LoadScript(name.c_str(), true, false)) << c.table;
    EXPECT_EQ(CTwitterDataMgr::CreateInstance(&bridge), c.made) << c.table;
    EXPECT_EQ(InstanceCTwitterDataMgr() != nullptr, c.made) << c.table;
    if (c.made) {
      EXPECT_EQ(InstanceCTwitterDataMgr()->GetAuthUrl(), "https://h/auth");
    }
    CTwitterDataMgr::DestroyInstance();
  }
  EXPECT_FALSE(CTwitterDataMgr::CreateInstance(nullptr)) << "no scripts";
  EXPECT_EQ(InstanceCTwitterDataMgr(), nullptr);
  ASSERT_TRUE(CTwitterDataMgr::CreateEmptyForTest());
}

}  // namespace
