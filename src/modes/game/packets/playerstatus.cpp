// 0x00B0: one of the player's numbered status values changed. It is stored where the context keeps
// it and the windows that show it are told; a level gained plays its sound and light, the weight
// warns as it crosses its limits, and the own pet speaks up when the hit points run low.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/jobrulesset.h"
#include "context/loginvalues.h"
#include "context/shownvalues.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/petcomments.h"
#include "modes/game/windowtrace.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

enum StatusId : uint16_t {
  kStatus0 = 0,
  kStatus3 = 3,
  kStatusConduct = 4,
  kStatusHp = 5,
  kStatusMaxHp = 6,
  kStatusSp = 7,
  kStatusMaxSp = 8,
  kStatus9 = 9,
  kStatusBaseLevel = 11,
  kStatus12 = 12,
  kStatusWeight = 24,
  kStatusMaxWeight = 25,
  kStatusJobLevel = 55,
  kStatusChatBan = 60,
};

// The status ids that are only stored, with the snapshot tag of the value each sets.
struct StoredStatus {
  uint16_t statusId;
  int tag;
};
constexpr StoredStatus kStoredStatuses[] = {
    {13, 1024}, {14, 1025}, {15, 1026}, {16, 1027}, {17, 1028}, {18, 1029}, {41, 1037},
    {42, 1042}, {43, 1043}, {44, 1044}, {45, 1040}, {46, 1041}, {47, 1038}, {48, 1045},
    {49, 1046}, {50, 1047}, {51, 1049}, {52, 1048}, {53, 1036}, {54, 1039},
};
constexpr int kTagStatus0 = 1052;
constexpr int kTagStatus3 = 1056;
constexpr int kTagStatus9 = 1017;
constexpr int kTagStatus12 = 1020;

constexpr size_t kStatusIdAt = 2;
constexpr size_t kStatusValueAt = 4;

constexpr uint32_t kYellow = 0xFFFF;
constexpr uint32_t kWeightRiseColour = 0xFF;
constexpr uint32_t kWeightFallColour = 0xFFFF00;
constexpr intptr_t kWeightLineKind = 7;
constexpr int kMsgBadConduct = 664;
constexpr int kMsgGoodConduct = 665;
constexpr int32_t kConductEmotion = 34;
constexpr int kMsgChatBan = 858;
constexpr int32_t kChatBanFrom = -60;
constexpr int kMsgOverThreshold = 3311;
constexpr int kMsgOver90 = 307;
constexpr int kMsgUnderThreshold = 308;
constexpr int kMsgUnder90 = 309;
constexpr int64_t kSecondWeightLimit = 90;
// The maximum weight's own check holds the recovery limit at half the load.
constexpr int64_t kMaxWeightFirstLimit = 50;

// The pet comments on the hit points below a quarter, half of the times.
constexpr int64_t kLowHpPercent = 25;
constexpr int kPetCommentChance = 50;
constexpr int32_t kPetRowLowHp = 2;
constexpr int32_t kPetRowLevelUp = 6;

// The messenger window learns of the player's new maximum.
constexpr intptr_t kMessengerMaxHp = 34;
// The menu icon window's note of a level: the base or the job level.
constexpr intptr_t kMenuIconLevelNote = 269;
constexpr intptr_t kMenuIconBaseLevel = 175;
constexpr intptr_t kMenuIconJobLevel = 179;

constexpr int32_t kEffectSpecialLevelUp = 338;
constexpr int32_t kEffectLevelUp = 371;
constexpr int32_t kEffectNewLevelUp = 582;
constexpr int32_t kEffectHighJobLevelUp = 337;
constexpr int32_t kEffectJobLevelUp = 158;
constexpr int32_t kHighJobLevel = 50;
constexpr const char* kLevelUpWave = "levelup.wav";
constexpr int kLevelUpFar = 250;
constexpr int kLevelUpNear = 40;

struct JobRange {
  int32_t first, last;
};
constexpr JobRange kNewLevelUpJobs[] = {{4046, 4049}, {4225, 4227}, {4238, 4244}};
constexpr JobRange kSpecialLevelUpJobs[] = {{4050, 4052}};

bool InRanges(int32_t job, std::span<const JobRange> ranges) {
  for (const JobRange& r : ranges) {
    if (job >= r.first && job <= r.last) return true;
  }
  return false;
}

