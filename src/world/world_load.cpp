// Loading the owner's map: the light, the attribute grid, the ground, the models near the start
// (far ones on the loader thread), the scene tree, the map's objects, the light grid and the water,
// then the local player; and taking all of it down again.
#include <algorithm>
#include <cmath>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texturecache.h"
#include "3dlib/videocache.h"
#include "core/shell/errorbox.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "resources/attrres.h"
#include "resources/gndres.h"
#include "resources/modelres.h"
#include "resources/resourcecache.h"
#include "resources/worldres.h"
#include "ui/uiwindowmgr.h"
#include "world/ground.h"
#include "world/modelinstance.h"
#include "world/weathermgr.h"
#include "world/world.h"
#include "world/worldloader.h"
#include "world/worldstate.h"

namespace {

// The load's failure texts in the client's code page.
// "world에 NULL값이 들어왔습니다"
constexpr const char* kNoMapText =
    "world\xBF\xA1 NULL\xB0\xAA\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9";
// "attr 파일이 rsw 내에 지정되어 있지 않습니다"
constexpr const char* kNoAttrNameText =
    "attr \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE \xC0\xD6\xC1\xF6 "
    "\xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9";
// "attr 파일 읽기에 실패"
constexpr const char* kAttrFailedText = "attr \xC6\xC4\xC0\xCF \xC0\xD0\xB1\xE2\xBF\xA1 \xBD\xC7\xC6\xD0";
// "gnd 파일이 rsw 내에 지정되어 있지 않습니다"
constexpr const char* kNoGroundNameText =
    "gnd \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE \xC0\xD6\xC1\xF6 "
    "\xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9";
// "ground에 NULL이 들어왔습니다."
constexpr const char* kNoGroundText = "ground\xBF\xA1 NULL\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9.";
// "맵이 옛 버젼입니다"
constexpr const char* kOldMapText = "\xB8\xCA\xC0\xCC \xBF\xBE \xB9\xF6\xC1\xAF\xC0\xD4\xB4\xCF\xB4\xD9";

CVec3 LightDirection() {
  const float* d = RenderOptions.SceneLightDirection;
  return {d[0], d[1], d[2]};
}

}  // namespace

void CWorld::LoadMap() {
  // A world loaded before lets its loader finish and its tree go before anything they use changes.
  WaitForLoader();
  m_root.DeleteChildren();
  m_loaded = false;
  C3dWorldRes* map = MapDescription();
  if (!map) {
    ShowErrorBox(kNoMapText, MB_OK);
    return;
  }
  m_videoCache = std::make_unique<CVideoCache>();
  m_savedTree = map->GetQuadTree();
  std::copy(map->GetGroundExtent(), map->GetGroundExtent() + 4, WorldState.GroundExtent);
  // The map's light: the one place that writes it for the ground, the models and the loader.
  const RswLight& light = map->GetLight();
  RenderOptions.SceneLightDirection[0] = light.direction.x;
  RenderOptions.SceneLightDirection[1] = light.direction.y;
  RenderOptions.SceneLightDirection[2] = light.direction.z;
  std::copy(light.diffuse, light.diffuse + 3, RenderOptions.SceneDiffuseColor);
  std::copy(light.diffuse, light.diffuse + 3, RenderOptions.SceneDiffuseColor2);
  std::copy(light.ambient, light.ambient + 3, RenderOptions.SceneAmbientColor);
  if (CWeatherMgr* weather = InstanceCWeatherMgr()) weather->SetMapLight(light.ambient, light.diffuse);
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    renderer->SetDirectionalLight(RenderOptions.SceneLightDirection, light.diffuse, light.ambient);
  }
  if (!LoadGround(*map)) return;
  PlaceModels(*map);
  BuildSceneTree();
  CreateMapObjects();
  m_ground->BuildLightGrid();
  const RswWater& water = map->GetWater();
  m_ground->SetWater(water.level, water.type, water.animSpeed, static_cast<int32_t>(water.wavePitch),
                     static_cast<int32_t>(water.waveSpeed), water.waveHeight);
  m_insertedCount = static_cast<int32_t>(m_models.Size());
  StartLoader();
  CreatePlayer();
  m_loaded = true;
}

bool CWorld::LoadGround(const C3dWorldRes& map) {
  CResourceCache* cache = InstanceCResourceCache();
  if (map.GetAttrFileName().empty()) {
    ShowErrorBox(kNoAttrNameText, MB_OK);
    return false;
  }
  m_attr = dynamic_cast<C3dAttr*>(cache->GetResByString(map.GetAttrFileName()));
  if (!m_attr) {
    ShowErrorBox(kAttrFailedText, MB_OK);
    return false;
  }
  if (map.GetGroundFileName().empty()) {
    ShowErrorBox(kNoGroundNameText, MB_OK);
    return false;
  }
  auto* ground = dynamic_cast<CGndRes*>(cache->GetResByString(map.GetGroundFileName()));
  if (!ground) {
    ShowErrorBox(kNoGroundText, MB_OK);
    return false;
  }
  if (!ground->IsLoaded()) {
    ShowErrorBox(kOldMapText, MB_OK);
    return false;
  }
  m_ground = std::make_unique<C3dGround15>();
  m_ground->Build(*ground, LightDirection(), RenderOptions.SceneDiffuseColor, RenderOptions.SceneAmbientColor);
  m_ground->SetAttr(m_attr);
  // The mesh holds what it needs: the ground file's bytes go at once.
  cache->UnloadRes(ground);
  return true;
}

