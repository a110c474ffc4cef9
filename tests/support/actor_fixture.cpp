#include "support/actor_fixture.h"

#include "actors/actorhooks.h"
#include "core/config/startupstate.h"
#include "core/sound/soundmgr.h"
#include "platform/audio.h"
#include "platform/audio_recording.h"
#include "resources/sprrle.h"

namespace kestest {

void ActorTest::SetUp() {
  WorldTest::SetUp();
  world = std::make_unique<CWorld>();
  ActorHooks.world = [this] { return world.get(); };
  ActorHooks.view = [this] { return &view; };
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = (cx + 0.5f) * kCellSize;
    z = (cy + 0.5f) * kCellSize;
    return true;
  };
  plat::SetAudioDeviceFactory([](const plat::AudioFormat& format) -> std::unique_ptr<plat::IAudioDevice> {
    return std::make_unique<plat::RecordingAudioDevice>(format);
  });
  StartupState.SetupSettings.soundMode = 1;
  if (CSoundMgr::CreateInstance()) {
    InstanceCSoundMgr()->SetWaveSource([this](const char* name) -> CWave* {
      sounds.emplace_back(name);
      return nullptr;
    });
  }
}

void ActorTest::TearDown() {
  world.reset();
  CSoundMgr::DestroyInstance();
  plat::SetAudioDeviceFactory(nullptr);
  WorldTest::TearDown();
}

CActRes* ActorTest::MakeAct(const ActFileDesc& desc) {
  const std::vector<uint8_t> bytes = WriteAct(desc);
  auto act = std::make_unique<CActRes>();
  if (!act->Parse(bytes.data(), static_cast<uint32_t>(bytes.size()), "test.act")) return nullptr;
  m_acts.push_back(std::move(act));
  return m_acts.back().get();
}

CSprRes* ActorTest::MakeSpr(int width, int height, uint32_t firstPaletteEntry) {
  auto spr = std::make_unique<CSprRes>();
  SprImg img;
  img.width = static_cast<int16_t>(width);
  img.height = static_cast<int16_t>(height);
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 1);
  img.data = EncodeSpriteRle(pixels.data(), pixels.size());
  spr->m_sprites[kSprPalette].push_back(std::move(img));
  spr->m_pal[0] = firstPaletteEntry;
  m_sprs.push_back(std::move(spr));
  return m_sprs.back().get();
}

std::vector<std::string> ActorTest::TakeSounds() {
  std::vector<std::string> taken;
  taken.swap(sounds);
  return taken;
}

ActFileDesc SimpleAct(const std::vector<std::vector<int>>& frameEvents, const std::vector<std::string>& events,
                      float delay) {
  ActFileDesc desc;
  for (const std::vector<int>& frames : frameEvents) {
    std::vector<ActMotionDesc> motions;
    for (int event : frames) {
      ActMotionDesc motion;
      ActLayerDesc layer;
      layer.x = -5;
      layer.y = -10;
      layer.width = 10;
      layer.height = 10;
      motion.layers = {layer};
      motion.eventId = event;
      motions.push_back(motion);
    }
    desc.actions.push_back(motions);
    desc.delays.push_back(delay);
  }
  desc.events = events;
  return desc;
}

}  // namespace kestest
