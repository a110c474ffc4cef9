// One logic tick of the world: the videos the loader found, the far models it finished, every scene
// object's step, and the skill removals that had to wait.
#include <algorithm>

#include "3dlib/videocache.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/item.h"
#include "actors/player.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/skill.h"
#include "effects/primitives/primstores.h"
#include "resources/modelres.h"
#include "world/modelinstance.h"
#include "world/world.h"

void CWorld::Update() {
  RegisterQueuedVideos();
  StepVideos();
  InsertPendingModels();
  // Ids set behind the list's back (not through the actor's own id change) are filed before the
  // tick's look-ups.
  m_actorList.Resync();
  StepObjects();
  RetryDeferredSkills();
}

void CWorld::RegisterQueuedVideos() {
  std::vector<VideoPlace> places;
  {
    std::lock_guard<std::mutex> guard(m_videoLock);
    places.swap(m_videoQueue);
  }
  for (const VideoPlace& place : places) {
    place.model->RegisterVideoTextures(m_videoCache.get(), place.position.x, place.position.y, place.position.z);
  }
}

void CWorld::StepVideos() {
  if (!m_videoCache) return;
  const CSoundMgr* sound = CSoundMgr::GetInstance();
  m_videoCache->Update(m_player ? &m_player->m_pos : nullptr, sound ? sound->GetSoundVolume() : 0);
}

void CWorld::InsertPendingModels() {
  const int32_t pending = m_pendingCount.load();
  for (int32_t k = 0; k < pending; ++k) {
    C3dModelInstance* model = m_models.At(static_cast<size_t>(m_insertedCount));
    for (auto& child : m_root.m_children) {
      if (child && TestBoxOverlap(model->m_box, *child)) CSceneQuadNode::InsertModel(child.get(), model, 1);
    }
    m_pendingCount.fetch_sub(1);
    ++m_insertedCount;
  }
}

void CWorld::StepObjects() {
  const ActorStepClock step;  // one time for every object of the step
  // What the walk's own steps add (effects, primitives, copies of actors) waits for the next walk:
  // the walk ends with the last object listed before it began.
  m_stepLast = m_objectList.empty() ? nullptr : m_objectList.back();
  primstores::BeginStep();
  for (auto it = m_objectList.begin(); m_stepLast && it != m_objectList.end();) {
    CGameObject* object = *it;
    const bool keep = object->Update();
    // Read after the step, which may have deleted the last object and made this one the last.
    const bool last = object == m_stepLast;
    if (keep) {
      ++it;
    } else {
      // Finished: off every list of its kind, then deleted (most finished objects, the effects and
      // corpses, are on none).
      if (const uint8_t lists = object->WorldLists()) {
        if (lists & kWorldListActor) m_actorList.remove(static_cast<CGameActor*>(object));
        if (lists & kWorldListItem) m_itemList.remove(static_cast<CItem*>(object));
        if (lists & kWorldListSkill) m_skillList.remove(static_cast<CSkill*>(object));
      }
      if (object == m_player) m_player = nullptr;
      it = m_objectList.erase(it);
      delete object;
    }
    if (last) break;
  }
  m_stepLast = nullptr;
  // The stores of primitive records and the hits' digits after their effects and owners, as they
  // were made after them.
  primstores::Step();
  HitMarks.Step();
}

void CWorld::RetryDeferredSkills() {
  for (auto key = m_deferredSkillKeys.begin(); key != m_deferredSkillKeys.end();) {
    const uint32_t wanted = *key;
    auto it = std::find_if(m_skillList.begin(), m_skillList.end(), [wanted](CSkill* s) { return s->m_key == wanted; });
    if (it != m_skillList.end() && (*it)->m_holdCount != 0) {
      ++key;
      continue;
    }
    if (it != m_skillList.end()) {
      CSkill* skill = *it;
      m_skillList.erase(it);
      DeleteObject(skill);
    }
    // The key goes with its object: a later object under the same key is not removed by it.
    key = m_deferredSkillKeys.erase(key);
  }
}