// The light that rises over the player at a new base level, by its display job.
int32_t LevelUpEffect(int32_t displayJob) {
  if (JobRules::IsSpecialLevelJob(displayJob)) return kEffectSpecialLevelUp;
  if (InRanges(displayJob, kNewLevelUpJobs)) return kEffectNewLevelUp;
  if (InRanges(displayJob, kSpecialLevelUpJobs)) return kEffectSpecialLevelUp;
  return kEffectLevelUp;
}

CPlayer* StatusPlayer(CGameMode& mode) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->m_player : nullptr;
}

void StatusLine(const std::string& text, uint32_t colour, intptr_t kind = 0) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kind, 0);
  }
}

// A weight line opens the chat window first.
void WeightLine(int message, uint32_t colour, int64_t threshold = 0) {
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const std::string text = message == kMsgOverThreshold
                               ? FormatMessageText(GetMsgString(message), {static_cast<int>(threshold)})
                               : std::string(GetMsgString(message));
  StatusLine(text, colour, kWeightLineKind);
}

void TellOpenStatusWindow(int windowId, int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* window = windows ? windows->FindWindowById(windowId) : nullptr) {
    window->HandleMessage(nullptr, message, a1, a2, a3, 0);
  }
}

void OpenNotice(int windowId) {
  if (GameModeIsReplayPlaying()) return;
  OpenUnaskedWindow(windowId);
}

// The game mode's refresh after a level was gained; what it refreshes comes with its windows.
void RefreshAfterLevelUp(CGameMode&, int32_t) {}

// The values that depend on status 12; they come with the windows that show them.
void RefreshDependentValues(CClientContext&) {}

void ApplyHitPoints(CGameMode& mode, CClientContext& context, int32_t value) {
  if (context.m_maxHp > 0 && int64_t{value} * 100 / context.m_maxHp < kLowHpPercent &&
      std::rand() % 100 < kPetCommentChance && context.CheckFiveSecondInterval()) {
    OwnPetComments(mode, context, kPetRowLowHp);
  }
  if (context.m_hp == value) return;
  context.m_hp = value;
  context.RefreshVitalsDisplay();
}

void StoreVital(CClientContext& context, int32_t& field, int32_t value) {
  if (field == value) return;
  field = value;
  context.RefreshVitalsDisplay();
}

void ApplyBaseLevel(CGameMode& mode, CClientContext& context, int32_t value) {
  SetPlayerBaseLevel(context, value);
  context.RefreshItemWindows();
  CPlayer* player = StatusPlayer(mode);
  if (player) player->m_level = static_cast<int16_t>(value);
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(kLevelUpWave, 0, 0, 0, kLevelUpFar, kLevelUpNear, 1.0f);
  const int32_t effect = LevelUpEffect(context.GetPlayerDisplayJob());
  if (player) GameModeLaunchEffectOnObject(mode, effect, player, player, -1);
  plat::LogTrace("game: level %d, effect %d", value, effect);
  OpenNotice(kWindowIdNotifyLevelUp);
  OwnPetComments(mode, context, kPetRowLevelUp);
  RefreshAfterLevelUp(mode, 1);
  TellOpenStatusWindow(kWindowIdMenuIcon, kWndMsgCommand, kMenuIconLevelNote, kMenuIconBaseLevel, 1);
}

void ApplyJobLevel(CGameMode& mode, CClientContext& context, int32_t value) {
  SetPlayerJobLevel(context, value);
  context.RefreshItemWindows();
  if (CPlayer* player = StatusPlayer(mode)) {
    GameModeLaunchEffectOnObject(mode, value > kHighJobLevel ? kEffectHighJobLevelUp : kEffectJobLevelUp, player,
                                 player, -1);
  }
  OpenNotice(kWindowIdNotifyJobLevelUp);
  TellOpenStatusWindow(kWindowIdMenuIcon, kWndMsgCommand, kMenuIconLevelNote, kMenuIconJobLevel, 1);
}

