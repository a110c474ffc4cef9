#include "actors/mercenaryai.h"

#include <lua.hpp>

#include <utility>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "context/companionstate.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "core/lua/scriptbudget.h"
#include "core/shell/messagenumbers.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "ui/uihooks.h"
#include "ui/uiwindows.h"
#include "world/world.h"

MercenaryAIHooksData MercenaryAIHooks;
CompanionAIStateData CompanionAIState;

namespace {

// The actions of the homunculus's feeding: the evolved forms (6048..6052) have it at another row.
constexpr int kFeedingAction = 56;
constexpr int kFeedingActionLate = 48;
constexpr int kAnyMotion = 4;

// The index of the world's actors by id while a step runs (the first of an id in list order, as the
// world's own look-up finds it): open addressing in a power-of-two table, at most half full.
struct CompanionStepIndex {
  bool active = false;
  bool built = false;
  CWorld* world = nullptr;
  uint32_t mask = 0;
  std::vector<std::pair<int32_t, CGameActor*>> slots;  // null actor: empty
  // The location radius of a unit's command target, asked of the scripts once a step.
  std::vector<std::pair<int32_t, int32_t>> targetRadius;  // unit id, radius (two units at most)

  static uint32_t Hash(int32_t id) { return static_cast<uint32_t>(id) * 0x9E3779B1u; }
  void Build(CWorld& from) {
    world = &from;
    size_t size = 16;
    while (size < from.m_actorList.size() * 2) size *= 2;
    slots.assign(size, {0, nullptr});
    mask = static_cast<uint32_t>(size - 1);
    for (CGameActor* actor : from.m_actorList) {
      uint32_t at = Hash(actor->m_gid) & mask;
      while (slots[at].second && slots[at].first != actor->m_gid) at = (at + 1) & mask;
      if (!slots[at].second) slots[at] = {actor->m_gid, actor};
    }
    built = true;
  }
  CGameActor* Find(int32_t id) const {
    for (uint32_t at = Hash(id) & mask; slots[at].second; at = (at + 1) & mask) {
      if (slots[at].first == id) return slots[at].second;
    }
    return nullptr;
  }
};
CompanionStepIndex g_companionStepIndex;

// Makes the index live for one step and forgets it after.
class CompanionStepIndexScope {
 public:
  CompanionStepIndexScope() {
    g_companionStepIndex.active = true;
    g_companionStepIndex.built = false;
    g_companionStepIndex.world = ActorHooks.world();
  }
  ~CompanionStepIndexScope() { g_companionStepIndex = CompanionStepIndex(); }
  CompanionStepIndexScope(const CompanionStepIndexScope&) = delete;
  CompanionStepIndexScope& operator=(const CompanionStepIndexScope&) = delete;
};

bool ReadScriptBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  return plat::ReadWholeFile(path, bytes);
}

}  // namespace

CMercenaryAI::CMercenaryAI(int kind) : m_kind(kind) {}

CMercenaryAI::~CMercenaryAI() { Close(); }

void CMercenaryAI::Close() {
  CloseBudgetedLuaState(m_luaState);
  m_luaState = nullptr;
}

void CMercenaryAI::SendPacket(std::span<const uint8_t> packet) {
  if (MercenaryAIHooks.sendPacket) {
    MercenaryAIHooks.sendPacket(packet);
    return;
  }
  CKesConnection* connection = InstanceCKesConnection();
  if (!connection) return;
  std::vector<uint8_t> bytes(packet.begin(), packet.end());
  connection->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}

void CMercenaryAI::ChatLine(const std::string& text, uint32_t color, int kind) {
  if (MercenaryAIHooks.chatLine) {
    MercenaryAIHooks.chatLine(text, color, kind);
    return;
  }
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), color, kind, 0);
  }
}

void CMercenaryAI::OpenSandbox() {
  OpenDataScriptLibraries(m_luaState);
  OpenCompanionScriptLoaders(m_luaState);
  RegisterFunctions();
}

int CMercenaryAI::LoadScript(const char* path) {
  if (!path) return kNoPath;
  Close();
  m_luaState = NewBudgetedLuaState(kMemoryBytes, kInstructions, kMilliseconds);
  if (!m_luaState) return kNoState;
  OpenSandbox();
  m_loadedPath = path;
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadScriptBytes(path, bytes)) {
    error = std::string("cannot open ") + path;
  } else if (!bytes.empty() && bytes[0] == static_cast<uint8_t>(LUA_SIGNATURE[0])) {
    // Lua 5.1 runs compiled chunks unverified: a user's script is taken as source text only.
    error = std::string(path) + ": a compiled chunk is not loaded";
  } else {
    const std::string chunkName = std::string("@") + path;
    if (luaL_loadbuffer(m_luaState, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str()) !=
            0 ||
        BudgetedPCall(m_luaState, 0, 0, path) != 0) {
      const char* text = lua_tostring(m_luaState, -1);
      error = text ? text : "";
    }
  }
  if (!error.empty()) {
    Fail(error.c_str());
    return kScriptError;
  }
  lua_settop(m_luaState, 0);
  m_failed = false;
  return kLoaded;
}

