#include "support/world_fixture_load.h"

#include <thread>

namespace kestest {

void WorldLoadTest::TearDown() {
  world.Unload();
  WorldTest::TearDown();
}

void WorldLoadTest::Write(const TestMapSpec& spec) {
  WriteDataFiles(dir.Path(), MakeTestMap(spec));
  owner.mapName = spec.name + ".rsw";
  world.SetOwner(&owner);
  world.m_showProgress = [this](int32_t percent) { progress.push_back(percent); };
}

void WorldLoadTest::UpdateUntilInserted(size_t models) {
  // The loader builds a few models: far fewer steps than this bound, however slow the machine.
  for (long step = 0; static_cast<size_t>(world.GetInsertedCount()) < models; ++step) {
    if (step > 50000000) {
      ADD_FAILURE() << "the loader gave " << world.GetInsertedCount() << " of " << models << " models";
      return;
    }
    world.Update();
    std::this_thread::yield();
  }
}

std::vector<std::string> WorldLoadTest::TakeBoxTexts() {
  std::vector<std::string> texts;
  for (const auto& shown : graphics->boxes.TakeShown()) texts.push_back(shown.text);
  return texts;
}

}  // namespace kestest
