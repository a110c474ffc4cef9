// The world's scene objects: its lists, look-ups by id, removals, creators and the homunculus's
// target list.
#include <algorithm>
#include <iterator>

#include "3dlib/renderoptions.h"
#include "3dlib/videocache.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/item.h"
#include "actors/player.h"
#include "actors/soundmaker.h"
#include "context/contextlua.h"
#include "context/playerstate.h"
#include "core/config/startupstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "effects/classes/effectmaker.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/manager/effecttool.h"
#include "effects/primitives/primstores.h"
#include "resources/attrres.h"
#include "resources/resourcecache.h"
#include "resources/worldres.h"
#include "world/ground.h"
#include "world/modelinstance.h"
#include "world/world.h"
#include "world/worldloader.h"
#include "world/worldstate.h"

void CModelList::Reserve(size_t capacity) {
  m_size.store(0, std::memory_order_release);
  m_items = std::make_unique<C3dModelInstance*[]>(capacity);
  m_capacity = capacity;
}

bool CModelList::Append(C3dModelInstance* model) {
  const size_t size = m_size.load(std::memory_order_relaxed);
  if (size >= m_capacity) return false;
  m_items[size] = model;
  m_size.store(size + 1, std::memory_order_release);
  return true;
}

void CModelList::Clear() {
  m_size.store(0, std::memory_order_release);
  m_items.reset();
  m_capacity = 0;
}

CWorld::CWorld() {
  // The battleground score display stays hidden until the server sends scores.
  RenderOptions.Overlays.teamScores[0] = -1;
  RenderOptions.Overlays.teamScores[1] = -1;
}

CWorld::~CWorld() {
  // A world left without Unload still frees what the loader thread might use only after it ended,
  // and what it owns.
  WaitForLoader();
  for (CGameObject* object : m_objectList) delete object;
  m_objectList.clear();
  HitMarks.Clear();
  primstores::Clear();
  DeleteModels();
  m_ground.reset();
  m_videoCache.reset();
  m_root.DeleteChildren();
}

CGameActor* CWorld::FindActor(int32_t id) const { return m_actorList.Find(id); }

CGameActor* CWorld::FindActorOrPlayer(int32_t id) const {
  const PlayerState* context = ContextPlayer();
  if (m_player && context && static_cast<uint32_t>(id) == context->m_accountId) return m_player;
  return FindActor(id);
}

CGameActor* CWorld::FindActorByCharId(int32_t charId) const {
  for (CGameActor* actor : m_actorList) {
    if (actor->m_isCharacter && actor->m_charId == charId) return actor;
  }
  return nullptr;
}

CItem* CWorld::FindItem(int32_t id) const {
  for (CItem* item : m_itemList) {
    if (item->m_itemGid == id) return item;
  }
  return nullptr;
}

CSkill* CWorld::FindSkill(uint32_t key) const {
  for (CSkill* skill : m_skillList) {
    if (skill->m_key == key) return skill;
  }
  return nullptr;
}

void CWorld::DeleteObject(CGameObject* object) {
  auto it = std::find(m_objectList.begin(), m_objectList.end(), object);
  if (it == m_objectList.end()) return;
  // The walk that runs ends with the object before it instead (none: the one stepping was the first).
  if (object == m_stepLast) m_stepLast = it == m_objectList.begin() ? nullptr : *std::prev(it);
  m_objectList.erase(it);
  delete object;
}

bool CWorld::RemoveActor(int32_t id) {
  CGameActor* actor = m_actorList.TakeFirst(id);
  if (!actor) return false;
  DeleteObject(actor);
  return true;
}

bool CWorld::RemoveItem(int32_t id) {
  auto it = std::find_if(m_itemList.begin(), m_itemList.end(), [id](CItem* item) { return item->m_itemGid == id; });
  if (it == m_itemList.end()) return false;
  CItem* item = *it;
  m_itemList.erase(it);
  DeleteObject(item);
  return true;
}

