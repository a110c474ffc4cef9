// Guild emblems from the web service: the download on a worker, its answer handed to the packet
// dispatcher as emblem-data packets, and the guild manager storing what they carry.
#include "contents/emblem/emblemdatamgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "contents/asyncworkmgr.h"
#include "contents/emblem/emblemdownloadwork.h"
#include "contents/emblem/emblemuploadwork.h"
#include "core/lebytes.h"
#include "core/pack/inflater.h"
#include "core/syslib/nmessagemgr.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "support/http_test_server.h"
#include "support/image_writers.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "ui/uimessagebox.h"
#include "windows/social/guildmgr.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kGuild = 77;
constexpr uint32_t kVersion = 3;
constexpr const char* kServer = "Kes";

Bytes EmblemBmp(int size = 24) {
  return kestest::MakeBmp24(size, size, std::vector<uint32_t>(static_cast<size_t>(size * size), kestest::Rgb(9, 8, 7)));
}

Bytes Piece(uint16_t step, uint32_t guild, uint32_t version, const Bytes& data = {}) {
  Bytes packet(14 + data.size());
  StoreLE16(packet.data(), kPacketGuildEmblemPiece);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  StoreLE16(packet.data() + 4, step);
  StoreLE32(packet.data() + 6, guild);
  StoreLE32(packet.data() + 10, version);
  std::copy(data.begin(), data.end(), packet.begin() + 14);
  return packet;
}

struct SliceCase {
  size_t size;
  std::vector<size_t> pieces;
};

TEST(EmblemPackets, TheFirstPieceTakesTheRemainder) {
  for (const SliceCase& c : {SliceCase{3000, {980, 1010, 1010}}, SliceCase{1010, {1010}}, SliceCase{1011, {1, 1010}},
                             SliceCase{1, {1}}, SliceCase{0, {}}}) {
    Bytes picture(c.size);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7);
    const std::vector<Bytes> packets = CEmblemDataMgr::BuildEmblemPackets(picture, kGuild, kVersion);
    ASSERT_EQ(packets.size(), c.pieces.size() + 2) << c.size;
    EXPECT_EQ(packets.front(), Piece(0, kGuild, kVersion)) << c.size;
    EXPECT_EQ(packets.back(), Piece(2, kGuild, kVersion)) << c.size;
    size_t offset = 0;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const Bytes part(picture.begin() + static_cast<ptrdiff_t>(offset),
                       picture.begin() + static_cast<ptrdiff_t>(offset + c.pieces[i]));
      EXPECT_EQ(packets[i + 1], Piece(1, kGuild, kVersion, part)) << c.size << " piece " << i;
      offset += c.pieces[i];
    }
  }
}

TEST(EmblemPackets, OnlyEmblemPicturesAreTaken) {
  EXPECT_TRUE(CEmblemDataMgr::IsEmblemPicture(EmblemBmp()));
  EXPECT_FALSE(CEmblemDataMgr::IsEmblemPicture(EmblemBmp(32))) << "another size";
  const std::string text = "<html>not a picture</html>";
  EXPECT_FALSE(CEmblemDataMgr::IsEmblemPicture(Bytes(text.begin(), text.end())));
  EXPECT_FALSE(CEmblemDataMgr::IsEmblemPicture({}));
}

