// The game mode's packet pass over a stream of other actors' moves and appearances: whole receive
// queues of 20,000 0x0086 moves and 2,000 0x0857 standing actors (with their names) for 200 actors
// go through CGameMode::DispatchPackets (the connection's framing, the one table, the length
// check, the handler: decode, look-up, actor message, name card, state effects), against a bare
// loop that frames the same bytes and switches on the id to the same calls. Target: the pass takes
// at most 1.5 times the bare loop (counter "x_bare", the median over queues taken in turns).
// A second pass reads 20,000 public chat lines (0x008D) of 200 speakers, half of them with a
// forbidden word, and 20,000 skill uses (0x011A) over rows of the skill-use table on 300 actors that
// note their messages, against a bare loop that copies the texts to the same sink and switches on
// the id and the skill to the same calls. Target: at most 2 times the bare loop.
// A third pass drops 1,000 items (0x009E) of 500 ground ids on an empty world, each id twice (made,
// then told anew), against a bare loop that frames the same bytes and takes the same steps (the
// record, the look-up, the new object, message 4). Target: at most 1.5 times the bare loop.
// A fourth pass shows 2,000 standing (0x09FF) and 2,000 walking (0x09FD) characters with their
// health gauges over 200 actors in sight, against a bare loop that reads the same fields at their
// offsets and takes the same steps (the names, the record, the look-up, the actor's message, the
// gauge, the state effects). Target: at most 1.5 times the bare loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/item.h"
#include "actors/player.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/servertimesync.h"
#include "context/skillpresentation.h"
#include "core/lebytes.h"
#include "data/playernamedictionary.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/actorappearlayouts.h"
#include "modes/game/packets/packedmoves.h"
#include "network/connection.h"
#include "network/netconstants.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindowmgr.h"
#include "world/world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kMoves = 20000;
constexpr size_t kStands = 2000;
constexpr size_t kPackets = kMoves + kStands;
constexpr int32_t kActors = 200;
constexpr int32_t kFirstActorId = 110000;
constexpr size_t kMoveLength = 16;
constexpr size_t kStandNameOffset = 69;
constexpr int kStandExisting = 124;  // a player character already in sight
constexpr double kLimit = 1.5;

class CountingActor final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kActorMsgMove && a1) m_sum += reinterpret_cast<const MoveRecord*>(a1)->goalX;
    if (message == kStandExisting && a1) {
      m_sum += reinterpret_cast<const ActorStandRecord*>(a1)->cellX;
      ++s_stands;
    }
    return 0;
  }
  int64_t m_sum = 0;
  // The standing records that reached an actor, both loops together: each loop must hand on all.
  static inline int64_t s_stands = 0;
};

void PutMove(std::vector<uint8_t>& bytes, size_t i) {
  uint8_t* p = &*bytes.insert(bytes.end(), kMoveLength, 0);
  StoreLE16(p, 0x0086);
  StoreLE32(p + 2, static_cast<uint32_t>(kFirstActorId + static_cast<int32_t>(i % kActors)));
  const uint64_t x = i % 400, y = (i * 7) % 400;
  const uint64_t bits = (x << 38) | (y << 28) | ((x + 3) << 18) | (y << 8) | 0x88;
  for (int b = 0; b < 6; ++b) p[6 + b] = static_cast<uint8_t>(bits >> (40 - 8 * b));
  StoreLE32(p + 12, static_cast<uint32_t>(1000 + i));
}

// A character of job 7 standing on a cell, with a name of 8 to 11 bytes.
void PutStand(std::vector<uint8_t>& bytes, size_t i) {
  const std::string name = "Actor" + std::to_string(i % 1000);
  const size_t length = kStandNameOffset + name.size();
  uint8_t* p = &*bytes.insert(bytes.end(), length, 0);
  StoreLE16(p, 0x0857);
  StoreLE16(p + 2, static_cast<uint16_t>(length));
  p[4] = 0;  // a player character
  StoreLE32(p + 5, static_cast<uint32_t>(kFirstActorId + static_cast<int32_t>(i % kActors)));
  StoreLE16(p + 9, 150);
  StoreLE16(p + 19, 7);
  const uint32_t x = static_cast<uint32_t>(i % 400), y = static_cast<uint32_t>((i * 3) % 400);
  p[59] = static_cast<uint8_t>(x >> 2);
  p[60] = static_cast<uint8_t>((x << 6) | ((y >> 4) & 0x3F));
  p[61] = static_cast<uint8_t>((y << 4) | 2);
  StoreLE16(p + 65, static_cast<uint16_t>(1 + i % 99));
  std::copy(name.begin(), name.end(), p + kStandNameOffset);
}

