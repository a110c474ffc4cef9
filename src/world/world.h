#pragma once
// The loaded map while the game mode runs: its ground, its attribute grid, its placed models, the
// scene quadtree over them and every scene object of the map (the local player, other players,
// monsters, non-player characters, dropped items, ground skill objects, effect and sound makers).
// It steps all of them once per logic tick (what a step puts on the list is first stepped in the
// next), deletes those that report that they are finished, answers look-ups by id and removes
// objects on request.
//
// world_lists.cpp holds the lists and their look-ups, world_update.cpp the per-tick step,
// world_scene.cpp the scene tree, world_load.cpp and world_loader.cpp the map load with its
// far-model thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "core/math3d.h"
#include "world/actorlist.h"
#include "world/scenequadnode.h"

class C3dAttr;
struct AttrHeightMemo;
class C3dGround15;
class C3dModelInstance;
class C3dModelRes;
class C3dWorldRes;
class CFarModelLoader;
class CGameActor;
class CGameObject;
class CItem;
class CMode;
class CPlayer;
class CSkill;
class CVideoCache;
class CWorldQuadTree;
struct RswModel;

// The world's models. The capacity is fixed before the loader thread starts, so that its appends
// never move the list; the count grows with release order, and the main thread reads only entries
// that the loader finished before it counted them.
class CModelList {
 public:
  // Empties the list and makes room for capacity models.
  void Reserve(size_t capacity);
  // False when the list is full.
  bool Append(C3dModelInstance* model);
  size_t Size() const { return m_size.load(std::memory_order_acquire); }
  size_t Capacity() const { return m_capacity; }
  C3dModelInstance* At(size_t i) const { return m_items[i]; }
  void Clear();

 private:
  std::unique_ptr<C3dModelInstance*[]> m_items;
  size_t m_capacity = 0;
  std::atomic<size_t> m_size{0};
};

class CWorld {
 public:
  // Distance from the start cell beyond which a model is built on the loader thread.
  static constexpr float kNearDistance = 200.0f;

  CWorld();
  virtual ~CWorld();
  CWorld(const CWorld&) = delete;
  CWorld& operator=(const CWorld&) = delete;

  // Look-ups: the first match in list order, or null. FindActor goes through the actor list's table
  // by id; the others walk their lists.
  CGameActor* FindActor(int32_t id) const;
  // The player for the player's own account id, else FindActor.
  CGameActor* FindActorOrPlayer(int32_t id) const;
  CGameActor* FindActorByCharId(int32_t charId) const;
  CItem* FindItem(int32_t id) const;
  CSkill* FindSkill(uint32_t key) const;

  // Deletes the object when it is on the object list (and unlinks it); leaves the kind lists alone.
  void DeleteObject(CGameObject* object);
  bool RemoveActor(int32_t id);
  bool RemoveItem(int32_t id);
  // A holding skill object stays and its key waits on the deferred list (once); false then.
  bool RemoveSkill(uint32_t key);
  // Deletes every scene object and every effect; the ground, models, tree and target list stay.
  void ClearObjects();
  void CreatePlayer();
  // The map's effect sources (class effects or effect makers) and, with sound on, its sound makers.
  void CreateMapObjects();
  // Sends a message to the object with that object id (nothing for id 0).
  void SendToObject(CGameObject* sender, uint64_t objectId, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                    intptr_t a4);

  // The homunculus's target list.
  void AddListedId(int32_t id);
  void PruneIdList();
  bool IsIdListed(int32_t id) const;
  void ClearIdList() { m_idList.clear(); }

  // Once per logic tick (and once in a frame without a tick).
  void Update();
  // Queues the drawing of every scene object and then of the hits' digits, the frame's values read
  // once for all of them (world_draw.cpp); the camera's frame calls it after the ground.
  void RenderObjects(const CMatrix& view) const;
  // The scene quadtree over the ground with the models on the model list.
  void BuildSceneTree();
  // Loads the owner's current map; on a failure a box tells why and the world stays without ground
  // and player (IsLoaded false).
  void LoadMap();
  void WaitForLoader();
  void Unload();
  // The last LoadMap went through to its end.
  bool IsLoaded() const { return m_loaded; }

  // The ground height of the attribute grid at (x, z); false without an attribute grid.
  bool GetGroundHeight(float x, float z, float& height) const;
  // The same through the asker's memo of its last answer.
  bool GetGroundHeight(float x, float z, float& height, AttrHeightMemo& memo) const;
  CVideoCache* GetVideoCache() const { return m_videoCache.get(); }
  C3dGround15* GetGround() const { return m_ground.get(); }
  void SetOwner(CMode* owner) { m_owner = owner; }
  size_t GetModelCount() const { return m_models.Size(); }
  C3dModelInstance* GetModel(size_t i) const { return m_models.At(i); }
  int32_t GetInsertedCount() const { return m_insertedCount; }
  int32_t GetPendingCount() const { return m_pendingCount.load(); }

  // For tests: the progress bar's step during a load, and a step the loader thread takes after each
  // far model it counted (with the number built so far).
  std::function<void(int32_t percent)> m_showProgress;
  std::function<void(int32_t built)> m_loaderStep;

  CMode* m_owner = nullptr;
  std::list<CGameObject*> m_objectList;  // owns every object
  CActorList m_actorList;
  std::list<CItem*> m_itemList;
  std::list<CSkill*> m_skillList;
  CPlayer* m_player = nullptr;
  // The map's cell attributes (held by the resource cache); null until a map gives them.
  C3dAttr* m_attr = nullptr;
  // The map-rule flags that the map-type packets set and the game mode and actors read.
  int32_t m_mapRuleFlags[4] = {};
  CSceneQuadNode m_root;
  const CWorldQuadTree* m_savedTree = nullptr;
  std::vector<uint32_t> m_deferredSkillKeys;
  // The ids the player marked as targets of the homunculus (the homunculus hot key empties it).
  std::vector<int32_t> m_idList;

 private:
  friend class CFarModelLoader;
  struct FarModel {
    float distance;
    const RswModel* record;
  };
  struct VideoPlace {
    const C3dModelRes* model;
    CVec3 position;
  };

  const char* MapFileName() const;
  C3dWorldRes* MapDescription() const;
  bool LoadGround(const C3dWorldRes& map);
  void PlaceModels(const C3dWorldRes& map);
  // The middle of the player's start cell (the load measures model distances from it).
  void StartCellCentre(float& x, float& z) const;
  void ShowProgress(int32_t percent);
  void StartLoader();
  // Builds one model of the map description; null when its file or node is missing. Off the main
  // thread its video textures are queued for the next Update.
  C3dModelInstance* BuildModel(const RswModel& record, bool onLoader);
  void RegisterQueuedVideos();
  // The videos' frames into their textures and their sounds' volumes by the player's distance.
  void StepVideos();
  void InsertPendingModels();
  void StepObjects();
  void RetryDeferredSkills();
  void DeleteModels();

  std::unique_ptr<C3dGround15> m_ground;
  CModelList m_models;
  int32_t m_insertedCount = 0;
  std::atomic<int32_t> m_pendingCount{0};
  std::unique_ptr<CVideoCache> m_videoCache;
  std::vector<FarModel> m_farModels;
  std::unique_ptr<CFarModelLoader> m_loader;
  std::mutex m_videoLock;
  std::vector<VideoPlace> m_videoQueue;
  bool m_loaded = false;
  // While the objects are stepped: the last object listed when the walk began. Objects put on the
  // list during the walk come after it and are first stepped in the next walk.
  CGameObject* m_stepLast = nullptr;
};
