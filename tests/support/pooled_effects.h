#pragma once
// The class effects' tests that take particles: the actors' world and camera, the particle pools,
// and a seeded random sequence. An effect made here is released before the pools go.
#include <gtest/gtest.h>

#include "core/syslib/random.h"
#include "effects/manager/effectmemorymgr.h"
#include "support/actor_fixture.h"

namespace kestest {

class PooledEffectTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    pools = InstanceCEffectMemoryMgr();
    SRand(1);
  }
  void TearDown() override {
    CEffectMemoryMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  size_t ParkedPlain() const { return pools->ParkedCount(CEffectMemoryMgr::kPlainPool); }

  CEffectMemoryMgr* pools = nullptr;
};

}  // namespace kestest
