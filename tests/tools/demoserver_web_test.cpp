// The demo server's web service for the linked settings, reached with the client's own transport:
// every account starts from the world file's document, a save's members replace the document's,
// and a character never saved is answered with the kept-levels kind. Screenshot posts are taken
// with their five parts in order and logged without the token; the linking page is a GET.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "contents/curlposthander.h"
#include "contents/twitter/twittersendwork.h"
#include "demoserver/server.h"
#include "demoserver/webservice.h"
#include "platform/socket.h"
#include "support/demo_world.h"
#include "support/map_writers.h"
#include "support/temp_dir.h"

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

  // A screenshot post whose parts come in the order given; the picture wherever "image" stands.
  int PostShot(const std::vector<std::pair<std::string, std::string>>& parts, const std::string& picture) {
    CCURLPostHander post("http://127.0.0.1:" + std::to_string(server->WebPort()) + "/sns/upload");
    for (const auto& [name, value] : parts) {
      if (name == "image") {
        post.AddFormFile(name, "ForSnsscreen000.jpg", std::vector<uint8_t>(picture.begin(), picture.end()),
                         "image/jpeg");
      } else {
        post.AddFormField(name, value);
      }
    }
    EXPECT_EQ(post.Perform(), CCURLPostHander::kOk);
    return post.GetResponseCode();
  }
  // The whole answer to a GET of the path, as the user's browser asks for it.
  std::string Get(const std::string& target) {
    plat::TcpSocket socket;
    if (!socket.Create() || socket.Connect("127.0.0.1", server->WebPort()) == plat::SocketStatus::Failed ||
        socket.WaitWritable(3000) != plat::SocketReady::Ready) {
      return {};
    }
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    if (socket.Send(request.data(), request.size()).bytes != request.size()) return {};
    std::string answer;
    char chunk[4096];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until) {
      const plat::SocketReady ready = socket.WaitReadable(100);
      if (ready == plat::SocketReady::Failed) break;
      if (ready == plat::SocketReady::NotReady) continue;
      const plat::SocketResult r = socket.Recv(chunk, sizeof chunk);
      if (r.status == plat::SocketStatus::WouldBlock) continue;
      if (r.status != plat::SocketStatus::Ok || r.bytes == 0) break;
      answer.append(chunk, r.bytes);
    }
    return answer;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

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

TEST_F(DemoWebServiceTest, AScreenshotPostIsTakenWithItsFivePartsInOrderAndLoggedWithoutTheToken) {
  const std::string picture("\xFF\xD8\0\r\n--jpeg\xFF\xD9", 12);
  const std::string token = "0123456789abcdef";
  std::vector<std::pair<std::string, std::string>> parts = {{"image", ""},
                                                            {"tweet", "   #Kes#Kestrune\nsecond line"},
                                                            {"AID", "2000001"},
                                                            {"AuthToken", token},
                                                            {"submit", "submit"}};
  EXPECT_EQ(PostShot(parts, picture), 200);
  // Out of order, a part short, or no account number: refused.
  auto swapped = parts;
  std::swap(swapped[0], swapped[1]);
  auto shorter = parts;
  shorter.pop_back();
  auto noAccount = parts;
  noAccount[2].second = "2000001 or 1";
  for (const auto& refused : {swapped, shorter, noAccount}) EXPECT_EQ(PostShot(refused, picture), 400);
  server->Stop();
  // The line break of the text cannot start a log line of its own.
  EXPECT_TRUE(Logged("web: sns post from account 2000001: 12 image bytes, text    #Kes#Kestrune second line"));
  for (const std::string& line : log) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

// The client's own post work item against the demo's service: its form is the one the service reads.
TEST_F(DemoWebServiceTest, TheClientsScreenshotPostIsTaken) {
  kestest::TempDir shots;
  const std::string picture = shots.File("ForSnsscreen000.jpg");
  ASSERT_TRUE(kestest::WriteTextFile(picture,
                                     "\xFF\xD8"
                                     "demo\xFF\xD9"));
  CTwitterDataSendAsyncWork work(CTwitterDataSendAsyncWork::kPoolName);
  work.Init("http://127.0.0.1:" + std::to_string(server->WebPort()) + "/sns/upload", 2000001, "hello", picture,
            "0123456789abcdef");
  EXPECT_FALSE(work.Execute());
  EXPECT_TRUE(work.GetResult().success);
  EXPECT_EQ(work.GetResponseCode(), 200);
  server->Stop();
  EXPECT_TRUE(Logged("web: sns post from account 2000001: 8 image bytes, text hello"));
}

TEST_F(DemoWebServiceTest, TheLinkingPageIsAPageForTheAccount) {
  const std::string page = Get("/sns/auth?AID=2000001&AuthToken=0123456789abcdef");
  EXPECT_EQ(page.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << page;
  EXPECT_NE(page.find("Content-Type: text/html"), std::string::npos) << page;
  EXPECT_NE(page.find("Account 2000001 is linked"), std::string::npos) << page;
  EXPECT_EQ(Get("/sns/auth?AuthToken=x").rfind("HTTP/1.1 400", 0), 0u) << "no account";
  EXPECT_EQ(Get("/sns/elsewhere").rfind("HTTP/1.1 404", 0), 0u);
  server->Stop();
  EXPECT_TRUE(Logged("web: sns linking page for account 2000001"));
  for (const std::string& line : log) EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
}

}  // namespace