bool CWorld::RemoveSkill(uint32_t key) {
  auto it = std::find_if(m_skillList.begin(), m_skillList.end(), [key](CSkill* s) { return s->m_key == key; });
  if (it == m_skillList.end()) return false;
  CSkill* skill = *it;
  if (skill->m_holdCount != 0) {
    if (std::find(m_deferredSkillKeys.begin(), m_deferredSkillKeys.end(), key) == m_deferredSkillKeys.end()) {
      m_deferredSkillKeys.push_back(key);
    }
    return false;
  }
  m_skillList.erase(it);
  DeleteObject(skill);
  return true;
}

void CWorld::ClearObjects() {
  for (CGameObject* object : m_objectList) delete object;
  m_objectList.clear();
  HitMarks.Clear();
  primstores::Clear();
  m_player = nullptr;
  m_actorList.clear();
  m_itemList.clear();
  m_skillList.clear();
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
  m_deferredSkillKeys.clear();
}

void CWorld::CreatePlayer() {
  auto* player = new CPlayer();
  // Until the actors place it, the player stands in the middle of the start cell on the ground.
  if (m_attr) {
    float x, z;
    StartCellCentre(x, z);
    player->m_pos = {x, m_attr->GetHeight(x, z), z};
  }
  m_player = player;
  m_objectList.push_back(player);
}

void CWorld::CreateMapObjects() {
  const C3dWorldRes* map = MapDescription();
  if (!map) return;
  CEffectMgr* effects = InstanceCEffectMgr();
  for (const RswEffect& source : map->GetEffects()) {
    if (effects && effects->IsRegisteredKind(source.id)) {
      effects->CreateEffect(0, source.id, source.position, 0, CEffect::kNoParam, false);
      continue;
    }
    auto* maker = new CEffectMaker();
    maker->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&source), 0, 0, 0);
    m_objectList.push_back(maker);
  }
  // The map's effect-tool script tunes the effects just made.
  if (const char* mapName = MapFileName(); effects && mapName) LoadEffectToolData(ContextLuaBridge(), mapName);
  if (StartupState.SetupSettings.soundMode == 0) return;
  for (const RswSound& source : map->GetSounds()) {
    auto* maker = new CSoundMaker();
    maker->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&source), 0, 0, 0);
    m_objectList.push_back(maker);
  }
}

void CWorld::SendToObject(CGameObject* sender, uint64_t objectId, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                          intptr_t a4) {
  if (objectId == 0) return;
  for (CGameObject* object : m_objectList) {
    if (object->GetObjectId() == objectId) {
      object->HandleMessage(sender, message, a1, a2, a3, a4);
      return;
    }
  }
}

void CWorld::AddListedId(int32_t id) {
  if (!WorldState.HasHomunculus || IsIdListed(id)) return;
  m_idList.push_back(id);
}

void CWorld::PruneIdList() {
  if (!WorldState.HasHomunculus) {
    m_idList.clear();
    return;
  }
  std::erase_if(m_idList, [this](int32_t id) { return FindActor(id) == nullptr; });
}

bool CWorld::IsIdListed(int32_t id) const { return std::find(m_idList.begin(), m_idList.end(), id) != m_idList.end(); }

bool CWorld::GetGroundHeight(float x, float z, float& height) const {
  if (!m_attr) return false;
  height = m_attr->GetHeight(x, z);
  return true;
}

bool CWorld::GetGroundHeight(float x, float z, float& height, AttrHeightMemo& memo) const {
  if (!m_attr) return false;
  height = m_attr->GetHeight(x, z, memo);
  return true;
}

const char* CWorld::MapFileName() const {
  if (!m_owner) return nullptr;
  return reinterpret_cast<const char*>(m_owner->HandleMessage(kReqGetMapName, 0, 0, 0, 0));
}

C3dWorldRes* CWorld::MapDescription() const {
  const char* name = MapFileName();
  CResourceCache* cache = InstanceCResourceCache();
  if (!name || !cache) return nullptr;
  return dynamic_cast<C3dWorldRes*>(cache->GetRes(name));
}