void ApplyWeight(CGameMode& mode, CClientContext& context, int32_t value) {
  WeightState& weight = GameModeWeight(mode);
  const int64_t before = weight.Percent();
  SetCarriedWeight(weight.m_weight, value / 10);
  const int64_t after = weight.Percent();
  context.RefreshItemWindows();
  if (weight.m_maxWeight == 0) return;
  const int64_t threshold = ContextLogin() ? ContextLogin()->overweightPercent : 0;
  if (after > before) {
    if (after >= threshold && before < threshold) WeightLine(kMsgOverThreshold, kWeightRiseColour, threshold);
    if (after >= kSecondWeightLimit && before < kSecondWeightLimit) WeightLine(kMsgOver90, kWeightRiseColour);
  } else {
    if (after < threshold && before >= threshold) WeightLine(kMsgUnderThreshold, kWeightFallColour);
    if (after < kSecondWeightLimit && before >= kSecondWeightLimit) WeightLine(kMsgUnder90, kWeightFallColour);
  }
}

void ApplyMaxWeight(CGameMode& mode, CClientContext& context, int32_t value) {
  WeightState& weight = GameModeWeight(mode);
  const WeightState old = weight;
  SetCarriedWeight(weight.m_maxWeight, value / 10);
  context.RefreshItemWindows();
  if (old.m_maxWeight == 0 || weight.m_maxWeight <= old.m_maxWeight) return;
  const int64_t before = old.Percent();
  const int64_t after = weight.Percent();
  if (after < kMaxWeightFirstLimit && before >= kMaxWeightFirstLimit) WeightLine(kMsgUnderThreshold, kWeightFallColour);
  if (after < kSecondWeightLimit && before >= kSecondWeightLimit) WeightLine(kMsgUnder90, kWeightFallColour);
}

void ApplyConduct(CGameMode& mode, CClientContext& context, int32_t value) {
  CPlayer* player = StatusPlayer(mode);
  if (value < 0) {
    StatusLine(FormatMessageText(GetMsgString(kMsgBadConduct), {static_cast<int>(-int64_t{value})}), kYellow);
    if (player) player->HandleMessage(nullptr, kActorMsgEmotion, kConductEmotion, 0, 0, 0);
  } else {
    StatusLine(GetMsgString(kMsgGoodConduct), kYellow);
    if (player) player->HandleMessage(nullptr, kActorMsgDropEmotion34, 0, 0, 0, 0);
  }
  context.m_statusVar4 = value;
  context.RefreshItemWindows();
}

void StoreAndRefresh(CClientContext& context, int tag, int32_t value) {
  context.m_snap.PlayerValue(tag) = value;
  context.RefreshItemWindows();
}

void HandleStatusValue(CGameMode& mode, const PacketView& packet) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  const uint16_t id = packet.U16(kStatusIdAt);
  const int32_t value = packet.I32(kStatusValueAt);
  switch (id) {
    case kStatus0:
      if (context->m_snap.PlayerValue(kTagStatus0) != value) StoreAndRefresh(*context, kTagStatus0, value);
      return;
    case kStatus3: StoreAndRefresh(*context, kTagStatus3, value); return;
    case kStatusConduct: ApplyConduct(mode, *context, value); return;
    case kStatusHp: ApplyHitPoints(mode, *context, value); return;
    case kStatusMaxHp:
      StoreVital(*context, context->m_maxHp, value);
      TellOpenStatusWindow(kWindowIdMessenger, kWndMsgCommand, kMessengerMaxHp,
                           static_cast<intptr_t>(context->m_accountId));
      return;
    case kStatusSp: StoreVital(*context, context->m_snap.m_sp, value); return;
    case kStatusMaxSp: StoreVital(*context, context->m_snap.m_maxSp, value); return;
    case kStatus9:
      StoreAndRefresh(*context, kTagStatus9, value);
      TellOpenStatusWindow(kWindowIdStatus, kWndMsgRefreshStatus);
      return;
    case kStatusBaseLevel: ApplyBaseLevel(mode, *context, value); return;
    case kStatus12:
      StoreAndRefresh(*context, kTagStatus12, value);
      RefreshDependentValues(*context);
      return;
    case kStatusWeight: ApplyWeight(mode, *context, value); return;
    case kStatusMaxWeight: ApplyMaxWeight(mode, *context, value); return;
    case kStatusJobLevel: ApplyJobLevel(mode, *context, value); return;
    case kStatusChatBan:
      if (value < kChatBanFrom) StatusLine(GetMsgString(kMsgChatBan), kYellow);
      return;
    default: break;
  }
  for (const StoredStatus& row : kStoredStatuses) {
    if (row.statusId == id) {
      StoreAndRefresh(*context, row.tag, value);
      return;
    }
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketStatusValue00B0, HandleStatusValue);