class EmblemDownloadTest : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    ASSERT_TRUE(NMessageMgr::CreateInstance());
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    ASSERT_TRUE(InstanceCAsyncWorkMgr()->Start());
    ASSERT_TRUE(CEmblemDataMgr::CreateInstance());
    ASSERT_TRUE(CGuildMgr::CreateInstance());
    std::snprintf(context->m_login.serverName, sizeof context->m_login.serverName, "%s", kServer);
    std::memcpy(context->m_login.webValue, "0123456789abcdef", 16);
    context->m_snap.m_serverName = kServer;
  }
  void TearDown() override {
    InstanceCAsyncWorkMgr()->StopWorkers();
    CGuildMgr::DestroyInstance();
    CEmblemDataMgr::DestroyInstance();
    CAsyncWorkMgr::DestroyInstance();
    NMessageMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }

  // Asks for the emblem and completes the work on this thread.
  void Download() {
    InstanceCEmblemDataMgr()->RequestDownload(kGuild, kVersion);
    CompleteWork();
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
  // Runs every received packet through the game mode's handlers; returns their ids.
  std::vector<uint16_t> DispatchReceived() {
    std::vector<uint16_t> ids;
    uint8_t buffer[net::kPacketBufferSize];
    uint16_t length = 0;
    while (InstanceCKesConnection()->ReadPacket(buffer, &length)) {
      ids.push_back(LoadLE16(buffer));
      DispatchGamePacket(*mode, buffer, length);
    }
    return ids;
  }
  std::string StoredPath() const { return dir.File("_tmpEmblem/Kes_77_3.ebm"); }
  Bytes Stored() const {
    const std::string packed = kestest::ReadTextFile(StoredPath());
    Bytes out(CGuildMgr::kEmblemStoreCapacity);
    uint32_t length = static_cast<uint32_t>(out.size());
    CInflater inflater;
    const int result = inflater.Uncompress(out.data(), &length, reinterpret_cast<const uint8_t*>(packed.data()),
                                           static_cast<uint32_t>(packed.size()));
    if (result != CInflater::kOk) return {};
    out.resize(length);
    return out;
  }

  kestest::HttpTestServer server;
};

TEST_F(EmblemDownloadTest, AnEmblemIsPostedForAndStored) {
  const Bytes picture = EmblemBmp();
  server.SetReply({200, std::string(picture.begin(), picture.end()), 0});
  ASSERT_TRUE(server.Start());
  InstanceCEmblemDataMgr()->SetDownloadUrl(server.Url("/emblem/download"));
  // As a drawn guild whose emblem is missing asks for it.
  CGuildMgr* guilds = InstanceCGuildMgr();
  guilds->m_emblemRequests.AddRequest(kGuild, kVersion);
  guilds->Process();
  CompleteWork();
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  for (const char* field :
       {"name=\"AID\"\r\n\r\n2000001\r\n", "name=\"AuthToken\"\r\n\r\n0123456789abcdef\r\n",
        "name=\"WorldName\"\r\n\r\nKes\r\n", "name=\"GDID\"\r\n\r\n77\r\n", "name=\"Version\"\r\n\r\n3\r\n"}) {
    EXPECT_NE(bodies[0].find(field), std::string::npos) << field;
  }
  const std::vector<uint16_t> ids = DispatchReceived();
  EXPECT_EQ(ids, std::vector<uint16_t>(4, kPacketGuildEmblemPiece)) << "begin, two pieces, end";
  EXPECT_EQ(Stored(), picture);
}

struct RefusedCase {
  const char* name;
  int code;
  Bytes body;
};

TEST_F(EmblemDownloadTest, NothingReachesTheDispatcherFromARefusedAnswer) {
  const Bytes picture = EmblemBmp();
  const std::string page = "<html>missing</html>";
  for (const RefusedCase& c : {RefusedCase{"an error status", 404, picture},
                               RefusedCase{"not a picture", 200, Bytes(page.begin(), page.end())},
                               RefusedCase{"a picture of another size", 200, EmblemBmp(32)},
                               RefusedCase{"more than an emblem can be", 200,
                                           Bytes(CEmblemDataDownloadAsyncWork::kMaxEmblemBytes + 1, 'B')}}) {
    server.Stop();
    server.SetReply({c.code, std::string(c.body.begin(), c.body.end()), 0});
    ASSERT_TRUE(server.Start());
    InstanceCEmblemDataMgr()->SetDownloadUrl(server.Url("/emblem/download"));
    Download();
    EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0) << c.name;
    EXPECT_FALSE(std::filesystem::exists(StoredPath())) << c.name;
  }
}

TEST_F(EmblemDownloadTest, AnAddressOtherThanHttpIsNotFetched) {
  for (const char* url : {"file:///etc/passwd", "", "ftp://127.0.0.1/emblem"}) {
    InstanceCEmblemDataMgr()->SetDownloadUrl(url);
    Download();
    EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0) << url;
  }
}