void CWorld::PlaceModels(const C3dWorldRes& map) {
  const std::vector<RswModel>& records = map.GetModels();
  DeleteModels();
  m_models.Reserve(records.size());
  m_farModels.clear();
  const int32_t count = static_cast<int32_t>(records.size());
  float startX = 0, startZ = 0;
  StartCellCentre(startX, startZ);
  int32_t shown = -1;
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t percent = static_cast<int32_t>(int64_t{k} * 100 / count);
    if (percent != shown) {
      ShowProgress(percent);
      shown = percent;
    }
    const RswModel& record = records[static_cast<size_t>(k - 1)];
    const CVec3& p = record.position;
    // The start counts as height 0.
    const float distance = std::sqrt(p.y * p.y + (p.x - startX) * (p.x - startX) + (p.z - startZ) * (p.z - startZ));
    if (distance > kNearDistance) {
      m_farModels.push_back({distance, &record});
    } else if (C3dModelInstance* model = BuildModel(record, false)) {
      m_models.Append(model);
    }
  }
}

void CWorld::StartCellCentre(float& x, float& z) const {
  const float size = static_cast<float>(C3dAttr::kCellSize);
  const int32_t w = m_attr ? m_attr->GetGridWidth() : 0, h = m_attr ? m_attr->GetGridHeight() : 0;
  x = static_cast<float>(WorldState.StartCellX - w / 2) * size + size / 2;
  z = static_cast<float>(WorldState.StartCellY - h / 2) * size + size / 2;
}

void CWorld::ShowProgress(int32_t percent) {
  if (m_showProgress) {
    m_showProgress(percent);
    return;
  }
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) {
    windows->OnManagerMessage(kMgrMsgLoadingText, percent, 0, 0, 0);
    windows->CenterLoginBackground();
    windows->Render();
  }
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    if (renderer->DrawScene()) renderer->Flip(false);
  }
  PumpMessages();
}

C3dModelInstance* CWorld::BuildModel(const RswModel& record, bool onLoader) {
  CResourceCache* cache = InstanceCResourceCache();
  auto* model = dynamic_cast<C3dModelRes*>(cache ? cache->GetResByString(record.modelName) : nullptr);
  if (!model) return nullptr;
  if (onLoader) {
    // The main thread steps the video cache: the loader leaves the registration to the next Update.
    std::lock_guard<std::mutex> guard(m_videoLock);
    m_videoQueue.push_back({model, record.position});
  } else {
    model->RegisterVideoTextures(m_videoCache.get(), record.position.x, record.position.y, record.position.z);
  }
  if (!model->FindNode(record.nodeName) && !RootNodeOf(*model)) return nullptr;
  auto* instance = new C3dModelInstance();
  instance->SetName(record.instanceName.c_str());
  instance->CopyCollisionBoxes(model->GetVolumeBoxes());
  instance->m_animSpeed = record.animSpeed / 3;
  instance->m_animType = record.animType;
  instance->SetPosition(record.position.x, record.position.y, record.position.z);
  instance->SetRotation(record.rotation.x, record.rotation.y, record.rotation.z);
  instance->SetScale(record.scale.x, record.scale.y, record.scale.z);
  instance->m_collision = record.blockType;
  instance->m_seeThroughEnable = 0;
  instance->SetGround(m_ground.get());
  instance->Build(*model);
  instance->ApplyLights(LightDirection(), RenderOptions.SceneDiffuseColor, RenderOptions.SceneAmbientColor);
  return instance;
}

void CWorld::StartLoader() {
  m_loader = std::make_unique<CFarModelLoader>(*this);
  if (m_loader->Start()) return;
  // No thread: the far models are built here, and join the scene through Update all the same.
  m_loader->Run();
  m_loader.reset();
  m_farModels.clear();
}

void CWorld::WaitForLoader() {
  if (m_loader) {
    m_loader->Join();
    m_loader.reset();
  }
  m_farModels.clear();
  m_pendingCount.store(0);
}

void CWorld::DeleteModels() {
  for (size_t i = 0; i < m_models.Size(); ++i) {
    C3dModelInstance* model = m_models.At(i);
    model->Release();
    delete model;
  }
  m_models.Clear();
  m_insertedCount = 0;
}

void CWorld::Unload() {
  WaitForLoader();
  m_root.DeleteChildren();
  ClearObjects();
  DeleteModels();
  m_ground.reset();
  {
    std::lock_guard<std::mutex> guard(m_videoLock);
    m_videoQueue.clear();
  }
  // The attribute grid belongs to the resource cache, which may free it below.
  m_attr = nullptr;
  m_loaded = false;
  if (CResourceCache* cache = InstanceCResourceCache()) cache->UnloadExpired();
  if (CTextureCache* textures = InstanceCTextureCache()) textures->PurgeUnused();
}