// The stream, and where each packet starts: one 0x0857 after every ten moves.
std::pair<std::vector<uint8_t>, std::vector<size_t>> PacketStream() {
  std::pair<std::vector<uint8_t>, std::vector<size_t>> stream;
  auto& [bytes, starts] = stream;
  size_t moves = 0, stands = 0;
  for (size_t i = 0; i < kPackets; ++i) {
    starts.push_back(bytes.size());
    if (i % 11 == 10 && stands < kStands) {
      PutStand(bytes, stands++);
    } else {
      PutMove(bytes, moves++);
    }
  }
  return stream;
}

// Whole queues of whole packets: each [first, end) as long as the receive queue takes.
std::vector<std::pair<size_t, size_t>> QueueCuts(const std::vector<size_t>& starts, size_t total) {
  std::vector<std::pair<size_t, size_t>> cuts;
  size_t first = 0;
  for (size_t i = 1; i <= starts.size(); ++i) {
    const size_t end = i < starts.size() ? starts[i] : total;
    const size_t previous = starts[i - 1];
    if (end - first > static_cast<size_t>(net::kQueueCapacity)) {
      cuts.emplace_back(first, previous);
      first = previous;
    }
  }
  cuts.emplace_back(first, total);
  return cuts;
}

void BareMove(CGameMode& mode, const uint8_t* p, uint16_t length) {
  if (length < kMoveLength) return;
  const uint32_t tick = LoadLE32(p + 12);
  const PackedMove m = DecodePackedMove(std::span<const uint8_t>(p + 6, 6));
  MoveRecord record{static_cast<int32_t>(tick), m.startX, m.startY, m.subX, m.subY, m.goalX, m.goalY};
  CGameActor* actor = mode.GetWorld()->FindActorOrPlayer(static_cast<int32_t>(LoadLE32(p + 2)));
  SyncServerTime(*InstanceCClientContext(), tick);
  if (actor) actor->HandleMessage(nullptr, kActorMsgMove, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}

int32_t I16At(const uint8_t* p, size_t offset) { return static_cast<int16_t>(LoadLE16(p + offset)); }
int32_t I32At(const uint8_t* p, size_t offset) { return static_cast<int32_t>(LoadLE32(p + offset)); }

// The standing form's steps for a character in sight: name, look-up, message, emblem test, state.
void BareStand(CGameMode& mode, const uint8_t* p, uint16_t length) {
  if (length < kStandNameOffset || LoadLE16(p + 2) != length) return;
  const uint32_t id = LoadLE32(p + 5);
  const PackedPosition at = DecodePackedPosition(std::span<const uint8_t>(p + 59, 3));
  const int32_t job = I16At(p, 19);
  ActorStandRecord record{};
  record.id = static_cast<int32_t>(id);
  record.job = job;
  record.sex = GetJobFixedSex(job, p[58]);
  record.cellX = at.x;
  record.cellY = at.y;
  record.dir = at.dir;
  record.speed = I16At(p, 9);
  record.head = I16At(p, 21);
  record.bodyState = I16At(p, 11);
  record.healthState = I16At(p, 13);
  record.option = I32At(p, 15);
  record.guildId = I32At(p, 45);
  if (length > kStandNameOffset) {
    mode.m_nameCards.UpdateName(
        id, std::string(reinterpret_cast<const char*>(p + kStandNameOffset), length - kStandNameOffset));
  }
  CGameActor* actor = mode.GetWorld()->FindActor(static_cast<int32_t>(id));
  if (!actor) return;
  actor->HandleMessage(nullptr, kStandExisting, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  actor->m_titleStyle = static_cast<int16_t>(I16At(p, 67));
  if (InstanceCClientContext()->GetMapRuleFlagA()) mode.AttachEmblemWnd(actor, record.guildId, I16At(p, 49));
  mode.ApplyActorStateEffects(id, record.option, static_cast<int16_t>(I16At(p, 65)), I32At(p, 53));
}

// The shape without a table: framing, then a switch on the id to the same steps.
void BareLoop(CGameMode& mode, CKesConnection& connection, uint8_t* buffer) {
  uint16_t length = 0;
  while (connection.ReadPacket(buffer, &length, net::kPacketBufferSize)) {
    switch (LoadLE16(buffer)) {
      case 0x0086: BareMove(mode, buffer, length); break;
      case 0x0857: BareStand(mode, buffer, length); break;
      default: connection.ResetQueues(); break;
    }
  }
}

template <class Pass>
double RunQueue(CKesConnection& connection, const std::vector<uint8_t>& stream, size_t first, size_t count,
                Pass&& pass) {
  connection.ResetQueues();
  connection.PrependReceived(static_cast<int>(count), stream.data() + first);
  const auto start = Clock::now();
  pass();
  return Seconds(Clock::now() - start);
}

// Every queue through the pass and the bare loop, the two taken first in turns: the pass's time
// of the stream; the bare loop's is added to bareTotal and each queue's ratio kept.
template <class Pass, class Bare>
double TimeQueues(CKesConnection& connection, const std::vector<uint8_t>& bytes,
                  const std::vector<std::pair<size_t, size_t>>& cuts, Pass&& viaPass, Bare&& viaBare, double& bareTotal,
                  std::vector<double>& ratios) {
  double pass = 0;
  size_t turn = 0;
  for (const auto& [first, end] : cuts) {
    const size_t from = first, count = end - first;
    const auto [passTime, bareTime] = TimedInTurns(
        turn, [&] { return RunQueue(connection, bytes, from, count, viaPass); },
        [&] { return RunQueue(connection, bytes, from, count, viaBare); });
    pass += passTime;
    bareTotal += bareTime;
    if (bareTime > 0) ratios.push_back(passTime / bareTime);
  }
  return pass;
}

// Every iteration times the pass and the bare loop over the same queues; the counters both
// benchmarks report are set, and the median of the per-queue ratios comes back.
template <typename Pass, typename Bare>
double TimePassAgainstBare(benchmark::State& state, CKesConnection& connection, const std::vector<uint8_t>& bytes,
                           const std::vector<std::pair<size_t, size_t>>& cuts, Pass&& viaPass, Bare&& viaBare,
                           size_t packets) {
  std::vector<double> ratios;
  double passTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    const double pass = TimeQueues(connection, bytes, cuts, viaPass, viaBare, bareTotal, ratios);
    passTotal += pass;
    state.SetIterationTime(pass);
  }
  connection.ResetQueues();
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bareTotal / n * 1000;
  state.counters["pass_over_bare_sums"] = bareTotal > 0 ? passTotal / bareTotal : 0;
  state.counters["packets"] = static_cast<double>(packets);
  if (ratios.empty()) return 0;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  return ratios[ratios.size() / 2];
}

// A pass takes a bounded number of packets: the queue goes through as many as it needs, as the
// bare loop reads all of it.
void DispatchWholeQueue(CGameMode& mode, CKesConnection& connection) {
  while (connection.ReceivedSize() > 0) benchmark::DoNotOptimize(mode.DispatchPackets());
}

// A world of `count` actors of the class, their ids from `firstId` on.
template <class Actor>
std::unique_ptr<CWorld> WorldOf(int32_t count, int32_t firstId) {
  auto world = std::make_unique<CWorld>();
  for (int32_t i = 0; i < count; ++i) {
    auto* actor = new Actor();
    actor->m_gid = firstId + i;
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
  }
  return world;
}

void BM_GamePacketPass(benchmark::State& state) {
  static const auto stream = PacketStream();
  static const auto cuts = QueueCuts(stream.second, stream.first.size());
  const std::vector<uint8_t>& bytes = stream.first;
  CGameMode mode;
  mode.SetWorld(WorldOf<CountingActor>(kActors, kFirstActorId));
  CKesConnection& connection = *InstanceCKesConnection();
  std::vector<uint8_t> buffer(net::kPacketBufferSize);
  CountingActor::s_stands = 0;
  const double ratio = TimePassAgainstBare(
      state, connection, bytes, cuts, [&] { DispatchWholeQueue(mode, connection); },
      [&] { BareLoop(mode, connection, buffer.data()); }, kPackets);
  state.counters["stands"] = static_cast<double>(kStands);
  state.counters["stands_handed_per_loop"] =
      static_cast<double>(CountingActor::s_stands) / static_cast<double>(state.iterations()) / 2;
  TargetReport(state).AtMost("x_bare", ratio, kLimit);
}

BENCHMARK(BM_GamePacketPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- chat lines and skill uses ----
constexpr size_t kChatLines = 20000;
constexpr size_t kSkillUses = 20000;
constexpr int32_t kSpeakers = 200;
constexpr int32_t kSkillActors = 300;
constexpr int32_t kFirstSpeakerId = 150000;
constexpr double kChatLimit = 2.0;
constexpr const char* kBenchForbidden = "zqxbench";
constexpr size_t kSkillUseLength = 15;
constexpr int kMsgShowChat = 7;
constexpr int kMsgShowNumber = 88;
constexpr int kMsgSmoke = 63;
constexpr int kMsgEffect336 = 126;
constexpr int kReqShout = 86;
constexpr uint32_t kPublicColour = 0xFFFFFF;
// Rows whose actions are messages to the actors: a number, a message, a smoke puff, nothing.
constexpr uint16_t kBenchSkills[] = {9, 356, 389, 2304};
constexpr uint32_t kNumberColour = 0xFF0000FF;
constexpr int kNumberKind = 114;

// A speaking or skill-using character that notes what it is sent.
class NotingActor final : public CPlayer {
 public:
  NotingActor() { m_objectType = 0; }
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    m_sum += message;
    if (message == kMsgShowChat && a1)
      m_sum += static_cast<int64_t>(std::char_traits<char>::length(reinterpret_cast<const char*>(a1)));
    return 0;
  }
  void ChangeState(int state, int) override { m_state = state; }
  int64_t m_sum = 0;
};

// The mode's part of a skill use is its record of the last one.
class NotingMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    m_sum += message + a1;
    return 0;
  }
  int64_t m_sum = 0;
};