TEST_F(EmblemDownloadTest, TheEmblemGoesInFrontOfWhatWasReceived) {
  const Bytes waiting = Piece(0, 5, 1);
  Queue({waiting});
  AsyncWorkResult good;
  good.success = true;
  InstanceCEmblemDataMgr()->OnDownloadComplete(good, 200, EmblemBmp(), kGuild, kVersion);
  std::vector<Bytes> read;
  uint8_t buffer[net::kPacketBufferSize];
  uint16_t length = 0;
  while (InstanceCKesConnection()->ReadPacket(buffer, &length)) read.emplace_back(buffer, buffer + length);
  ASSERT_GE(read.size(), 4u);
  EXPECT_EQ(read.front(), Piece(0, kGuild, kVersion));
  EXPECT_EQ(read[read.size() - 2], Piece(2, kGuild, kVersion));
  EXPECT_EQ(read.back(), waiting);
}

TEST_F(EmblemDownloadTest, AFailedTransferHandsNothingOver) {
  AsyncWorkResult failed;
  InstanceCEmblemDataMgr()->OnDownloadComplete(failed, 200, EmblemBmp(), kGuild, kVersion);
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0);
}

TEST_F(EmblemDownloadTest, PiecesOfAnotherVersionAreLeftOut) {
  const Bytes first = {1, 2, 3};
  const Bytes second = {4, 5};
  for (const Bytes& packet :
       {Piece(0, kGuild, kVersion), Piece(1, kGuild, kVersion, first), Piece(1, kGuild, kVersion + 1, {9, 9}),
        Piece(1, kGuild + 1, kVersion, {8}), Piece(1, kGuild, kVersion, second), Piece(2, kGuild, kVersion)}) {
    Feed(packet);
  }
  EXPECT_EQ(Stored(), (Bytes{1, 2, 3, 4, 5}));
}

TEST_F(EmblemDownloadTest, AnEndWithoutItsBeginStoresNothing) {
  Feed(Piece(1, kGuild, kVersion, {1}));
  Feed(Piece(2, kGuild, kVersion));
  Feed(Piece(0, kGuild, kVersion));
  Feed(Piece(2, kGuild, kVersion + 1));
  EXPECT_FALSE(std::filesystem::exists(StoredPath()));
}

TEST_F(EmblemDownloadTest, DataPastTheStoreIsNotGatheredAndTheEmblemCountsBad) {
  Feed(Piece(0, kGuild, kVersion));
  const Bytes piece(1010, 0x5A);
  for (size_t sent = 0; sent <= CGuildMgr::kEmblemStoreCapacity; sent += piece.size()) {
    Feed(Piece(1, kGuild, kVersion, piece));
  }
  Feed(Piece(2, kGuild, kVersion));
  EXPECT_FALSE(std::filesystem::exists(StoredPath()));
  EXPECT_TRUE(InstanceCGuildMgr()->IsBadEmblem("_tmpEmblem\\Kes_77_3.ebm"));
}

// ---- The upload ----

TEST(EmblemUploadNames, TheTypeIsTheLastThreeCharactersUpperCasedAndTheFileTheLastPart) {
  struct Case {
    const char* path;
    const char* type;
    const char* file;
    const char* contentType;
  };
  constexpr const char* kOther = "application/octet-stream";
  for (const Case& c :
       {Case{"emblem\\kestrel.bmp", "BMP", "kestrel.bmp", kOther}, Case{"emblem\\a.Gif", "GIF", "a.Gif", "image/gif"},
        Case{"ab", "AB", "ab", kOther}, Case{"emblem/x.bmp", "BMP", "x.bmp", kOther}, Case{"", "", "", kOther}}) {
    EXPECT_EQ(CEmblemDataUploadAsyncWork::ImageType(c.path), c.type) << c.path;
    EXPECT_EQ(CEmblemDataUploadAsyncWork::FileName(c.path), c.file) << c.path;
    EXPECT_STREQ(CEmblemDataUploadAsyncWork::ContentType(c.path), c.contentType) << c.path;
  }
}

class EmblemUploadTest : public EmblemDownloadTest {
 protected:
  static AsyncWorkResult Good() {
    AsyncWorkResult good;
    good.success = true;
    return good;
  }
  kestest::WindowNoticeSpy notices;
};

