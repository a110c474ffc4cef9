#pragma once
// The game mode's packet pass on a small map of the test's own: a mode that notes its messages, a
// player and actors that note theirs (with the records they were handed), packets built field by
// field and fed through the connection's receive queue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "effects/classes/dummyeffectlauncher.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "ui/controls/signs.h"

namespace kestest {

// One message as its receiver saw it; a move or action record is copied out.
struct TracedMessage {
  int32_t receiver = 0;  // the actor's id; -1 for the mode
  int message = 0;
  intptr_t a1 = 0, a2 = 0, a3 = 0;
  MoveRecord move{};
  ActionRecord action{};
  ActorStandRecord stand{};
  ActorMoveRecord walk{};
  SkillRecord skill{};
  GroundSkillRecord ground{};
  std::string text;  // a chat balloon's text, a chat-room sign's title
};
using MessageTrace = std::vector<TracedMessage>;

inline bool IsStandingEntryMessage(int message) {
  return message == kActorMsgEnterStanding || message == kActorMsgSpawnStanding || message == kActorMsgSpawnStanding2 ||
         message == kActorMsgEnterStanding2;
}
inline bool IsWalkingEntryMessage(int message) {
  return message == kActorMsgEnterWalking || message == kActorMsgSpawnWalking || message == kActorMsgSpawnWalking2 ||
         message == kActorMsgEnterWalking2;
}

inline void TraceActorMessage(MessageTrace& trace, int32_t id, int message, intptr_t a1, intptr_t a2, intptr_t a3 = 0) {
  TracedMessage m{id, message, a1, a2, a3, {}, {}, {}, {}, {}, {}, {}};
  if (message == kActorMsgMove && a1) m.move = *reinterpret_cast<const MoveRecord*>(a1);
  if (message == kActorMsgAction && a1) m.action = *reinterpret_cast<const ActionRecord*>(a1);
  if (IsStandingEntryMessage(message) && a1) m.stand = *reinterpret_cast<const ActorStandRecord*>(a1);
  if (IsWalkingEntryMessage(message) && a1) m.walk = *reinterpret_cast<const ActorMoveRecord*>(a1);
  if (message == kActorMsgSkillOnActor && a1) m.skill = *reinterpret_cast<const SkillRecord*>(a1);
  if (message == kActorMsgSkillOnCell && a1) m.ground = *reinterpret_cast<const GroundSkillRecord*>(a1);
  if (message == kActorMsgShowChat && a1) m.text = reinterpret_cast<const char*>(a1);
  if (message == kActorMsgChatRoomTitleOn && a1) m.text = reinterpret_cast<const ChatRoomRecord*>(a1)->title;
  trace.push_back(m);
}

// An actor class that notes the messages it is sent and takes any state it is told.
template <class Base>
class Traced : public Base {
 public:
  explicit Traced(MessageTrace& trace) : m_trace(trace) {}
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    TraceActorMessage(m_trace, this->m_gid, message, a1, a2, a3);
    return 0;
  }
  void ChangeState(int state, int) override { this->m_state = state; }

 private:
  MessageTrace& m_trace;
};

class TracedActor : public Traced<CGameActor> {
 public:
  using Traced::Traced;
  bool Update() override { return true; }
};

using TracedPlayer = Traced<CPlayer>;

class TracedGameMode : public CGameMode {
 public:
  explicit TracedGameMode(MessageTrace& trace) : m_trace(trace) {}
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    m_trace.push_back(TracedMessage{-1, message, a1, a2, a3, {}, {}, {}, {}, {}, {}, {}});
    return 0;
  }

 private:
  MessageTrace& m_trace;
};

class GamePacketTest : public GameModeTest {
 protected:
  static constexpr uint32_t kPlayerId = 2000001;

  void SetUp() override {
    GameModeTest::SetUp();
    mode = std::make_unique<TracedGameMode>(trace);
    context->m_accountId = kPlayerId;
    auto world = std::make_unique<CWorld>();
    mode->SetWorld(std::move(world));
    tracedPlayer = new TracedPlayer(trace);
    tracedPlayer->m_gid = static_cast<int32_t>(kPlayerId);
    mode->GetWorld()->m_objectList.push_back(tracedPlayer);
    mode->GetWorld()->m_player = tracedPlayer;
  }
  void TearDown() override {
    InstanceCKesConnection()->ResetQueues();
    GameModeTest::TearDown();
  }

  TracedActor* AddTracedActor(int32_t id) {
    auto* actor = new TracedActor(trace);
    actor->m_gid = id;
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    return actor;
  }
  // Queues whole packets on the connection's receive queue, in order.
  static void Queue(const std::vector<std::vector<uint8_t>>& packets) {
    for (auto it = packets.rbegin(); it != packets.rend(); ++it) {
      InstanceCKesConnection()->PrependReceived(static_cast<int>(it->size()), it->data());
    }
  }
  GamePacketResult Feed(const std::vector<uint8_t>& packet) {
    return DispatchGamePacket(*mode, packet.data(), packet.size());
  }
  // The messages the actor of that id received, in order.
  std::vector<int> MessagesTo(int32_t receiver) const {
    std::vector<int> out;
    for (const TracedMessage& m : trace) {
      if (m.receiver == receiver) out.push_back(m.message);
    }
    return out;
  }
  // The effect launchers the world holds.
  size_t LauncherCount() const {
    size_t n = 0;
    for (CGameObject* object : mode->GetWorld()->m_objectList) n += dynamic_cast<CDummyEffectLauncher*>(object) ? 1 : 0;
    return n;
  }

  ScopedClientContext context;
  MessageTrace trace;
  TracedPlayer* tracedPlayer = nullptr;
};

}  // namespace kestest
