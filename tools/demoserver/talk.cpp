// A player talks to one of the demo's actors as the world file has it talk: the click (0x0090)
// shows its first page with Next; Next (0x00B9) its second page and the menu; a choice (0x00B8) is
// answered by the option's text: its page with Close, the talk ended and the actor's shop or
// storage opened, or first a request for a line of text
// (0x01D4) whose answer (0x01D5) fills the page. Choice 255 (cancel), an option without answer and
// Close (0x0146) end the talk. A packet for an actor the player is not talking to is let be.
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "demoserver/barter.h"
#include "demoserver/cashshop.h"
#include "demoserver/companions.h"
#include "demoserver/handlers.h"
#include "demoserver/services.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kTalkNpcAt = 2;
constexpr size_t kTalkChoiceAt = 6;
constexpr size_t kTalkTextNpcAt = 4;
constexpr size_t kTalkTextAt = 8;
constexpr uint8_t kTalkCancel = 255;
constexpr size_t kMaxReplyBytes = 70;
constexpr const char* kReplyMark = "{text}";

// The actor the player talks to, when the packet names it.
const ActorData* TalkingTo(DemoWorld& world, Player& player, uint32_t npcId) {
  if (player.talkPartner == 0 || player.talkPartner != npcId) return nullptr;
  const ActorData* actor = world.Data().FindActor(npcId);
  return actor && !actor->talk.Empty() ? actor : nullptr;
}

constexpr uint8_t kIllustrationLowerRight = 2;
constexpr uint8_t kIllustrationDown = 255;

// The actor's picture goes when its talk ends.
void TakeDownIllustration(DemoWorld& world, Connection& client, uint32_t npcId) {
  const ActorData* actor = world.Data().FindActor(npcId);
  if (actor && !actor->talk.illustration.empty()) client.Send(IllustrationPacket("", kIllustrationDown));
}

void EndTalk(DemoWorld& world, Player& player, Connection& client, uint32_t npcId) {
  player.talkPartner = 0;
  player.pendingReply.clear();
  client.Send(CloseButtonPacket(npcId));
  TakeDownIllustration(world, client, npcId);
}

void HandleNpcClick(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  const uint32_t npcId = packet.U32(kTalkNpcAt);
  const ActorData* actor = world.Data().FindActor(npcId);
  if (player && player->loaded && actor && actor->styling) return OpenStylingShop(world, client, *player, *actor);
  if (!player || !player->loaded || !actor || actor->talk.Empty()) return;
  player->talkPartner = npcId;
  player->pendingReply.clear();
  world.LogLine(player->mover.look.name + " talks to " + actor->name);
  client.Send(DialogTextPacket(npcId, actor->talk.page));
  client.Send(NextButtonPacket(npcId));
  if (!actor->talk.illustration.empty()) {
    client.Send(IllustrationPacket(actor->talk.illustration, kIllustrationLowerRight));
  }
}

void HandleNpcNext(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  const uint32_t npcId = packet.U32(kTalkNpcAt);
  const ActorData* actor = player ? TalkingTo(world, *player, npcId) : nullptr;
  if (!actor) return;
  if (actor->talk.menu.empty()) {
    EndTalk(world, *player, client, npcId);
    return;
  }
  std::string menu;
  for (const std::string& option : actor->talk.menu) menu += (menu.empty() ? "" : ":") + option;
  if (!actor->talk.ask.empty()) client.Send(DialogTextPacket(npcId, actor->talk.ask));
  client.Send(ChoiceMenuPacket(npcId, menu));
}

