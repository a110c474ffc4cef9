#include "platform/httppost.h"

#include <gtest/gtest.h>

#include <string>

#include "support/http_test_server.h"

namespace {

using plat::HttpPostStatus;

struct PostCase {
  const char* name;
  kestest::HttpTestReply reply;
  size_t maxReplyBytes;
  uint32_t timeoutMs;
  HttpPostStatus status;
  int32_t httpCode;
  std::string reply_body;
};

class HttpPostCases : public ::testing::TestWithParam<PostCase> {};

TEST_P(HttpPostCases, AnswersAsTheServerReplies) {
  const PostCase& c = GetParam();
  kestest::HttpTestServer server;
  server.SetReply(c.reply);
  ASSERT_TRUE(server.Start());
  plat::HttpPostRequest request;
  request.url = server.Url("/emblem");
  request.fields = {{"AID", "2000001"}, {"GDID", "77"}};
  request.maxReplyBytes = c.maxReplyBytes;
  request.timeoutMs = c.timeoutMs;
  const plat::HttpPostResult result = plat::HttpPostForm(request);
  EXPECT_EQ(result.status, c.status);
  if (c.status == HttpPostStatus::Ok) {
    EXPECT_EQ(result.httpCode, c.httpCode);
  }
  EXPECT_EQ(std::string(result.reply.begin(), result.reply.end()), c.reply_body);
}

INSTANTIATE_TEST_SUITE_P(
    HttpReplies, HttpPostCases,
    ::testing::Values(
        PostCase{"Success", {200, "GIF89a-bytes", 0}, 1024, 3000, HttpPostStatus::Ok, 200, "GIF89a-bytes"},
        // An error status is an answer like any other: the caller reads the code.
        PostCase{"NotFound", {404, "missing", 0}, 1024, 3000, HttpPostStatus::Ok, 404, "missing"},
        PostCase{
            "ExactlyTheLimit", {200, std::string(64, 'x'), 0}, 64, 3000, HttpPostStatus::Ok, 200, std::string(64, 'x')},
        PostCase{"Oversize", {200, std::string(65, 'x'), 0}, 64, 3000, HttpPostStatus::TooLarge, 0, ""},
        PostCase{"Timeout", {200, "late", 3000}, 1024, 300, HttpPostStatus::TimedOut, 0, ""}),
    [](const ::testing::TestParamInfo<PostCase>& info) { return std::string(info.param.name); });

TEST(HttpPost, SendsTheFieldsAsAFormInOrder) {
  kestest::HttpTestServer server;
  ASSERT_TRUE(server.Start());
  plat::HttpPostRequest request;
  request.url = server.Url("/emblem");
  // A value is sent up to its first zero byte.
  request.fields = {{"AID", "2000001"}, {"WorldName", std::string("Kes\0tail", 8)}, {"GDID", "77"}};
  ASSERT_EQ(plat::HttpPostForm(request).status, HttpPostStatus::Ok);
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  const std::string& body = bodies[0];
  const size_t aid = body.find("name=\"AID\"\r\n\r\n2000001\r\n");
  const size_t world = body.find("name=\"WorldName\"\r\n\r\nKes\r\n");
  const size_t gdid = body.find("name=\"GDID\"\r\n\r\n77\r\n");
  ASSERT_NE(aid, std::string::npos) << body;
  ASSERT_NE(world, std::string::npos) << body;
  ASSERT_NE(gdid, std::string::npos) << body;
  EXPECT_LT(aid, world);
  EXPECT_LT(world, gdid);
  EXPECT_EQ(body.find("tail"), std::string::npos);
}

TEST(HttpPost, SendsFilePartsAfterTheFieldsWithTheirNameAndType) {
  kestest::HttpTestServer server;
  ASSERT_TRUE(server.Start());
  plat::HttpPostRequest request;
  request.url = server.Url("/emblem");
  request.fields = {{"GDID", "77"}};
  // Binary bytes with a zero and a line break go whole; an empty file is still a part.
  const std::string picture("BM\0\r\n\xFFtail", 8);
  request.files = {{"Img", "kestrel.bmp", std::vector<uint8_t>(picture.begin(), picture.end()), "image/bmp"},
                   {"Empty", "none.gif", {}, ""}};
  ASSERT_EQ(plat::HttpPostForm(request).status, HttpPostStatus::Ok);
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  const std::string& body = bodies[0];
  const size_t gdid = body.find("name=\"GDID\"\r\n\r\n77\r\n");
  const size_t img =
      body.find("name=\"Img\"; filename=\"kestrel.bmp\"\r\nContent-Type: image/bmp\r\n\r\n" + picture + "\r\n");
  const size_t empty = body.find("name=\"Empty\"; filename=\"none.gif\"\r\n");
  ASSERT_NE(gdid, std::string::npos) << body;
  ASSERT_NE(img, std::string::npos) << body;
  ASSERT_NE(empty, std::string::npos) << body;
  EXPECT_LT(gdid, img);
  EXPECT_LT(img, empty);
}

// A file part may stand before any field: before the first, between two, or past the last (a
// place beyond the fields is the end).
TEST(HttpPost, FilePartsStandWhereTheirPlaceAmongTheFieldsSays) {
  kestest::HttpTestServer server;
  ASSERT_TRUE(server.Start());
  plat::HttpPostRequest request;
  request.url = server.Url("/sns/upload");
  request.fields = {{"tweet", "hi"}, {"AID", "7"}};
  request.files = {
      {"late", "c.jpg", {'c'}, "", 99}, {"first", "a.jpg", {'a'}, "", 0}, {"middle", "b.jpg", {'b'}, "", 1}};
  ASSERT_EQ(plat::HttpPostForm(request).status, HttpPostStatus::Ok);
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  size_t last = 0;
  for (const char* name : {"name=\"first\"", "name=\"tweet\"", "name=\"middle\"", "name=\"AID\"", "name=\"late\""}) {
    const size_t at = bodies[0].find(name);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GT(at, last) << name;
    last = at;
  }
}

TEST(HttpPost, RefusesAddressesOtherThanHttp) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://", "",
                          "127.0.0.1/emblem", "dict://127.0.0.1:11211/"}) {
    plat::HttpPostRequest request;
    request.url = url;
    const plat::HttpPostResult result = plat::HttpPostForm(request);
    EXPECT_EQ(result.status, HttpPostStatus::BadUrl) << url;
    EXPECT_TRUE(result.reply.empty()) << url;
  }
}

TEST(HttpPost, TellsHttpAddresses) {
  struct Case {
    const char* url;
    bool http;
  };
  for (const Case& c : {Case{"http://a", true}, Case{"HTTPS://host/x", true}, Case{"http:/host", false},
                        Case{"https://", false}, Case{"file://x", false}, Case{" http://x", false}}) {
    EXPECT_EQ(plat::IsHttpUrl(c.url), c.http) << c.url;
  }
}

TEST(HttpPost, AClosedPortFails) {
  kestest::HttpTestServer server;
  ASSERT_TRUE(server.Start());
  const std::string url = server.Url("/emblem");
  server.Stop();
  plat::HttpPostRequest request;
  request.url = url;
  EXPECT_EQ(plat::HttpPostForm(request).status, HttpPostStatus::Failed);
}

}  // namespace
