#include "world/worldloader.h"

#include <algorithm>
#include <thread>

#include "platform/cpuyield.h"
#include "world/modelinstance.h"
#include "world/world.h"

int32_t CFarModelLoader::Run() {
  // While it builds, the main thread's long flushes hand it the processor when it has none.
  plat::BusyThreadScope busy;
  std::vector<CWorld::FarModel>& far = m_world.m_farModels;
  std::stable_sort(far.begin(), far.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  int32_t built = 0;
  for (const CWorld::FarModel& entry : far) {
    C3dModelInstance* model = m_world.BuildModel(*entry.record, true);
    if (!model) continue;
    if (!m_world.m_models.Append(model)) {
      delete model;
      continue;
    }
    m_world.m_pendingCount.fetch_add(1);
    ++built;
    if (m_world.m_loaderStep) m_world.m_loaderStep(built);
    std::this_thread::yield();
  }
  return 0;
}