void HandleNpcChoice(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  const uint32_t npcId = packet.U32(kTalkNpcAt);
  const uint8_t choice = packet.U8(kTalkChoiceAt);
  const ActorData* actor = player ? TalkingTo(world, *player, npcId) : nullptr;
  if (!actor) return;
  const std::vector<std::string>& menu = actor->talk.menu;
  const bool listed = choice != kTalkCancel && choice >= 1 && choice <= menu.size();
  const std::string option = listed ? menu[choice - 1] : std::string();
  world.LogLine(player->mover.look.name + " chose " + std::to_string(choice) + " (" +
                (listed ? option : std::string("cancel")) + ") of " + std::to_string(npcId));
  const TalkData::Answer* answer = listed ? actor->talk.FindAnswer(option) : nullptr;
  if (!answer) {
    EndTalk(world, *player, client, npcId);
  } else if (answer->opens == TalkData::Answer::Opens::kShop) {
    EndTalk(world, *player, client, npcId);
    OpenShopOfTalk(client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kParaShop) {
    EndTalk(world, *player, client, npcId);
    OpenParaShopOfTalk(client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kStorage) {
    EndTalk(world, *player, client, npcId);
    OpenStorageOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kRefining) {
    EndTalk(world, *player, client, npcId);
    OpenRefiningOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kAttendance) {
    EndTalk(world, *player, client, npcId);
    OpenAttendanceOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kDressRoom) {
    EndTalk(world, *player, client, npcId);
    OpenDressRoomOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kBarter) {
    EndTalk(world, *player, client, npcId);
    OpenBarterOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kLuckBox) {
    EndTalk(world, *player, client, npcId);
    OpenLuckBoxOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kStall) {
    EndTalk(world, *player, client, npcId);
    OpenStallOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kLights) {
    EndTalk(world, *player, client, npcId);
    if (LiveActor* live = world.FindActor(npcId)) ShowNextLight(world, *live);
  } else if (answer->opens == TalkData::Answer::Opens::kCashShop) {
    EndTalk(world, *player, client, npcId);
    OpenCashShopOfTalk(world, client, *player, *actor);
  } else if (answer->opens == TalkData::Answer::Opens::kService) {
    EndTalk(world, *player, client, npcId);
    OpenServiceOfTalk(world, client, *player, *actor, answer->service);
  } else if (answer->opens == TalkData::Answer::Opens::kCompanions) {
    EndTalk(world, *player, client, npcId);
    GiveCompanionsOfTalk(world, client, *player, *actor);
  } else if (answer->asksText) {
    player->pendingReply = option;
    client.Send(NpcTextInputPacket(npcId));
  } else {
    client.Send(DialogTextPacket(npcId, answer->page));
    client.Send(CloseButtonPacket(npcId));
  }
}

// The page of an answer with the line put in for its mark, the line's first letter capitalised.
std::string ReplyPage(const std::string& page, std::string line) {
  if (!line.empty()) line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
  const size_t mark = page.find(kReplyMark);
  if (mark == std::string::npos) return page;
  return page.substr(0, mark) + line + page.substr(mark + std::string(kReplyMark).size());
}

void HandleNpcText(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  const uint32_t npcId = packet.U32(kTalkTextNpcAt);
  const ActorData* actor = player ? TalkingTo(world, *player, npcId) : nullptr;
  if (!actor || player->pendingReply.empty()) return;
  const std::span<const uint8_t> tail = packet.Tail(kTalkTextAt);
  std::string line(tail.begin(), tail.end());
  line = line.substr(0, line.find('\0'));
  if (line.size() > kMaxReplyBytes) line.resize(kMaxReplyBytes);
  const TalkData::Answer* answer = actor->talk.FindAnswer(player->pendingReply);
  player->pendingReply.clear();
  world.LogLine(player->mover.look.name + " answered " + std::to_string(npcId) + ": " + line);
  if (!answer) return;
  client.Send(DialogTextPacket(npcId, ReplyPage(answer->page, line)));
  client.Send(CloseButtonPacket(npcId));
}

// The first close of the guide's talk gives the hunting quest and marks the hunted monster's cell.
void GiveTheQuest(DemoWorld& world, Connection& client, Player& player, uint32_t npcId) {
  const ActorData* giver = world.Data().FindActor(DemoQuest::kGiver);
  const ActorData* hunted = world.Data().FindActor(DemoQuest::kHunted);
  if (player.questGiven || !giver || giver->id != npcId || !hunted) return;
  player.questGiven = true;
  client.Send(QuestAddedPacket(DemoQuest::kQuestId, DemoQuest::kHuntId, static_cast<uint32_t>(hunted->job),
                               static_cast<uint16_t>(DemoQuest::kGoal), hunted->name));
  client.Send(MiniMapMarkPacket(npcId, DemoQuest::kMarkId, static_cast<uint32_t>(hunted->x),
                                static_cast<uint32_t>(hunted->y), DemoQuest::kMarkColour));
  world.LogLine(player.mover.look.name + " was given quest " + std::to_string(DemoQuest::kQuestId));
}

void HandleNpcClose(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || player->talkPartner != packet.U32(kTalkNpcAt)) return;
  player->talkPartner = 0;
  player->pendingReply.clear();
  TakeDownIllustration(world, client, packet.U32(kTalkNpcAt));
  GiveTheQuest(world, client, *player, packet.U32(kTalkNpcAt));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketNpcClick, HandleNpcClick);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketNpcNextRequest, HandleNpcNext);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketNpcChoiceRequest, HandleNpcChoice);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketNpcTextRequest, HandleNpcText);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketNpcCloseRequest, HandleNpcClose);

}  // namespace demoserver