std::pair<std::vector<uint8_t>, std::vector<size_t>> ChatAndSkillStream() {
  std::pair<std::vector<uint8_t>, std::vector<size_t>> stream;
  auto& [bytes, starts] = stream;
  for (size_t i = 0; i < kChatLines + kSkillUses; ++i) {
    starts.push_back(bytes.size());
    if (i % 2 == 0) {
      const size_t n = i / 2;
      const std::string text = "Speaker" + std::to_string(n % kSpeakers) + " : " +
                               (n % 2 ? std::string("what a ") + kBenchForbidden + " day" : "lovely weather today");
      uint8_t* p = &*bytes.insert(bytes.end(), 8 + text.size(), 0);
      StoreLE16(p, 0x008D);
      StoreLE16(p + 2, static_cast<uint16_t>(8 + text.size()));
      StoreLE32(p + 4, static_cast<uint32_t>(kFirstSpeakerId + static_cast<int32_t>(n % kSpeakers)));
      std::copy(text.begin(), text.end(), p + 8);
    } else {
      const size_t n = i / 2;
      uint8_t* p = &*bytes.insert(bytes.end(), kSkillUseLength, 0);
      StoreLE16(p, 0x011A);
      StoreLE16(p + 2, kBenchSkills[n % std::size(kBenchSkills)]);
      StoreLE16(p + 4, static_cast<uint16_t>(1 + n % 12));
      StoreLE32(p + 6, static_cast<uint32_t>(kFirstSpeakerId + static_cast<int32_t>((n * 7) % kSkillActors)));
      StoreLE32(p + 10, static_cast<uint32_t>(kFirstSpeakerId + static_cast<int32_t>(n % kSkillActors)));
      p[14] = 1;
    }
  }
  return stream;
}

