// The demo server's web service for the linked settings, reached with the client's own transport:
// every account starts from the world file's document, a save's members replace the document's,
// and a character never saved is answered with the kept-levels kind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "contents/curlposthander.h"
#include "demoserver/server.h"
#include "demoserver/webservice.h"
#include "support/demo_world.h"
#include "support/map_writers.h"

namespace {

std::vector<uint8_t> SmallMap() {
  kestest::GatFile gat;
  gat.width = gat.height = 16;
  gat.cells.assign(16 * 16, CAttrCell{{0, 0, 0, 0}, 0});
  return kestest::MakeGat(gat);
}

TEST(DemoWebServiceForms, FieldsAreReadByNameAndAMalformedBodyIsRefused) {
  const std::string type = "multipart/form-data; boundary=XyZ";
  std::map<std::string, std::string> fields;
  ASSERT_TRUE(demoserver::ReadFormFields(
      type,
      "--XyZ\r\nContent-Disposition: form-data; name=\"AID\"\r\n\r\n2000001\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{\"a\":\r\n1}\r\n--XyZ--\r\n",
      fields));
  EXPECT_EQ(fields["AID"], "2000001");
  EXPECT_EQ(fields["data"], "{\"a\":\r\n1}") << "a line end inside a field stays";
  for (const std::string& body : {std::string("--XyZ\r\nno headers end"), std::string("plain"),
                                  std::string("--XyZ\r\nA: b\r\n\r\nno closing delimiter")}) {
    std::map<std::string, std::string> ignored;
    EXPECT_FALSE(demoserver::ReadFormFields(type, body, ignored)) << body;
  }
  std::map<std::string, std::string> ignored;
  EXPECT_FALSE(demoserver::ReadFormFields("text/plain", "--XyZ--", ignored));
}

class DemoWebServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    auto world = kestest::MakeDemoWorld(SmallMap(), 1000, &log);
    ASSERT_NE(world, nullptr);
    server = std::make_unique<demoserver::DemoServer>(std::move(world));
    ASSERT_TRUE(server->ListenWeb(0));
    ASSERT_TRUE(server->Start());
  }
  void TearDown() override { server->Stop(); }
  std::string Post(const std::string& path, const std::map<std::string, std::string>& fields) {
    CCURLPostHander post("http://127.0.0.1:" + std::to_string(server->WebPort()) + path);
    for (const auto& [name, value] : fields) post.AddFormField(name, value);
    EXPECT_EQ(post.Perform(), CCURLPostHander::kOk) << path;
    EXPECT_EQ(post.GetResponseCode(), 200) << path;
    return post.GetResponseText();
  }

  std::vector<std::string> log;
  std::unique_ptr<demoserver::DemoServer> server;
};

TEST_F(DemoWebServiceTest, AnAccountStartsFromTheSeededDocumentAndKeepsWhatItSaves) {
  const std::map<std::string, std::string> account = {{"AID", "2000001"}, {"WorldName", "Kestrune Demo"}};
  EXPECT_EQ(Post("/account/load", account),
            R"({"Type":1,"data":{"EmotionHotkey":["Hello from the web!","","","","","","","","",""]}})");
  std::map<std::string, std::string> save = account;
  save["AuthToken"] = "0123456789abcdef";
  save["data"] = R"({"data":{"WhisperBlockList":["Wanderer"]}})";
  EXPECT_EQ(Post("/account/save", save), R"({"Type":1})");
  EXPECT_EQ(Post("/account/load", account),
            R"({"Type":1,"data":{"EmotionHotkey":["Hello from the web!","","","","","","","","",""],)"
            R"("WhisperBlockList":["Wanderer"]}})");
  save["data"] = "not a document";
  EXPECT_EQ(Post("/account/save", save), R"({"Type":0})");
  EXPECT_EQ(Post("/account/load", {{"AID", "x"}, {"WorldName", "w"}}), R"({"Type":0})") << "no account number";
  server->Stop();
  EXPECT_NE(std::find(log.begin(), log.end(), "web: account 2000001/Kestrune Demo saved WhisperBlockList"), log.end());
}

TEST_F(DemoWebServiceTest, ACharacterNeverSavedIsAnsweredWithTheKeptLevels) {
  const std::map<std::string, std::string> character = {
      {"AID", "2000001"}, {"GID", "150001"}, {"AuthToken", "t"}, {"WorldName", "Kestrune Demo"}};
  EXPECT_EQ(Post("/charconfig/load", character), R"({"Type":4})");
  std::map<std::string, std::string> save = character;
  save["data"] = R"({"data":{"UseSkillInfo":[{"SKID":5,"SKLv":3}],"HomunSkillInfo":null}})";
  EXPECT_EQ(Post("/charconfig/save", save), R"({"Type":1})");
  EXPECT_EQ(Post("/charconfig/load", character),
            R"({"Type":1,"data":{"HomunSkillInfo":null,"UseSkillInfo":[{"SKID":5,"SKLv":3}]}})");
}

}  // namespace