void CMercenaryAI::Fail(const char* error) {
  ShowMessageBoxF(kErrorCaption, "%s\n%s\n", m_loadedPath.c_str(), error);
  // The box stood open for as long as the user took: that time yields no burst of logic ticks.
  GetUIHooks().modalLoopEnded();
  ChatLine(std::string(kErrorCaption) + ": " + error, kErrorColor, 0);
  Close();
  // The host idles until the file holds something else: a broken script shows its box once.
  m_failed = true;
  m_failedPath = m_loadedPath;
  ReadScriptBytes(m_failedPath, m_failedBytes);
}

bool CMercenaryAI::ShouldLoad(const std::string& path) {
  if (!m_failed || path != m_failedPath) return true;
  // A failed script's file is looked at no more often than the script would have run.
  const uint32_t now = timeGetTime();
  if (now - m_lastTick < kStepMs) return false;
  m_lastTick = now;
  std::vector<uint8_t> bytes;
  ReadScriptBytes(path, bytes);
  return bytes != m_failedBytes;
}

int CMercenaryAI::Process(int32_t actorId) {
  CWorld* world = ActorHooks.world();
  CGameActor* actor = world ? world->FindActor(actorId) : nullptr;
  if (!actor) return 0;
  if (actor->m_state == kActorStateAttack || actor->m_state == kActorStateAttackVariant) {
    if (!actor->m_isMotionFinished) return 0;
    actor->ChangeState(kActorStateStand, 1);
  }
  const uint32_t now = timeGetTime();
  if (m_pauseStart != 0) {
    if (now - m_pauseStart > m_pauseLength) {
      actor->ChangeState(kActorStateStand, 1);
      CompanionAIState.pendingHomunMotion = 0;
      m_pauseStart = 0;
      m_pauseLength = 0;
    }
  } else if (m_kind == kHomunculus && CompanionAIState.pendingHomunMotion != 0) {
    m_pauseStart = now != 0 ? now : 1;
    if (CompanionAIState.pendingHomunMotion == kFeedingMotion) {
      const CompanionState* context = ContextCompanions();
      const bool late = context && JobRules::IsHomunJob6048To6052(context->m_homun.job);
      actor->SetAction(late ? kFeedingActionLate : kFeedingAction, kAnyMotion, 0);
      m_pauseLength = kFeedingPauseMs;
    }
    return 0;
  }
  if (now - m_lastTick < kStepMs) return 0;
  m_lastTick = now;
  if (!m_luaState) return 0;
  lua_settop(m_luaState, 0);
  const CompanionStepIndexScope index;
  // The look-up is script code too when the globals have an __index metamethod.
  BudgetedGetGlobal(m_luaState, "AI");
  lua_pushnumber(m_luaState, static_cast<lua_Number>(static_cast<uint32_t>(actorId)));
  if (BudgetedPCall(m_luaState, 1, 0, m_loadedPath.c_str()) == 0) return 0;
  const char* text = lua_tostring(m_luaState, -1);
  const std::string error = text ? text : "";
  Fail(error.c_str());
  return 1;
}

CGameActor* CMercenaryAI::FindWorldActor(int32_t id, bool withPlayer) {
  CompanionStepIndex& index = g_companionStepIndex;
  CWorld* world = StepWorld();
  if (!world) return nullptr;
  if (withPlayer) {
    const PlayerState* context = ContextPlayer();
    if (context && world->m_player && static_cast<uint32_t>(id) == context->m_accountId) {
      return world->FindActorOrPlayer(id);
    }
  }
  if (!index.active) return world->FindActor(id);
  if (!index.built) index.Build(*world);
  return index.Find(id);
}

CWorld* CMercenaryAI::StepWorld() {
  return g_companionStepIndex.active ? g_companionStepIndex.world : ActorHooks.world();
}

void CMercenaryAI::ForgetActorIndex() {
  g_companionStepIndex.built = false;
  g_companionStepIndex.targetRadius.clear();
}

int32_t CMercenaryAI::CommandTargetRadius(int32_t unitId) {
  CompanionStepIndex& index = g_companionStepIndex;
  if (index.active) {
    for (const auto& [unit, radius] : index.targetRadius) {
      if (unit == unitId) return radius;
    }
  }
  int32_t radius = -1;
  const int kind = KindOfUnit(unitId);
  const CGameActor* unit = kind < 0 ? nullptr : FindWorldActor(unitId);
  const ActorRecord* command = unit ? unit->GetRecordA(kind) : nullptr;
  if (const CGameActor* target = command ? FindWorldActor((*command)[5]) : nullptr)
    radius = target->GetLocationRadius();
  if (index.active) index.targetRadius.emplace_back(unitId, radius);
  return radius;
}

int CMercenaryAI::KindOfUnit(int32_t id) {
  const CompanionState* context = ContextCompanions();
  if (!context) return -1;
  if (context->IsOwnHomunId(id)) return kHomunculus;
  if (context->IsOwnMercenaryId(id)) return kMercenary;
  return -1;
}

bool CMercenaryAI::IsHidden(const CGameActor& actor) {
  constexpr uint32_t kHidingBits = (1u << 1) | (1u << 2) | (1u << 6);
  return (actor.m_option & kHidingBits) != 0;
}

bool CMercenaryAI::CellOf(const CGameActor& actor, int32_t& x, int32_t& y) {
  int32_t subX = 0, subY = 0;
  if (ActorHooks.worldToCellWithOffset(actor.m_pos.x, actor.m_pos.z, x, y, subX, subY)) return true;
  // Without the game mode's grid the cell the entry messages put it on stands in.
  x = actor.m_cellX;
  y = actor.m_cellY;
  return true;
}
