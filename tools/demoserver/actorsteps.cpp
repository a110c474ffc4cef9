// The demo's actors' steps, one function for each kind of step of the world file (worldfile.h),
// and what comes with a step by its place in the round. The beats (world.cpp) and the tests'
// control (control.cpp) run them the same way.
#include <algorithm>
#include <array>

#include "demoserver/world.h"

namespace demoserver {

namespace {

using StepAction = ActorStep::Action;
using StepRunner = void (*)(DemoWorld&, LiveActor&, const ActorStep&);

void RunRest(DemoWorld&, LiveActor&, const ActorStep&) {}

void RunWalk(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  Mover& mover = actor.mover;
  if (!mover.present || !world.StartWalk(mover, step.x, step.y, mover.look.speed)) return;
  const CellStep& from = mover.path.m_steps.front();
  world.SendToViewers(mover, serverpackets::OtherActorMovesPacket(
                                 mover.id, static_cast<uint32_t>(from.x), static_cast<uint32_t>(from.y),
                                 static_cast<uint32_t>(step.x), static_cast<uint32_t>(step.y), world.Now()));
}

// Every player in view is hit; whoever sees the actor sees the blow. The hunted monster's blows
// count for the quest of whoever holds it.
void RunAttack(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  for (Player* target : world.Players()) {
    if (!world.InView(*target, mover)) continue;
    world.SendToViewers(mover,
                        serverpackets::ActorActionPacket(mover.id, target->mover.id, step.damage, 1, step.actionType));
    if (target->questGiven && target->questHunted < DemoQuest::kGoal && actor.data->name == DemoQuest::kHunted) {
      ++target->questHunted;
      target->connection->Send(serverpackets::HuntingProgressPacket(DemoQuest::kQuestId, DemoQuest::kHuntId,
                                                                    DemoQuest::kGoal, target->questHunted));
    }
  }
}

// Sends whoever sees the actor one packet for each player in view of it (made for that player).
template <typename MakePacket>
void SendForEachPlayerInView(DemoWorld& world, const Mover& mover, MakePacket make) {
  if (!mover.present) return;
  for (Player* target : world.Players()) {
    if (world.InView(*target, mover)) world.SendToViewers(mover, make(*target));
  }
}

void RunCast(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  SendForEachPlayerInView(world, mover, [&](const Player& target) {
    return serverpackets::SkillCastPacket(mover.id, target.mover.id, step.skill, step.castMs);
  });
}

// The same cast at the cell east of each player in view.
void RunCastAtCell(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  SendForEachPlayerInView(world, mover, [&](const Player& target) {
    return serverpackets::GroundCastPacket(mover.id, static_cast<uint16_t>(target.mover.x + 1),
                                           static_cast<uint16_t>(target.mover.y), step.skill, step.castMs);
  });
}

void RunLeave(DemoWorld&, LiveActor& actor, const ActorStep&) {
  actor.mover.present = false;
  actor.mover.path.ClearSteps();
}

void RunReturn(DemoWorld&, LiveActor& actor, const ActorStep&) { SendActorHome(actor); }

// Whoever sees the actor sees it use the item (a potion's glow over its head).
void RunUse(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  if (mover.present) world.SendToViewers(mover, serverpackets::ItemUsedPacket(0, step.item, mover.id, 0, true));
}

void RunSay(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  if (mover.present) world.SendToViewers(mover, serverpackets::ActorChatPacket(mover.id, step.text));
}

// On every player in view, as the attack; the use succeeds.
void RunSkill(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  SendForEachPlayerInView(world, mover, [&](const Player& target) {
    return serverpackets::SkillUsePacket(step.skill, step.level, target.mover.id, mover.id, 1);
  });
}

// Sends each player in view (only that player) the packet made for it.
template <typename MakePacket>
void TellEachPlayerInView(DemoWorld& world, const Mover& mover, MakePacket make) {
  if (!mover.present) return;
  for (Player* target : world.Players()) {
    if (world.InView(*target, mover)) target->connection->Send(make(*target));
  }
}

// The players in view are told of a status of their own.
void RunStatus(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const auto ms = static_cast<int32_t>(step.castMs);
  TellEachPlayerInView(world, actor.mover, [&](const Player& target) {
    return serverpackets::StatusChangePacket(step.status, target.mover.id, true, ms, ms, step.value);
  });
}

// The players in view are told of a skill of theirs that cools down.
void RunCooldown(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  TellEachPlayerInView(world, actor.mover,
                       [&](const Player&) { return serverpackets::SkillCooldownPacket(step.skill, step.castMs); });
}

// Whoever sees the actor sees the effect on it.
void RunEffect(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  if (mover.present) world.SendToViewers(mover, serverpackets::ActorEffectPacket(mover.id, step.effect));
}

// Whoever sees the actor sees the spheres circle it.
void RunSpheres(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  if (mover.present)
    world.SendToViewers(mover, serverpackets::SphereCountPacket(mover.id, static_cast<int16_t>(step.value)));
}

// Whoever sees the actor sees it use the skill on itself.
void RunSelfSkill(DemoWorld& world, LiveActor& actor, const ActorStep& step) {
  const Mover& mover = actor.mover;
  if (mover.present)
    world.SendToViewers(mover, serverpackets::SkillUsePacket(step.skill, step.level, mover.id, mover.id, 1));
}

// One runner for each kind, in the order of ActorStep::Action.
constexpr std::array<StepRunner, kActorStepActionCount> kStepRunners = {
    RunRest, RunWalk,  RunAttack, RunCast,     RunCastAtCell, RunLeave,   RunReturn,   RunUse,
    RunSay,  RunSkill, RunStatus, RunCooldown, RunEffect,     RunSpheres, RunSelfSkill};

// The whisper reaches every player once, in view or not, with the first round it is on the map
// for: a whisper window opens for it, and a new one every round would take the keys each time. By
// the beat it waits until the player has been on the map a while; a step the tests' control asked
// for comes at once.
void WhisperOnRoundStart(DemoWorld& world, const LiveActor& actor, int64_t round, bool asked) {
  if (actor.data->roundWhisper.empty()) return;
  for (Player* player : world.Players()) {
    std::vector<uint32_t>& heard = player->whispersHeard;
    if (!player->connection || !(asked || world.Calm(*player)) ||
        std::find(heard.begin(), heard.end(), actor.mover.id) != heard.end())
      continue;
    heard.push_back(actor.mover.id);
    player->whisperRound = round;
    player->connection->Send(
        serverpackets::CodedWhisperPacket(actor.mover.id, actor.data->name, actor.data->roundWhisper));
  }
}

// After its first step a party's leader asks each player in view, once, to join: by the beat after
// the actor's whisper, in a later round than it, so that one box comes at a time.
void InviteAfterFirstStep(DemoWorld& world, const LiveActor& actor, int64_t round, bool asked) {
  if (actor.data->partyId == 0) return;
  for (Player* player : world.Players()) {
    const bool whisperFirst =
        !actor.data->roundWhisper.empty() && (player->whisperRound < 0 || player->whisperRound >= round);
    if (!player->connection || player->invitedParty != 0 || !world.InView(*player, actor.mover)) continue;
    if (!asked && (!world.Calm(*player) || whisperFirst)) continue;
    player->invitedParty = actor.data->partyId;
    player->connection->Send(serverpackets::PartyInvitationPacket(actor.data->partyId, actor.data->partyName));
  }
}

// The first step after a return shows the actor's emotion to whoever sees it back.
void EmotionAfterReturn(DemoWorld& world, const LiveActor& actor) {
  if (actor.data->backEmotion < 0 || !actor.mover.present) return;
  world.SendToViewers(actor.mover,
                      serverpackets::EmotionPacket(actor.mover.id, static_cast<uint8_t>(actor.data->backEmotion)));
}

}  // namespace

void SendActorHome(LiveActor& actor) {
  Mover& mover = actor.mover;
  mover.present = true;
  mover.path.ClearSteps();
  mover.x = actor.data->x;
  mover.y = actor.data->y;
  mover.dir = actor.data->dir;
}

int RunActorStep(DemoWorld& world, LiveActor& actor, int64_t count, bool asked, bool passOnce) {
  const std::vector<ActorStep>& steps = actor.data->steps;
  if (steps.empty()) return -1;
  const size_t index = static_cast<size_t>(count % static_cast<int64_t>(steps.size()));
  const int64_t round = count / static_cast<int64_t>(steps.size());
  // An asked step brings the whisper to whoever has not heard it yet, whatever step it is.
  if (index == 0 || asked) WhisperOnRoundStart(world, actor, round, asked);
  if (index == 1) InviteAfterFirstStep(world, actor, round, asked);
  if (steps[(index + steps.size() - 1) % steps.size()].action == StepAction::kReturn) EmotionAfterReturn(world, actor);
  const ActorStep& step = steps[index];
  // A step played once rests its beat ever after: the round keeps its length.
  if (step.once && (passOnce || actor.PlayedOnce(index))) return static_cast<int>(index);
  kStepRunners[static_cast<size_t>(step.action)](world, actor, step);
  if (step.once) {
    actor.playedOnce.resize(steps.size());
    actor.playedOnce[index] = true;
  }
  return static_cast<int>(index);
}

}  // namespace demoserver