void BareChat(CGameMode& mode, const uint8_t* p, uint16_t length) {
  if (length < 8 || length > 8 + 361) return;
  std::string text(reinterpret_cast<const char*>(p + 8), length - 8U);
  text.resize(std::char_traits<char>::length(text.c_str()));
  const CForbiddenWordFilter& filter = *InstanceCForbiddenWordFilter();
  if (filter.HasForbiddenWord(text.c_str())) filter.Filter(text);
  InstanceUIWindowMgr()->OnManagerMessage(1, reinterpret_cast<intptr_t>(text.c_str()), kPublicColour, 1, 0);
  if (CGameActor* actor = mode.GetWorld()->FindActor(static_cast<int32_t>(LoadLE32(p + 4)))) {
    actor->HandleMessage(nullptr, kMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  }
}

void BareSkillUse(CGameMode& mode, const uint8_t* p) {
  const uint16_t skill = LoadLE16(p + 2);
  const int32_t level = static_cast<int16_t>(LoadLE16(p + 4));
  CWorld& world = *mode.GetWorld();
  CGameActor* source = world.FindActor(static_cast<int32_t>(LoadLE32(p + 10)));
  CGameActor* target = world.FindActor(static_cast<int32_t>(LoadLE32(p + 6)));
  if (source) {
    mode.HandleMessage(kReqShout, skill, reinterpret_cast<intptr_t>(source), level, 0);
    int32_t effect = 0, motion = 0;
    GetSkillActionType(*InstanceCClientContext(), skill, effect, motion);
    source->ChangeState(motion == 1 && source->m_state != 1 ? 7 : motion, 1);
  }
  if (source && target && source != target) source->FaceToward(target->m_pos.x, target->m_pos.z);
  switch (skill) {
    case 9:
      if (target) target->HandleMessage(nullptr, kMsgShowNumber, std::max(level, 1), kNumberColour, kNumberKind, 0);
      break;
    case 356:
      if (source) source->HandleMessage(nullptr, kMsgEffect336, 0, 0, 0, 0);
      break;
    case 389:
      if (source) source->HandleMessage(nullptr, kMsgSmoke, 0, 0, 0, 0);
      break;
    default: break;
  }
}

void BareChatAndSkillLoop(CGameMode& mode, CKesConnection& connection, uint8_t* buffer) {
  uint16_t length = 0;
  while (connection.ReadPacket(buffer, &length, net::kPacketBufferSize)) {
    switch (LoadLE16(buffer)) {
      case 0x008D: BareChat(mode, buffer, length); break;
      case 0x011A: BareSkillUse(mode, buffer); break;
      default: connection.ResetQueues(); break;
    }
  }
}

void BM_ChatAndSkillUsePass(benchmark::State& state) {
  static const auto stream = ChatAndSkillStream();
  static const auto cuts = QueueCuts(stream.second, stream.first.size());
  InstanceCForbiddenWordFilter()->AddWord(kBenchForbidden);
  NotingMode mode;
  mode.SetWorld(WorldOf<NotingActor>(kSkillActors, kFirstSpeakerId));
  CKesConnection& connection = *InstanceCKesConnection();
  std::vector<uint8_t> buffer(net::kPacketBufferSize);
  const double ratio = TimePassAgainstBare(
      state, connection, stream.first, cuts, [&] { DispatchWholeQueue(mode, connection); },
      [&] { BareChatAndSkillLoop(mode, connection, buffer.data()); }, kChatLines + kSkillUses);
  TargetReport(state).AtMost("x_bare", ratio, kChatLimit);
}

BENCHMARK(BM_ChatAndSkillUsePass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- items dropped on the ground ----
constexpr size_t kDrops = 1000;
constexpr int32_t kDroppedKinds = 500;  // each ground id drops twice: made, then told anew
constexpr int32_t kFirstGroundId = 7000000;
constexpr size_t kDropLength = 19;

std::vector<uint8_t> DropStream() {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < kDrops; ++i) {
    uint8_t* p = &*bytes.insert(bytes.end(), kDropLength, 0);
    StoreLE16(p, 0x009E);
    StoreLE32(p + 2, static_cast<uint32_t>(kFirstGroundId + static_cast<int32_t>(i) % kDroppedKinds));
    StoreLE32(p + 6, 909);
    p[10] = 1;
    StoreLE16(p + 11, static_cast<uint16_t>(i % 400));
    StoreLE16(p + 13, static_cast<uint16_t>((i * 7) % 400));
    p[15] = 8;
    p[16] = 8;
    StoreLE16(p + 17, static_cast<uint16_t>(1 + i % 30));
  }
  return bytes;
}

// The dropped item's steps without a table: the record, the look-up, the new object, message 4.
void BareDrop(CGameMode& mode, const uint8_t* p) {
  ItemAppearRecord record;
  record.name = std::to_string(I32At(p, 6));
  record.gid = I32At(p, 2);
  record.cellX = I16At(p, 11);
  record.cellY = I16At(p, 13);
  record.subX = p[15];
  record.subY = p[16];
  record.isFalling = 1;
  record.amount = static_cast<int16_t>(I16At(p, 17));
  record.identified = p[10];
  CWorld& world = *mode.GetWorld();
  CItem* item = world.FindItem(record.gid);
  if (!item) {
    item = new CItem();
    world.m_objectList.push_back(item);
    world.m_itemList.push_back(item);
  }
  item->HandleMessage(nullptr, CItem::kMsgAppear, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}

void BareDropLoop(CGameMode& mode, CKesConnection& connection, uint8_t* buffer) {
  uint16_t length = 0;
  while (connection.ReadPacket(buffer, &length, net::kPacketBufferSize)) {
    if (LoadLE16(buffer) == 0x009E && length == kDropLength) {
      BareDrop(mode, buffer);
    } else {
      connection.ResetQueues();
    }
  }
}

// The world's items go between the timed runs, so that each run makes its items anew.
template <class Pass>
double TimeFromNoItems(CGameMode& mode, CKesConnection& connection, const std::vector<uint8_t>& bytes, Pass&& pass) {
  CWorld& world = *mode.GetWorld();
  for (CItem* item : world.m_itemList) world.DeleteObject(item);
  world.m_itemList.clear();
  return RunQueue(connection, bytes, 0, bytes.size(), pass);
}

void BM_GroundItemPass(benchmark::State& state) {
  static const std::vector<uint8_t> bytes = DropStream();
  CGameMode mode;
  mode.SetWorld(std::make_unique<CWorld>());
  CKesConnection& connection = *InstanceCKesConnection();
  std::vector<uint8_t> buffer(net::kPacketBufferSize);
  std::vector<double> ratios;
  double bareTotal = 0;
  for (auto _ : state) {
    const double pass = TimeFromNoItems(mode, connection, bytes, [&] { DispatchWholeQueue(mode, connection); });
    const double bare =
        TimeFromNoItems(mode, connection, bytes, [&] { BareDropLoop(mode, connection, buffer.data()); });
    state.SetIterationTime(pass);
    bareTotal += bare;
    if (bare > 0) ratios.push_back(pass / bare);
  }
  connection.ResetQueues();
  state.counters["bare_ms"] = bareTotal / static_cast<double>(state.iterations()) * 1000;
  state.counters["items"] = static_cast<double>(mode.GetWorld()->m_itemList.size());
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_bare", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_GroundItemPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// ---- characters with health gauges ----
constexpr size_t kGaugedStands = 2000;
constexpr size_t kGaugedMoves = 2000;
constexpr uint16_t kGaugedStandId = 0x09FF;
constexpr uint16_t kGaugedMoveId = 0x09FD;
constexpr int kGaugedMoveExisting = 123;
constexpr int kGaugeMessage = 145;
constexpr int32_t kFirstCharId = 300000;

// A character seen by a gauged form: it notes its records and its gauge.
class GaugedActor final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kStandExisting && a1) m_sum += reinterpret_cast<const ActorStandRecord*>(a1)->cellX;
    if (message == kGaugedMoveExisting && a1) m_sum += reinterpret_cast<const ActorMoveRecord*>(a1)->goalX;
    if (message == kGaugeMessage) m_sum += a1 + a2;
    return 0;
  }
  int64_t m_sum = 0;
};

