#include "context/snapshotchunks.h"
#include "network/replaymgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "context/clientcontext.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/shell/shellstate.h"
#include "network/replayfilemgr.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/game_hooks.h"
#include "support/temp_dir.h"
#include "support/time_limit.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReplayPacket(uint16_t id, size_t size, uint8_t fill) {
  Bytes p(size, fill);
  StoreLE16(p.data(), id);
  if (size >= 4) StoreLE16(p.data() + 2, static_cast<uint16_t>(size));
  return p;
}

Bytes ReadFile(const std::string& path) {
  Bytes bytes;
  plat::ReadWholeFile(path, bytes);
  return bytes;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  plat::WriteFileAtomically(path, bytes.data(), bytes.size());
}

// Installs a fake clock for one test.
struct ScopedClock {
  explicit ScopedClock(plat::IClock* clock) { plat::SetClock(clock); }
  ~ScopedClock() { plat::SetClock(nullptr); }
};

// A packet that the recording kept, with the recorded time.
struct Kept {
  Bytes packet;
  uint32_t time;
};

// A folder with "Replay" in it as the current folder, and a clock that tests move.
class Replay : public testing::Test {
 protected:
  kestest::ScopedGameHooks hooks;  // the context's packets at the start of a recording
  void SetUp() override {
    plat::CreateDirectory(dir.File("Replay"));
    ScreenState.Reset();
  }

  // Starts a recording the way the game mode does; chat option as given.
  void StartRecording(CReplayMgr& rec, uint8_t chatOption) {
    rec.ClearHeader();
    ASSERT_TRUE(rec.SetPlayerInfo(PackReplayDate(2024, 5, 17), PackReplayTime(13, 45, 10), "Hero", "prontera.rsw", 77,
                                  150, 160, 4, 3, 1, 1));
    uint8_t options[30];
    std::memset(options, 1, sizeof(options));
    options[CReplayMgr::kChatOption] = chatOption;
    rec.SetOptionBlock(options, 30);
    CReplayFileMgr files;
    files.m_useTypedName = false;
    ASSERT_TRUE(files.SetReplay(&rec));
    ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
    path = files.GetFileName();
    rec.SetKind(CReplayMgr::kRecording);
    Bytes snapshot = {1, 2, 3, 4, 5, 6, 7};
    for (int chunk : {23, 3, 4}) ASSERT_TRUE(rec.WriteChunk(chunk, snapshot, CReplayMgr::kNewChunk));
    ASSERT_EQ(rec.WriteHeader(CReplayMgr::kHeaderStart), 1);
    rec.BeginChunk();
    rec.RecordSessionState();
    rec.StartTimer();
  }

  // Records `frames` frames of 10 ms; every 100th frame receives a mix of packets.
  void RecordFrames(CReplayMgr& rec, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      clock.Advance(10);
      rec.AdvanceClock();
      if (frame % 100 == 0) {
        uint8_t fill = static_cast<uint8_t>(frame / 100);
        for (const Bytes& p : {ReplayPacket(0x8D, 20, fill),     // chat: dropped while its option is off
                               ReplayPacket(0x8AE, 6, fill),     // the client's own action record: kept
                               ReplayPacket(0x6F, 2, fill),      // not flagged: dropped
                               ReplayPacket(0x7F, 6, fill),      // flagged: kept
                               ReplayPacket(0xB12, 2, fill)}) {  // flag -1: kept
          uint32_t time = clock.Milliseconds() - startTime;
          if (rec.RecordPacket(static_cast<int>(p.size()), p.data(), '*', 0)) kept.push_back({p, time});
        }
      }
      rec.WriteHeader(CReplayMgr::kHeaderPeriodic);
    }
  }

  std::string OsPath() const {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return dir.File(p);
  }

  // Plays the whole file at the given speed with 10 ms frames, in the game mode's order (the due
  // packets, then the clock step); returns what came out, in order.
  std::vector<Kept> PlayAll(CReplayMgr& play, float speed) {
    play.ResetCounters();
    play.SeekToDirectorySlot();
    play.SetSpeed(speed);
    play.SetKind(CReplayMgr::kPlaying);
    play.StartTimer();
    std::vector<Kept> out;
    uint8_t buffer[net::kPacketBufferSize];
    auto dispatch = [&] {
      uint16_t id = 0, length = 0;
      while (play.ReadNextPacket(buffer, &id, sizeof(buffer), &length)) {
        EXPECT_EQ(id, LoadLE16(buffer));
        out.push_back({Bytes(buffer, buffer + length), play.PlayClock()});
      }
    };
    for (int frame = 0; frame < 100000 && play.Mode() == CReplayMgr::kPlaying; ++frame) {
      dispatch();
      clock.Advance(10);
      if (play.AdvanceClock() == 0) {
        dispatch();  // the next frame, paused at the end, still takes what the last step made due
        break;
      }
    }
    return out;
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  plat::FakeClock clock{5000};
  ScopedClock scopedClock{&clock};
  uint32_t startTime = 5000;
  std::string path;
  std::vector<Kept> kept;
};