TEST_F(EmblemUploadTest, ThePictureIsPostedWithItsFieldsAndOneUploadRunsAtATime) {
  const Bytes picture = EmblemBmp();
  server.SetReply({200, "{\"Type\":9}", 0});
  ASSERT_TRUE(server.Start());
  CEmblemDataMgr* emblems = InstanceCEmblemDataMgr();
  emblems->SetUploadUrl(server.Url("/emblem/upload"));
  ASSERT_TRUE(emblems->RequestUpload(kGuild, "emblem\\kestrel.bmp", picture));
  EXPECT_TRUE(emblems->IsUploadBusy());
  EXPECT_FALSE(emblems->RequestUpload(kGuild, "emblem\\other.bmp", picture)) << "one is still running";
  CompleteWork();
  EXPECT_FALSE(emblems->IsUploadBusy());
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  const std::string& body = bodies[0];
  size_t last = 0;
  for (const std::string& part :
       {std::string("name=\"AID\"\r\n\r\n2000001\r\n"), std::string("name=\"AuthToken\"\r\n\r\n0123456789abcdef\r\n"),
        std::string("name=\"WorldName\"\r\n\r\nKes\r\n"), std::string("name=\"GDID\"\r\n\r\n77\r\n"),
        std::string("name=\"ImgType\"\r\n\r\nBMP\r\n"), std::string("name=\"Img\"; filename=\"kestrel.bmp\"\r\n"),
        "Content-Type: application/octet-stream\r\n\r\n" + std::string(picture.begin(), picture.end()) + "\r\n"}) {
    const size_t at = body.find(part, last);
    ASSERT_NE(at, std::string::npos) << part;
    last = at + part.size();
  }
  EXPECT_TRUE(notices.boxes.empty()) << "type 9 shows nothing";
  EXPECT_TRUE(emblems->RequestUpload(kGuild, "emblem\\other.bmp", picture)) << "the answer ended the upload";
  CompleteWork();
}

TEST_F(EmblemUploadTest, AFailedTransferEndsTheUploadAndShowsNothing) {
  CEmblemDataMgr* emblems = InstanceCEmblemDataMgr();
  emblems->SetUploadUrl("file:///etc/passwd");
  ASSERT_TRUE(emblems->RequestUpload(kGuild, "emblem\\kestrel.bmp", EmblemBmp()));
  CompleteWork();
  EXPECT_FALSE(emblems->IsUploadBusy());
  EXPECT_TRUE(notices.boxes.empty());
}

// What each answer does: reports go out in order, the refusals ask to try later; a marker packet
// sent last shows that nothing else went out between them.
TEST_F(EmblemUploadTest, TheAnswerReportsTheVersionOrAsksToTryAgainLater) {
  constexpr uint32_t kReported = 1234;
  kestest::ScriptedServer game;
  game.Expect(CEmblemDataMgr::BuildVersionReport(kReported, 7))
      .Expect(CEmblemDataMgr::BuildVersionReport(kReported, 4000000000u))
      .Expect({0xC0, 0x01});
  ASSERT_TRUE(game.Start(5000));
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(game.Address()));
  struct Case {
    const char* answer;
    bool success;
    size_t boxes;  // the boxes shown so far
  };
  CEmblemDataMgr* emblems = InstanceCEmblemDataMgr();
  for (const Case& c : {Case{"{\"Type\":1,\"version\":7}", true, 0}, Case{"{\"Type\":3}", true, 1},
                        Case{"{\"Type\":2} // a comment", true, 2}, Case{"{\"Type\":4}", true, 3},
                        Case{"{\"Type\":9}", true, 3}, Case{"{}", true, 3}, Case{"not json", true, 3},
                        Case{"{\"Type\":3}", false, 3}, Case{"{\"Type\":1,\"version\":4000000000}", true, 3},
                        Case{"{\"Type\":1,\"version\":-1}", true, 3}, Case{"{\"Type\":\"1\"}", true, 3}}) {
    emblems->OnUploadComplete(c.success ? Good() : AsyncWorkResult(), c.answer, kReported);
    EXPECT_EQ(notices.boxes.size(), c.boxes) << c.answer;
    EXPECT_FALSE(emblems->IsUploadBusy()) << c.answer;
  }
  ASSERT_FALSE(notices.boxes.empty());
  EXPECT_EQ(notices.boxes.front(), (kestest::WindowNoticeSpy::Box{GetMsgString(CEmblemDataMgr::kMsgTryAgainLater),
                                                                  UIMessageBox::kKoreanCaption, 280, 120}));
  connection->SendIdOnly(0x01C0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (connection->SendQueueSize() > 0 && std::chrono::steady_clock::now() < until) {
    connection->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(game.Wait(5000)) << game.Report();
  connection->Disconnect();
}

}  // namespace