void PutField(uint8_t* p, int16_t offset, uint32_t value, size_t bytes) {
  if (offset < 0) return;
  if (bytes == 1) p[offset] = static_cast<uint8_t>(value);
  if (bytes == 2) StoreLE16(p + offset, static_cast<uint16_t>(value));
  if (bytes == 4) StoreLE32(p + offset, value);
}

// A character of job 7 with a gauge and a name, standing or walking, at the row's offsets.
void PutGauged(std::vector<uint8_t>& bytes, const AppearLayout& l, size_t i) {
  const std::string name = "Gauged" + std::to_string(i % 1000);
  const size_t length = static_cast<size_t>(l.name) + name.size();
  uint8_t* p = &*bytes.insert(bytes.end(), length, 0);
  const uint32_t actor = static_cast<uint32_t>(kFirstActorId + static_cast<int32_t>(i % kActors));
  StoreLE16(p, l.id);
  StoreLE16(p + 2, static_cast<uint16_t>(length));
  PutField(p, l.objectType, 0, 1);
  PutField(p, l.actorId, actor, 4);
  PutField(p, l.charId, static_cast<uint32_t>(kFirstCharId) + actor % 1000, 4);
  PutField(p, l.speed, 150, 2);
  PutField(p, l.job, 7, 2);
  PutField(p, l.level, static_cast<uint32_t>(1 + i % 99), 2);
  PutField(p, l.maxHp, 100, 4);
  PutField(p, l.hp, static_cast<uint32_t>(1 + i % 100), 4);
  PutField(p, l.gaugeFlag, 1, 1);
  const uint32_t x = static_cast<uint32_t>(i % 400), y = static_cast<uint32_t>((i * 3) % 400);
  if (l.kind == AppearKind::kMove) {
    PutField(p, l.moveStart, static_cast<uint32_t>(1000 + i), 4);
    const uint64_t bits =
        (uint64_t{x} << 38) | (uint64_t{y} << 28) | (uint64_t{x + 3} << 18) | (uint64_t{y} << 8) | 0x88;
    for (int b = 0; b < 6; ++b) p[l.position + b] = static_cast<uint8_t>(bits >> (40 - 8 * b));
  } else {
    p[l.position] = static_cast<uint8_t>(x >> 2);
    p[l.position + 1] = static_cast<uint8_t>((x << 6) | ((y >> 4) & 0x3F));
    p[l.position + 2] = static_cast<uint8_t>((y << 4) | 2);
  }
  std::copy(name.begin(), name.end(), p + l.name);
}

