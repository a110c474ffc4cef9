// One form post of a web work item: its parts in order with the service's headers, the texts cut
// at a zero byte and converted to UTF-8, any HTTP status a completed exchange, the time limit, and
// a token sent over plain http only to this machine.
#include "contents/curlposthander.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/curlmgr.h"
#include "platform/log.h"
#include "support/http_test_server.h"

namespace {

// One Hangul syllable: two bytes in CP949, three in UTF-8.
const std::string kCp949Han = "\xC7\xD1";
const std::string kUtf8Han = "\xED\x95\x9C";

std::string Part(const std::string& name, const std::string& value) {
  return "name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

// Whether the parts occur in the body in this order.
::testing::AssertionResult InOrder(const std::string& body, const std::vector<std::string>& parts) {
  size_t last = 0;
  for (const std::string& part : parts) {
    const size_t at = body.find(part, last);
    if (at == std::string::npos) return ::testing::AssertionFailure() << "missing or out of order: " << part;
    last = at + part.size();
  }
  return ::testing::AssertionSuccess();
}

TEST(CCURLMgrText, ConvertsUpToTheFirstZeroAndBack) {
  EXPECT_EQ(CCURLMgr::ToUTF8("A" + kCp949Han), "A" + kUtf8Han);
  EXPECT_EQ(CCURLMgr::FromUTF8("A" + kUtf8Han), "A" + kCp949Han);
  EXPECT_EQ(CCURLMgr::ToUTF8(std::string("a\0b", 3)), "a");
  EXPECT_EQ(CCURLMgr::FromUTF8(std::string("a\0b", 3)), "a");
  EXPECT_EQ(CCURLMgr::ToUTF8(""), "");
  EXPECT_EQ(CCURLMgr::FromUTF8(""), "");
  const std::string world = "Kes " + kCp949Han + kCp949Han;
  EXPECT_EQ(CCURLMgr::FromUTF8(CCURLMgr::ToUTF8(world)), world);
}

class CCURLPostHanderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }
  kestest::HttpTestServer server;
};

TEST_F(CCURLPostHanderTest, SendsThePartsInOrderWithTheServiceHeaders) {
  server.SetReply({200, "{\"Type\":1}"});
  CCURLPostHander post(server.Url("/account/save"));
  post.AddFormField("AID", "2000001");
  post.AddFormField("AuthToken", "0123456789abcdef");
  post.AddFormField("WorldName", CCURLMgr::ToUTF8(kCp949Han));
  post.AddFormField("data", std::string("a\0b", 3));
  post.AddFormField("empty", "");
  post.AddFormFile("Img", "e.bmp", {'B', 'M', 0, 7}, "application/octet-stream");
  ASSERT_EQ(post.Perform(), CCURLPostHander::kOk);
  EXPECT_EQ(post.GetResponseCode(), 200);
  EXPECT_EQ(post.GetResponseText(), "{\"Type\":1}");
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_TRUE(InOrder(
      bodies[0],
      {Part("AID", "2000001"), Part("AuthToken", "0123456789abcdef"), Part("WorldName", kUtf8Han), Part("data", "a"),
       Part("empty", ""), "name=\"Img\"; filename=\"e.bmp\"\r\n", "\r\n\r\n" + std::string("BM\0\x07", 4) + "\r\n"}));
  const std::string head = server.Heads()[0];
  EXPECT_EQ(head.rfind("POST /account/save ", 0), 0u) << head;
  for (const char* header :
       {"\r\nContent-Type: multipart/form-data", "\r\nExpect: 100-continue\r\n", "\r\nConnection: keep-alive\r\n"}) {
    EXPECT_NE(head.find(header), std::string::npos) << header;
  }
}

TEST_F(CCURLPostHanderTest, AnHttpErrorStatusIsACompletedExchangeWithItsBody) {
  server.SetReply({404, "no such account"});
  CCURLPostHander post(server.Url("/account/load"));
  post.AddFormField("AID", "1");
  EXPECT_EQ(post.Perform(), CCURLPostHander::kOk);
  EXPECT_EQ(post.GetResponseCode(), 404);
  EXPECT_EQ(post.GetResponseText(), "no such account");
}

TEST_F(CCURLPostHanderTest, AStalledServerFailsTheTransferAtTheTimeLimit) {
  server.SetReply({200, "late", 4000});
  CCURLPostHander post(server.Url("/account/load"));
  post.AddFormField("AID", "1");
  EXPECT_EQ(post.Perform(), CCURLPostHander::kTimedOut);
  EXPECT_EQ(post.GetResponseText(), "");
  server.Stop();  // ends the stalled reply at once
}

TEST(CCURLPostHanderAddress, ATokenGoesOverPlainHttpOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool safe;
  };
  const Case cases[] = {
      {"https://example.org/save", true},
      {"HTTPS://Example.org", true},
      {"http://127.0.0.1:3000/x", true},
      {"http://127.9.8.7/", true},
      {"http://LOCALHOST:8080/a", true},
      {"http://[::1]:3000/charconfig/save", true},
      {"http://example.org", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://127.0.0.1@example.org/", false},
      {"http://user@127.0.0.1/", true},
      {"http://128.0.0.1/", false},
      {"http://127.0.0/", false},
      {"http://127.0.0.256/", false},
      {"http://localhost.example.org/", false},
      {"http://[::2]/", false},
      {"ftp://127.0.0.1/", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CCURLPostHander::IsSafeAddress(c.url), c.safe) << c.url;
}

TEST_F(CCURLPostHanderTest, APlainHttpAddressOfAnotherHostIsRefusedAndLoggedOnce) {
  // A refused address is logged once per process: an address of its own for each run of this test.
  static int run = 0;
  const std::string address = "http://example.org/refused-once-" + std::to_string(++run);
  plat::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    CCURLPostHander post(address + "?AID=5");
    post.AddFormField("AuthToken", "secret-token-123");
    EXPECT_EQ(post.Perform(), CCURLPostHander::kRefusedAddress);
    EXPECT_EQ(post.GetResponseCode(), 0);
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(address + " is refused"));
  EXPECT_FALSE(log.Contains("secret-token-123"));
  EXPECT_FALSE(log.Contains("AID=5"));
  // The same form to this machine over plain http is sent.
  CCURLPostHander local(server.Url("/refused-once"));
  local.AddFormField("AuthToken", "secret-token-123");
  EXPECT_EQ(local.Perform(), CCURLPostHander::kOk);
  ASSERT_EQ(server.Bodies().size(), 1u);
  EXPECT_NE(server.Bodies()[0].find("secret-token-123"), std::string::npos);
}

}  // namespace
