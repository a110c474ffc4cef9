// The sprite objects that follow an actor (status marks, carts and birds, emotions, signs): each is
// a message effect appended to the world's object list, bound to its actor, then started; but the
// jumping hit sign, a sign of the hits' mark store.
#include "modes/game/statusobjects.h"

#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "core/lua/luabridge.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "modes/game/gamemode.h"
#include "platform/log.h"

namespace {

// "이팩트\emotion" and "이팩트\msg" (CP949).
constexpr const char* kEmotionSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion.spr";
constexpr const char* kEmotionAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion.act";
constexpr const char* kSignSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\msg.spr";
constexpr const char* kSignAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\msg.act";
constexpr int32_t kEmotionKind = 1;
constexpr int32_t kSignKind = 13;
constexpr int32_t kJumpingSignKind = 15;

}  // namespace

CMsgEffect* CGameMode::MakeMsgEffect(const CVec3& position, const char* spr, const char* act, int32_t action,
                                     int32_t actorId, int32_t objectKind, uint8_t visible) {
  if (!m_world) return nullptr;
  auto* object = new CMsgEffect();
  m_world->m_objectList.push_back(object);
  object->HandleMessage(nullptr, CMsgEffect::kMsgBind, actorId, objectKind, 0, 0);
  object->m_visibleFlag = visible;
  const CMsgEffect::NamePair names{spr, act};
  object->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&position),
                        reinterpret_cast<intptr_t>(&names), action, 0);
  return object;
}

CGameObject* CGameMode::CreateStatusObject(int32_t kind, const CVec3& position, int32_t actorId, uint8_t visible) {
  const StatusObjectRow& row = StatusObjectRowOf(kind);
  // The jumping hit sign comes with every marked hit of a fight: a record of the hits' mark store.
  if (row.objectKind == kJumpingSignKind)
    return m_world ? HitMarks.AddSign(position, row.spr, row.act, row.action) : nullptr;
  return MakeMsgEffect(position, row.spr, row.act, row.action, actorId, row.objectKind, visible);
}

CMsgEffect* CGameMode::CreateEmotionEffect(const CVec3& position, int32_t emotion, int32_t actorId) {
  int32_t action = 0;
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  if (!context || !CallLuaFunction(luaBridge, "GetEmotionAction", "d>d", emotion, &action)) {
    action = 0;
  }
  if (action == -1) action = 0;
  CMsgEffect* shown = MakeMsgEffect(position, kEmotionSpr, kEmotionAct, action, actorId, kEmotionKind, 1);
  if (shown) {
    shown->m_emotion = emotion;
    plat::LogTrace("game: emotion %d of %d shown", emotion, actorId);
  }
  return shown;
}

CMsgEffect* CGameMode::CreateMsgEffect(const CVec3& position, uint32_t color, int32_t actorId) {
  CMsgEffect* sign = MakeMsgEffect(position, kSignSpr, kSignAct, 0, actorId, kSignKind, 1);
  if (sign) {
    sign->m_color = color;
    sign->m_isGroundLit = 0;
  }
  return sign;
}