TEST_F(Replay, RecordingRoundTrip) {
  Bytes lastState = ReplayPacket(0x99B, 8, 0x99);
  uint64_t recordedAt;
  {
    CReplayMgr rec;
    rec.StoreLastPacket(0x99B, static_cast<int>(lastState.size()), lastState.data());
    rec.StoreLastPacket(0x7F, 6, lastState.data());  // not a kept id: ignored
    InstanceCClientContext()->m_snap.m_noticeValue = 5;
    InstanceCClientContext()->m_snapValue1010 = 123456;
    StartRecording(rec, 0);
    EXPECT_EQ(rec.Records(), 5u);  // 0x99B, the three list packets and the status packet
    RecordFrames(rec, 1300);
    recordedAt = rec.Records();
    rec.SetKind(1);
    rec.UpdateElapsed();
    rec.CloseFile();
  }
  ASSERT_EQ(path, "Replay\\KestruneReplay_0001.rrf");
  ASSERT_EQ(kept.size(), 13u * 3);
  EXPECT_EQ(recordedAt, 5u + kept.size());

  Bytes file = ReadFile(OsPath());
  ASSERT_GT(file.size(), net::kReplayDataOffset);
  EXPECT_EQ(plat::Cp949ToUtf8(std::string(file.begin(), file.begin() + 65)),
            "<< Kestrune Replay File Version 0.05 >>\r\n ※ Do not modify file! ");
  EXPECT_EQ(file[65], 0);
  EXPECT_EQ(file[95], '\r');
  EXPECT_EQ(file[96], '\n');
  EXPECT_EQ(LoadLE32(&file[100]), net::kReplayMagic);
  EXPECT_EQ(LoadLE16(&file[112 + 24 * 10]), 111);

  CReplayMgr play;
  CReplayFileMgr files;
  files.SetReplay(&play);
  files.ListFiles();
  ASSERT_TRUE(files.SelectEntry(0));
  ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileRead), 1);
  const ReplayHeaderFields& h = play.Header();
  EXPECT_EQ(h.date, PackReplayDate(2024, 5, 17));
  EXPECT_EQ(h.time, PackReplayTime(13, 45, 10));
  EXPECT_STREQ(h.charName, "Hero");
  EXPECT_STREQ(h.mapName, "prontera.rsw");
  EXPECT_EQ(h.contextValue, 77);
  EXPECT_EQ(h.cellX, 150);
  EXPECT_EQ(h.cellY, 160);
  EXPECT_EQ(h.direction, 4);
  EXPECT_EQ(h.serviceType, 3);
  EXPECT_EQ(h.serverType, 1);
  EXPECT_EQ(h.sex, 1);
  EXPECT_EQ(h.totalPlayTime, 13000u);
  EXPECT_EQ(h.recordCount, recordedAt);
  EXPECT_EQ(h.magicCopy, net::kReplayMagic);
  EXPECT_EQ(h.options[CReplayMgr::kChatOption], 0);
  EXPECT_EQ(play.GetElapsedHms(), 13u << 24);
  EXPECT_EQ(play.ReadChunk(2).size(), net::kReplaySessionInfoSize);
  EXPECT_EQ(play.ReadChunk(3), (Bytes{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(play.ReadChunk(23), (Bytes{1, 2, 3, 4, 5, 6, 7}));
  for (int empty : {0, 5, 24, 25, -1}) EXPECT_TRUE(play.ReadChunk(empty).empty()) << empty;

  std::vector<Kept> out = PlayAll(play, 2.0f);
  ASSERT_EQ(out.size(), recordedAt);
  EXPECT_EQ(out[0].packet, lastState);
  EXPECT_EQ(out[1].packet, (Bytes{0x0F, 0x01, 4, 0}));  // the empty lists: headers alone
  EXPECT_EQ(out[2].packet, (Bytes{0x35, 0x02, 4, 0}));
  EXPECT_EQ(out[3].packet, (Bytes{0x9D, 0x02, 4, 0}));
  Bytes status = BuildStatusIconPacket(*InstanceCClientContext());
  EXPECT_EQ(out[4].packet, status);
  EXPECT_EQ(LoadLE32(&status[4]), 123456u);
  EXPECT_EQ(LoadLE32(&status[17]), 5u);
  for (size_t i = 0; i < kept.size(); ++i) {
    const Kept& got = out[5 + i];
    EXPECT_EQ(got.packet, kept[i].packet) << i;
    // Released in the first frame whose play clock (20 ms per 10 ms frame) reached its time.
    EXPECT_GE(got.time, kept[i].time) << i;
    EXPECT_LT(got.time, kept[i].time + 20) << i;
  }
  EXPECT_EQ(play.Mode(), CReplayMgr::kPaused);
  EXPECT_EQ(play.PlayClock(), 13000u);
  EXPECT_EQ(play.AdvanceClock(), 1);  // paused at the end: the clock stands
  EXPECT_EQ(play.PlayClock(), 13000u);
}

TEST_F(Replay, ChatIsKeptWhileItsOptionIsOn) {
  CReplayMgr rec;
  StartRecording(rec, 1);
  RecordFrames(rec, 1);
  EXPECT_EQ(kept.size(), 4u);
  EXPECT_EQ(LoadLE16(kept[0].packet.data()), 0x8D);
}

TEST_F(Replay, AnUnclosedRecordingStillOpens) {
  CReplayMgr rec;
  StartRecording(rec, 0);
  std::string copy = dir.File("Replay/cut.rrf");
  // Cut short right after the start: the directory is on disk already.
  WriteFile(copy, ReadFile(OsPath()));
  {
    CReplayMgr play;
    ASSERT_TRUE(play.OpenFile("Replay\\cut.rrf", CReplayMgr::kFileRead));
    EXPECT_EQ(play.ReadChunk(3), (Bytes{1, 2, 3, 4, 5, 6, 7}));
  }
  // Cut after the first periodic rewrite: the records are counted on disk (those written since the
  // rewrite too), and the play time is that of the last of them.
  RecordFrames(rec, 1250);
  WriteFile(copy, ReadFile(OsPath()));
  CReplayMgr play;
  ASSERT_TRUE(play.OpenFile("Replay\\cut.rrf", CReplayMgr::kFileRead));
  EXPECT_EQ(play.Header().magicCopy, net::kReplayMagicRunning);
  // The three list packets of the start, then 13 batches of 3 (frames 0 to 1,200).
  ASSERT_EQ(play.Header().recordCount, 3u + 13 * 3);
  EXPECT_EQ(play.Header().totalPlayTime, kept.back().time);
  // Everything plays, the last batch too; the clock pauses on reaching the end.
  std::vector<Kept> out = PlayAll(play, 1.0f);
  ASSERT_EQ(out.size(), 3 + kept.size());
  for (size_t i = 3; i < out.size(); ++i) EXPECT_EQ(out[i].packet, kept[i - 3].packet) << i;
  EXPECT_EQ(play.Mode(), CReplayMgr::kPaused);
}

// A recording killed before its first rewrite: the head written at its start says "not closed",
// so its records are counted on disk and all of them play.
TEST_F(Replay, ARecordingKilledBeforeItsFirstRewritePlays) {
  CReplayMgr rec;
  StartRecording(rec, 0);
  RecordFrames(rec, 500);
  WriteFile(dir.File("Replay/killed.rrf"), ReadFile(OsPath()));  // as the process left it
  CReplayMgr play;
  ASSERT_TRUE(play.OpenFile("Replay\\killed.rrf", CReplayMgr::kFileRead));
  EXPECT_EQ(play.Header().magicCopy, net::kReplayMagicRunning);
  ASSERT_EQ(play.Header().recordCount, 3u + kept.size());
  EXPECT_EQ(play.Header().totalPlayTime, kept.back().time);
  std::vector<Kept> out = PlayAll(play, 1.0f);
  ASSERT_EQ(out.size(), 3 + kept.size());
  EXPECT_EQ(out.back().packet, kept.back().packet);
  // A record cut short at the end is left out, the others still play.
  Bytes cut = ReadFile(OsPath());
  cut.resize(cut.size() - 3);
  WriteFile(dir.File("Replay/cut.rrf"), cut);
  CReplayMgr shorter;
  ASSERT_TRUE(shorter.OpenFile("Replay\\cut.rrf", CReplayMgr::kFileRead));
  EXPECT_EQ(shorter.Header().recordCount, 3u + kept.size() - 1);
}

// The clock step that reaches the end pauses the playback; the packets it made due still come out,
// in the following reads, and then nothing more.
TEST_F(Replay, PacketsOfTheLastClockStepAreDelivered) {
  {
    CReplayMgr rec;
    StartRecording(rec, 0);
    RecordFrames(rec, 201);  // batches at frames 0, 100 and 200, the last one at the very end
    rec.SetKind(1);
    rec.UpdateElapsed();
    rec.CloseFile();
  }
  for (float speed : {1.0f, 4.0f, 16.0f}) {
    CReplayMgr play;
    ASSERT_TRUE(play.OpenFile(path.c_str(), CReplayMgr::kFileRead));
    ASSERT_EQ(play.Header().magicCopy, net::kReplayMagic);
    ASSERT_EQ(play.Header().totalPlayTime, kept.back().time);  // stopped as the last batch came
    std::vector<Kept> out = PlayAll(play, speed);
    ASSERT_EQ(out.size(), 3 + kept.size()) << speed;
    EXPECT_EQ(out.back().packet, kept.back().packet);
    uint8_t buffer[net::kPacketBufferSize];
    uint16_t id = 0;
    EXPECT_FALSE(play.ReadNextPacket(buffer, &id, sizeof(buffer)));
    EXPECT_EQ(play.Mode(), CReplayMgr::kPaused);
    EXPECT_EQ(play.AdvanceClock(), 1);  // paused: the clock stands and nothing more comes
    EXPECT_FALSE(play.ReadNextPacket(buffer, &id, sizeof(buffer)));
  }
}

// A recording of a flood (thousands of packets at one moment) plays a bounded share of its records
// each frame: the rest come in the next frames, in their order, while the play clock runs on.
TEST_F(Replay, EachFrameGivesOutABoundedShareOfTheDueRecords) {
  constexpr int kFlood = 2000;
  {
    CReplayMgr rec;
    StartRecording(rec, 0);
    clock.Advance(10);
    for (int i = 0; i < kFlood; ++i) {
      Bytes p = ReplayPacket(0x7F, 6, 0);
      StoreLE16(p.data() + 4, static_cast<uint16_t>(i));
      ASSERT_TRUE(rec.RecordPacket(static_cast<int>(p.size()), p.data(), '*', 0));
    }
    clock.Advance(5000);
    rec.SetKind(1);
    rec.UpdateElapsed();
    rec.CloseFile();
  }
  CReplayMgr play;
  ASSERT_TRUE(play.OpenFile(path.c_str(), CReplayMgr::kFileRead));
  play.ResetCounters();
  play.SeekToDirectorySlot();
  play.SetKind(CReplayMgr::kPlaying);
  play.StartTimer();
  uint8_t buffer[net::kPacketBufferSize];
  int next = 0, frames = 0;
  while (next < kFlood && frames < 100) {
    clock.Advance(10);
    play.AdvanceClock();
    ++frames;
    uint32_t thisFrame = 0;
    uint16_t id = 0, length = 0;
    while (play.ReadNextPacket(buffer, &id, sizeof(buffer), &length)) {
      if (id == 0x7F) {
        EXPECT_EQ(LoadLE16(buffer + 4), next++);
      }
      ++thisFrame;
    }
    EXPECT_LE(thisFrame, CReplayMgr::kRecordsPerFrame);
  }
  EXPECT_EQ(next, kFlood);
  EXPECT_GE(frames, kFlood / static_cast<int>(CReplayMgr::kRecordsPerFrame));
  EXPECT_EQ(play.PlayClock(), static_cast<uint32_t>(frames * 10)) << "the clock ran on at its pace";
}

// An unclosed recording of a long session (here a gigabyte, mostly a hole in the file) opens at
// once: its records are counted in large blocks beside the frames, the first ones play meanwhile,
// and the count stops when the replay is closed or the client ends.
TEST_F(Replay, ALargeUnclosedRecordingIsCountedBesideTheFrames) {
  CReplayMgr rec;
  StartRecording(rec, 0);
  RecordFrames(rec, 300);
  const std::string copy = dir.File("Replay/long.rrf");
  WriteFile(copy, ReadFile(OsPath()));
  std::filesystem::resize_file(copy, uint64_t{1} << 30);
  kestest::RunWithin(std::chrono::seconds(60), "opening and closing a large unclosed recording", [&] {
    {
      CReplayMgr play;
      ASSERT_TRUE(play.OpenFile("Replay\\long.rrf", CReplayMgr::kFileRead));
      EXPECT_TRUE(play.IsCountingRecords());
    }  // closed while counting: the count stops
    CReplayMgr play;
    ASSERT_TRUE(play.OpenFile("Replay\\long.rrf", CReplayMgr::kFileRead));
    play.ResetCounters();
    play.SeekToDirectorySlot();
    play.SetKind(CReplayMgr::kPlaying);
    play.StartTimer();
    uint8_t buffer[net::kPacketBufferSize];
    uint16_t id = 0;
    ASSERT_TRUE(play.ReadNextPacket(buffer, &id, sizeof(buffer)));  // the first record, counting or not
    while (play.IsCountingRecords()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      play.AdvanceClock();
    }
    // The hole's zeros are records of no length: counted, then skipped as damaged in playback.
    EXPECT_GT(play.Header().recordCount, 3u + kept.size());
  });
}

TEST_F(Replay, MagicValues) {
  {
    CReplayMgr rec;
    StartRecording(rec, 0);
    RecordFrames(rec, 5);
  }
  Bytes file = ReadFile(OsPath());
  StoreLE32(&file[100], net::kReplayMagicRunning);
  WriteFile(dir.File("Replay/second.rrf"), file);
  StoreLE32(&file[100], 0x12345678);
  WriteFile(dir.File("Replay/wrong.rrf"), file);
  CReplayMgr play;
  EXPECT_TRUE(play.OpenFile("Replay\\second.rrf", CReplayMgr::kFileRead));
  EXPECT_STREQ(play.Header().charName, "Hero");
  EXPECT_FALSE(play.OpenFile("Replay\\wrong.rrf", CReplayMgr::kFileRead));
  EXPECT_EQ(play.FileMode(), CReplayMgr::kFileNone);
  EXPECT_STREQ(play.Header().charName, "");
  EXPECT_EQ(play.DirectoryEntry(2).slot, 0);
  EXPECT_FALSE(play.OpenFile(nullptr, CReplayMgr::kFileRead));
  EXPECT_FALSE(play.OpenFile("Replay\\missing.rrf", CReplayMgr::kFileRead));
}

TEST_F(Replay, DamagedFilesOpenWithAnErrorOrPlayWhatIsIntact) {
  {
    CReplayMgr rec;
    StartRecording(rec, 1);
    RecordFrames(rec, 1300);
  }
  const Bytes good = ReadFile(OsPath());
  std::mt19937 random(17);
  std::vector<Bytes> damaged;
  for (size_t cut : {size_t{0}, size_t{99}, size_t{111}, size_t{200}, size_t{361}, size_t{362}, size_t{500},
                     good.size() / 2, good.size() - 1}) {
    damaged.emplace_back(good.begin(), good.begin() + static_cast<long>(cut));
  }
  for (int i = 0; i < 300; ++i) {
    Bytes b = good;
    size_t at = random() % (i < 150 ? 600 : b.size());  // the head often, anywhere else sometimes
    b[at] ^= static_cast<uint8_t>(1u << (random() % 8));
    damaged.push_back(b);
  }
  int opened = 0;
  for (const Bytes& b : damaged) {
    WriteFile(dir.File("Replay/bad.rrf"), b);
    CReplayMgr play;
    if (!play.OpenFile("Replay\\bad.rrf", CReplayMgr::kFileRead)) {
      EXPECT_EQ(play.FileMode(), CReplayMgr::kFileNone);
      continue;
    }
    ++opened;
    for (int chunk = 0; chunk <= 25; ++chunk) EXPECT_LE(play.ReadChunk(chunk).size(), b.size());
    std::vector<Kept> out = PlayAll(play, 16.0f);
    EXPECT_LE(out.size(), play.Header().recordCount);
  }
  EXPECT_GT(opened, 100);
}

TEST_F(Replay, ChunkWritesAreChecked) {
  CReplayMgr rec;
  EXPECT_FALSE(rec.WriteChunk(3, Bytes{1}, CReplayMgr::kNewChunk));  // no file
  StartRecording(rec, 0);
  EXPECT_FALSE(rec.WriteChunk(0, Bytes{1}, CReplayMgr::kNewChunk));
  EXPECT_FALSE(rec.WriteChunk(25, Bytes{1}, CReplayMgr::kNewChunk));
  EXPECT_FALSE(rec.WriteChunk(6, Bytes{}, CReplayMgr::kNewChunk));
  EXPECT_FALSE(rec.WriteChunk(6, Bytes{1, 2}, CReplayMgr::kRewriteChunk));  // never written
  // A rewrite in place must keep the chunk's length, or it would run into the next chunk.
  EXPECT_FALSE(rec.WriteChunk(3, Bytes{1, 2, 3, 4, 5, 6, 7, 8}, CReplayMgr::kRewriteChunk));
  EXPECT_TRUE(rec.WriteChunk(3, Bytes{7, 6, 5, 4, 3, 2, 1}, CReplayMgr::kRewriteChunk));
}

TEST(ReplayScramble, IsItsOwnInverseAndLeavesTheTail) {
  Bytes original(23);
  for (size_t i = 0; i < original.size(); ++i) original[i] = static_cast<uint8_t>(i * 7);
  Bytes b = original;
  ScrambleReplayBytes(b.data(), b.size(), PackReplayDate(2024, 5, 17), PackReplayTime(13, 45, 10));
  EXPECT_NE(Bytes(b.begin(), b.begin() + 20), Bytes(original.begin(), original.begin() + 20));
  EXPECT_EQ(Bytes(b.begin() + 20, b.end()), Bytes(original.begin() + 20, original.end()));
  ScrambleReplayBytes(b.data(), b.size(), PackReplayDate(2024, 5, 17), PackReplayTime(13, 45, 10));
  EXPECT_EQ(b, original);
}

TEST(ReplaySession, ParseTakesWhatFitsAndNeedsTheBeginTag) {
  CReplayMgr a, b;
  a.SetPlayerInfo(1, 2, "0123456789012345678901234567890123456789012345678901234567890123456789", "map", 1, 2, 3,
                  4, 5, 6, 7);
  Bytes info = a.BuildSessionInfo();
  ASSERT_EQ(info.size(), net::kReplaySessionInfoSize);
  EXPECT_EQ(std::strlen(a.Header().charName), 63u);
  EXPECT_EQ(b.ParseSessionInfo(info), static_cast<int>(info.size()));
  EXPECT_STREQ(b.Header().charName, a.Header().charName);
  EXPECT_EQ(b.Header().sex, 7);
  Bytes truncated(info.begin(), info.begin() + 40);
  EXPECT_EQ(b.ParseSessionInfo(truncated), 40);
  info[0] = 0;
  EXPECT_EQ(b.ParseSessionInfo(info), -1);
  EXPECT_EQ(b.ParseSessionInfo({}), -1);
  // An over-long name record is cut to the field and still terminated.
  Bytes longName = {0xB6, 0x03, 0, 0, 0, 0, 0xC4, 0x03, 100, 0, 0, 0};
  longName.resize(longName.size() + 100, 'x');
  EXPECT_GE(b.ParseSessionInfo(longName), 0);
  EXPECT_EQ(std::strlen(b.Header().charName), 63u);
}

TEST(ReplayClock, SpeedsAndSteps) {
  CReplayMgr r;
  struct Row {
    float speed;
    int index;
    float interval;
    float delay;
  };
  for (Row row : {Row{0.25f, 1, 4, 1.4f}, Row{0.5f, 2, 2, 1.2f}, Row{1, 3, 1, 1}, Row{2, 4, 0.5f, 0.8f},
                  Row{4, 5, 0.25f, 0.6f}, Row{8, 6, 0.125f, 0.4f}, Row{16, 7, 0.0625f, 0.2f}, Row{3, 0, 1, 1}}) {
    r.SetSpeed(row.speed);
    EXPECT_EQ(r.GetSpeedIndex(), row.index) << row.speed;
    EXPECT_FLOAT_EQ(r.GetSpeedInterval(), row.interval) << row.speed;
    EXPECT_FLOAT_EQ(r.GetSpeedDelayFactor(), row.delay) << row.speed;
  }
  r.SetSpeed(0.25f);
  for (float expected : {0.5f, 1.0f, 2.0f, 4.0f, 4.0f}) {
    r.SpeedUp();
    EXPECT_EQ(r.GetSpeed(), expected);
  }
  for (float expected : {2.0f, 1.0f, 0.5f, 0.25f, 0.25f}) {
    r.SlowDown();
    EXPECT_EQ(r.GetSpeed(), expected);
  }
  r.SetSpeed(8);
  r.SpeedUp();
  r.SlowDown();
  EXPECT_EQ(r.GetSpeed(), 8);
}

TEST(ReplayClock, RunsAtItsSpeedStandsWhenPausedAndStopsAtTheEnd) {
  plat::FakeClock clock(1000);
  ScopedClock scoped(&clock);
  CReplayMgr r;
  r.SetPlayerInfo(0, 0, "", "", 0, 0, 0, 0, 0, 0, 0);
  Bytes info = r.BuildSessionInfo();
  StoreLE32(&info[6 + 3 * 10 + 70 + 26 + 4 * 10 + 6], 1000);  // total play time record's data
  r.ParseSessionInfo(info);
  ASSERT_EQ(r.Header().totalPlayTime, 1000u);
  r.SetKind(CReplayMgr::kPlaying);
  r.StartTimer();
  r.SetSpeed(0.25f);
  for (int i = 0; i < 100; ++i) {  // 1 ms frames at x0.25 still advance
    clock.Advance(1);
    r.AdvanceClock();
  }
  EXPECT_EQ(r.PlayClock(), 25u);
  r.SetKind(5);
  uint32_t frames = r.FrameCount();
  clock.Advance(500);
  EXPECT_EQ(r.AdvanceClock(), 1);
  EXPECT_EQ(r.PlayClock(), 25u);
  EXPECT_EQ(r.FrameCount(), frames);
  r.SetKind(CReplayMgr::kPlaying);
  r.SetSpeed(2);
  clock.Advance(400);
  EXPECT_EQ(r.AdvanceClock(), 1);
  EXPECT_EQ(r.PlayClock(), 825u);
  clock.Advance(400);
  EXPECT_EQ(r.AdvanceClock(), 0);
  EXPECT_EQ(r.PlayClock(), 1000u);
  EXPECT_EQ(r.Mode(), CReplayMgr::kPaused);
  EXPECT_TRUE(ShellState.ReplayPlaybackActive);
}

TEST(ReplayState, KindsMenusAndServerTypes) {
  CReplayMgr r;
  struct KindRow {
    int kind;
    int mode;
  };
  for (KindRow row : {KindRow{4, 1}, KindRow{5, 6}, KindRow{2, 2}, KindRow{8, 8}, KindRow{0, 1}, KindRow{9, 1}}) {
    r.SetKind(row.kind);
    EXPECT_EQ(r.Mode(), row.mode) << row.kind;
  }
  r.SetKind(1);
  EXPECT_FALSE(ShellState.ReplayPlaybackActive);
  EXPECT_FALSE(r.IsMenuBlocked(999));  // nothing is blocked while no replay plays
  r.SetKind(7);
  EXPECT_TRUE(ShellState.ReplayPlaybackActive);
  r.SetKind(4);
  EXPECT_TRUE(ShellState.ReplayPlaybackActive);  // kind 4 leaves the flag as it is
  uint8_t options[30] = {};
  options[1] = 1;
  r.SetOptionBlock(options, 30);
  for (int allowed : {184, 254, 269, 493, 178}) EXPECT_FALSE(r.IsMenuBlocked(allowed)) << allowed;
  for (int blocked : {177, 179, 182, 175, 1}) EXPECT_TRUE(r.IsMenuBlocked(blocked)) << blocked;
  r.SetKind(1);

  r.SetPlayerInfo(0, 0, "", "", 0, 0, 0, 0, 0, 2, 0);
  EXPECT_TRUE(r.IsServerTypeAllowed(2));
  ClientInfo.ServerType = 2;
  EXPECT_TRUE(r.IsServerTypeAllowed(1));
  ClientInfo.ServerType = 1;
  EXPECT_FALSE(r.IsServerTypeAllowed(1));
  r.SetPlayerInfo(0, 0, "", "", 0, 0, 0, 0, 0, 5, 0);
  EXPECT_FALSE(r.IsServerTypeAllowed(2));

  r.SetPlayerInfo(0, 0, "", "", 0, 0, 0, 0, 0, 0, 0);
  Bytes info = r.BuildSessionInfo();
  StoreLE32(&info[6 + 3 * 10 + 70 + 26 + 4 * 10 + 6], 3723000);  // 1 h 2 min 3 s
  r.ParseSessionInfo(info);
  EXPECT_EQ(r.GetElapsedHms(), 1u | (2u << 16) | (3u << 24));
}

}  // namespace