// Standing and walking characters in turn.
std::pair<std::vector<uint8_t>, std::vector<size_t>> GaugedStream() {
  std::pair<std::vector<uint8_t>, std::vector<size_t>> stream;
  auto& [bytes, starts] = stream;
  const AppearLayout& stand = *FindAppearLayout(kGaugedStandId);
  const AppearLayout& move = *FindAppearLayout(kGaugedMoveId);
  for (size_t i = 0; i < kGaugedStands + kGaugedMoves; ++i) {
    starts.push_back(bytes.size());
    PutGauged(bytes, i % 2 ? move : stand, i / 2);
  }
  return stream;
}

int32_t FieldAt(const uint8_t* p, int16_t offset, size_t bytes) {
  if (offset < 0) return 0;
  if (bytes == 1) return p[offset];
  if (bytes == 2) return static_cast<int16_t>(LoadLE16(p + offset));
  return static_cast<int32_t>(LoadLE32(p + offset));
}

// The gauged form's steps for a character in sight, read at the row's offsets.
void BareGauged(CGameMode& mode, const AppearLayout& l, const uint8_t* p, uint16_t length) {
  if (length < static_cast<size_t>(l.name) || LoadLE16(p + 2) != length) return;
  const int32_t id = FieldAt(p, l.actorId, 4);
  const int32_t charId = FieldAt(p, l.charId, 4);
  std::string name(reinterpret_cast<const char*>(p + l.name), length - static_cast<size_t>(l.name));
  name.resize(std::char_traits<char>::length(name.c_str()));
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  if (names && charId != 0) names->SetName(static_cast<uint32_t>(charId), name);
  if (!name.empty()) mode.m_nameCards.UpdateName(static_cast<uint32_t>(id), name);
  const int32_t job = FieldAt(p, l.job, 2), speed = FieldAt(p, l.speed, 2), head = FieldAt(p, l.head, 2);
  const int32_t option = FieldAt(p, l.option, 4), flags = FieldAt(p, l.flags, 4);
  const int32_t sex = GetJobFixedSex(job, p[l.sex]);
  const auto level = static_cast<int16_t>(FieldAt(p, l.level, 2));
  // The looks and states both records carry, in the order of the stand record.
  const int32_t looks[] = {
      FieldAt(p, l.weapon, 4),       FieldAt(p, l.shield, 4),        FieldAt(p, l.lower, 2),
      FieldAt(p, l.bodyState, 2),    FieldAt(p, l.healthState, 2),   FieldAt(p, l.actionMode, 1),
      FieldAt(p, l.firstGarment, 2), FieldAt(p, l.middle, 2),        FieldAt(p, l.upper, 2),
      FieldAt(p, l.headPalette, 2),  FieldAt(p, l.bodyPalette, 2),   FieldAt(p, l.headDirection, 2),
      FieldAt(p, l.guildId, 4),      FieldAt(p, l.emblemVersion, 2), FieldAt(p, l.conduct, 2),
      FieldAt(p, l.garment, 2),      FieldAt(p, l.bodyStyle, 2)};
  CGameActor* actor = mode.GetWorld()->FindActor(id);
  if (l.kind == AppearKind::kMove) {
    const uint32_t start = static_cast<uint32_t>(FieldAt(p, l.moveStart, 4));
    const PackedMove m = DecodePackedMove(std::span<const uint8_t>(p + l.position, 6));
    SyncServerTime(*InstanceCClientContext(), start);
    const ActorMoveRecord record{id,        job,       sex,       static_cast<int32_t>(start),
                                 m.startX,  m.startY,  m.subX,    m.subY,
                                 m.goalX,   m.goalY,   speed,     head,
                                 looks[0],  looks[1],  looks[2],  looks[3],
                                 looks[4],  option,    looks[5],  looks[6],
                                 looks[7],  looks[8],  looks[9],  looks[10],
                                 looks[11], looks[12], looks[13], looks[14],
                                 flags,     looks[15], charId,    looks[16]};
    if (!actor) return;
    actor->HandleMessage(nullptr, kGaugedMoveExisting, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  } else {
    const PackedPosition at = DecodePackedPosition(std::span<const uint8_t>(p + l.position, 3));
    const ActorStandRecord record{id,         job,        sex,       at.x,      at.y,      at.dir,    speed,
                                  p[l.xSize], p[l.ySize], head,      looks[0],  looks[1],  looks[2],  p[l.stance],
                                  looks[3],   looks[4],   option,    looks[5],  looks[6],  looks[7],  looks[8],
                                  looks[9],   looks[10],  looks[11], looks[12], looks[13], looks[14], flags,
                                  looks[15],  charId,     looks[16]};
    if (!actor) return;
    actor->HandleMessage(nullptr, kStandExisting, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
  actor->m_titleStyle = static_cast<int16_t>(FieldAt(p, l.titleStyle, 2));
  if (p[l.gaugeFlag] != 0 && actor->m_gaugeFlag == 0) actor->m_gaugeFlag = p[l.gaugeFlag];
  actor->m_level = level;
  actor->HandleMessage(nullptr, kGaugeMessage, FieldAt(p, l.hp, 4), FieldAt(p, l.maxHp, 4), 0, 0);
  mode.ApplyActorStateEffects(static_cast<uint32_t>(id), option, level, flags);
}

void BareGaugedLoop(CGameMode& mode, CKesConnection& connection, uint8_t* buffer) {
  static const AppearLayout& stand = *FindAppearLayout(kGaugedStandId);
  static const AppearLayout& move = *FindAppearLayout(kGaugedMoveId);
  uint16_t length = 0;
  while (connection.ReadPacket(buffer, &length, net::kPacketBufferSize)) {
    switch (LoadLE16(buffer)) {
      case kGaugedStandId: BareGauged(mode, stand, buffer, length); break;
      case kGaugedMoveId: BareGauged(mode, move, buffer, length); break;
      default: connection.ResetQueues(); break;
    }
  }
}

void BM_GaugedActorPass(benchmark::State& state) {
  static const auto stream = GaugedStream();
  static const auto cuts = QueueCuts(stream.second, stream.first.size());
  CGameMode mode;
  mode.SetWorld(WorldOf<GaugedActor>(kActors, kFirstActorId));
  CKesConnection& connection = *InstanceCKesConnection();
  std::vector<uint8_t> buffer(net::kPacketBufferSize);
  const double ratio = TimePassAgainstBare(
      state, connection, stream.first, cuts, [&] { DispatchWholeQueue(mode, connection); },
      [&] { BareGaugedLoop(mode, connection, buffer.data()); }, kGaugedStands + kGaugedMoves);
  TargetReport(state).AtMost("x_bare", ratio, kLimit);
}

BENCHMARK(BM_GaugedActorPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
