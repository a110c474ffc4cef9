// Skill requests that send one packet and ask nothing further: raising a skill, the warp and spell
// choices, the automatic spell, skills on a cell (with or without a text) and the targeting
// state's read-outs. Skill use on actors and targeting are in skillrequests_use.cpp, the skill
// shout in skillrequests_shout.cpp.
#include <cstring>
#include <string>

#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/skilloperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/skillpackets.h"
#include "modes/game/requests/skillrequeststeps.h"
#include "modes/game/skilltargetingstate.h"
#include "network/packetids.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr int kMsgSkillMounted = 1886;  // no skills while mounted
constexpr int kMsgForbiddenWord = 50;
constexpr uint32_t kSkillRed = 0xFF;
constexpr int kCellChatKind = 0;

// The cell record a skill on a cell is asked with: skill, cell x and y, level (0: the player's),
// and for a text the address of the text after them.
struct SkillCellFields {
  int32_t skillId = 0, x = 0, y = 0, level = 0;
  const char* text = nullptr;
};

SkillCellFields ReadSkillCellRecord(A record, bool withText) {
  SkillCellFields f;
  const auto* bytes = reinterpret_cast<const uint8_t*>(record);
  std::memcpy(&f.skillId, bytes, sizeof(int32_t));
  std::memcpy(&f.x, bytes + 4, sizeof(int32_t));
  std::memcpy(&f.y, bytes + 8, sizeof(int32_t));
  std::memcpy(&f.level, bytes + 12, sizeof(int32_t));
  if (withText) std::memcpy(&f.text, bytes + 16, sizeof(const char*));
  return f;
}

// The record's level, or the player's level of the skill when it asks for none.
int32_t CellSkillLevel(const SkillCellFields& f) {
  if (f.level != 0) return f.level;
  const bool context = HasClientContext();
  return context ? ContextGetCharSkill(f.skillId).level : 0;
}

A ReqSkillUp(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(requests::BuildIdShort(kPacketSkillRaiseRequest, static_cast<uint16_t>(a1)));
  return 0;
}

A ReqUseGroundSkill(CGameMode& mode, A a1, A a2, A, A) {
  if (a1 == 0) return 0;
  const SkillCellFields f = ReadSkillCellRecord(a1, false);
  if (requests::SkillRefusedWhileMounted(mode, f.skillId, kCellChatKind)) return 0;
  requests::SendBuilt(requests::BuildGroundSkill(static_cast<uint16_t>(CellSkillLevel(f)),
                                                 static_cast<uint16_t>(f.skillId), static_cast<uint16_t>(f.x),
                                                 static_cast<uint16_t>(f.y), static_cast<uint8_t>(a2)));
  return 0;
}

A ReqSkillWithText(CGameMode&, A a1, A, A, A) {
  if (a1 == 0) return 0;
  const SkillCellFields f = ReadSkillCellRecord(a1, true);
  // No text, nothing to write on the ground: nothing goes.
  if (!f.text) return 0;
  std::string text(f.text, strnlen(f.text, requests::kGroundSkillTextBytes - 1));
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(text.c_str())) {
    if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    requests::ChatMessage(kMsgForbiddenWord, kSkillRed);
    return 0;
  }
  requests::SendBuilt(requests::BuildGroundSkillText(static_cast<uint16_t>(CellSkillLevel(f)),
                                                     static_cast<uint16_t>(f.skillId), static_cast<uint16_t>(f.x),
                                                     static_cast<uint16_t>(f.y), text));
  return 0;
}

A ReqWarpChoice(CGameMode&, A a1, A a2, A, A) {
  const char* mapName = reinterpret_cast<const char*>(a1);
  if (!mapName) return 0;
  requests::SendBuilt(requests::BuildWarpChoice(static_cast<uint16_t>(a2), mapName));
  return 0;
}

A ReqSaveWarpPoint(CGameMode&, A, A, A, A) { return requests::SendIdOnly(kPacket011D); }

A ReqAutoSpell(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket01CE, a1); }

A ReqSpellChoice(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildSpellChoice(static_cast<uint32_t>(a2), static_cast<uint16_t>(a1)));
  return 0;
}

A ReqGetTargetingMode(CGameMode& mode, A, A, A, A) { return GameModeTargeting(mode).m_targetingMode; }
A ReqGetTargetingLevel(CGameMode& mode, A, A, A, A) { return GameModeTargeting(mode).m_targetingSkillLevel; }

}  // namespace

namespace requests {

void SkillRefusalLine(int messageId, int chatKind) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(messageId)), kSkillRed, chatKind,
                              0);
  }
}

void EndSkillUse(int32_t skillId) {
  if (skillId != kQuickSpellSkillId) return;
  if (HasClientContext()) ContextSetSkillUseLevel(kQuickSpellLevelKey, 0);
}

bool SkillRefusedWhileMounted(CGameMode& mode, int32_t skillId, int chatKind) {
  const CWorld* world = GameModeWorld(mode);
  const CPlayer* player = world ? world->m_player : nullptr;
  if (!player || player->GetMountKind() == 0) return false;
  if (IdRules::IsHomunSkillId(skillId) || IdRules::IsMercenarySkillId(skillId)) return false;
  SkillRefusalLine(kMsgSkillMounted, chatKind);
  EndSkillUse(skillId);
  return true;
}

}  // namespace requests

REGISTER_GAME_REQUESTS(Skillrequests, {
                                          {kReqSkillUp, &ReqSkillUp},
                                          {kReqUseGroundSkill, &ReqUseGroundSkill},
                                          {kReqWarpChoice, &ReqWarpChoice},
                                          {kReqSaveWarpPoint, &ReqSaveWarpPoint},
                                          {kReqGetTargetingMode, &ReqGetTargetingMode},
                                          {kReqGetTargetingLevel, &ReqGetTargetingLevel},
                                          {kReqSkillWithText, &ReqSkillWithText},
                                          {kReqAutoSpell, &ReqAutoSpell},
                                          {kReqSpellChoice, &ReqSpellChoice},
                                      });
