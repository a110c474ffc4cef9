#pragma once
// Recording fakes for the client context's skill-effect playback: actors and a stage that write
// every call into one shared log, in order ("launch B 565", "aim 27 at 1,2,3", "class 1428 on 2 p 5"),
// a game mode that records its messages, and a sound manager that records the waves asked for.
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "context/contexthooks.h"
#include "context/skilleffectstage.h"
#include "core/config/startupstate.h"
#include "core/shell/mode.h"
#include "core/sound/soundmgr.h"
#include "platform/audio.h"
#include "platform/audio_recording.h"

namespace kestest {

using EffectLog = std::vector<std::string>;

inline std::string PlaceText(const EffectPlace& p) {
  auto num = [](float v) { return std::to_string(static_cast<int>(v)); };
  return num(p.x) + "," + num(p.y) + "," + num(p.z);
}

class FakeEffectActor : public SkillEffectActor {
 public:
  struct Launched {
    std::string actor;
    int32_t effectId;
  };

  FakeEffectActor(EffectLog& log, std::string name, int32_t id, EffectPlace place)
      : m_log(log), m_name(std::move(name)), m_id(id), m_place(place) {}
  int32_t ObjectId() const override { return m_id; }
  EffectPlace Position() const override { return m_place; }
  float Facing() const override { return facing; }
  float Scale() const override { return scale; }
  LaunchedEffect Launch(int32_t effectId) override {
    m_log.push_back("launch " + m_name + " " + std::to_string(effectId));
    if (!makesEffects) return nullptr;
    return &m_launched.emplace_back(Launched{m_name, effectId});
  }
  bool Carries(int32_t effectId) const override { return carried.count(effectId) != 0; }

  float facing = 0.0f;
  float scale = 1.0f;
  bool makesEffects = true;
  std::set<int32_t> carried;

 private:
  EffectLog& m_log;
  std::string m_name;
  int32_t m_id;
  EffectPlace m_place;
  std::deque<Launched> m_launched;
};

class RecordingStage : public SkillEffectStage {
 public:
  explicit RecordingStage(EffectLog& log) : m_log(log) {}
  void Aim(LaunchedEffect effect, const EffectPlace& place) override {
    m_log.push_back("aim " + Id(effect) + " at " + PlaceText(place));
  }
  void SetValue(LaunchedEffect effect, int32_t value) override {
    m_log.push_back("value " + Id(effect) + " " + std::to_string(value));
  }
  bool IsClassKind(int32_t kind) const override { return classKinds.count(kind) != 0; }
  ClassEffect CreateClassEffect(int32_t master, int32_t kind, const EffectPlace& at, int32_t positionSource,
                                int32_t parameter) override {
    m_log.push_back("class " + std::to_string(kind) + " on " + std::to_string(master) + " at " + PlaceText(at) +
                    " src " + std::to_string(positionSource) + " p " + std::to_string(parameter));
    return &m_made.emplace_back(kind);
  }
  void SetClassParameter(ClassEffect effect, int32_t value) override {
    m_log.push_back("param " + std::to_string(*static_cast<int32_t*>(effect)) + " " + std::to_string(value));
  }
  bool HasClassEffect(int32_t master, int32_t kind) const override { return carriedKinds.count({master, kind}) != 0; }
  SkillEffectActor* Player() override { return player; }
  void LaunchOnObject(int32_t effectId, SkillEffectActor& owner, SkillEffectActor& target) override {
    m_log.push_back("object " + std::to_string(effectId) + " " + std::to_string(owner.ObjectId()) + ">" +
                    std::to_string(target.ObjectId()));
  }
  void StartLauncher(const EffectPlace& at, int32_t effectId, int32_t frames) override {
    m_log.push_back("launcher " + std::to_string(effectId) + " at " + PlaceText(at) + " for " + std::to_string(frames));
  }
  void ShootArrow(SkillEffectActor& from, SkillEffectActor& to, float speed) override {
    m_log.push_back("arrow " + std::to_string(from.ObjectId()) + ">" + std::to_string(to.ObjectId()) + " speed " +
                    std::to_string(static_cast<int>(speed)));
  }
  void ShootArrowAt(SkillEffectActor& from, const EffectPlace& to, float speed) override {
    m_log.push_back("arrow " + std::to_string(from.ObjectId()) + ">" + PlaceText(to) + " speed " +
                    std::to_string(static_cast<int>(speed)));
  }
  bool GroundPointNear(const EffectPlace& place, int32_t dx, int32_t dy, EffectPlace& out) override {
    out = {place.x + 10.0f * static_cast<float>(dx), place.y, place.z + 10.0f * static_cast<float>(dy)};
    return true;
  }
  float CameraAngle() const override { return camera; }
  int32_t EffectDuration(int32_t effectId) const override {
    durationsAsked.push_back(effectId);
    return 5 * effectId;
  }

  std::set<int32_t> classKinds;
  std::set<std::pair<int32_t, int32_t>> carriedKinds;
  SkillEffectActor* player = nullptr;
  float camera = 0.0f;
  mutable std::vector<int32_t> durationsAsked;

 private:
  static std::string Id(LaunchedEffect effect) {
    const auto* launched = static_cast<const FakeEffectActor::Launched*>(effect);
    return std::to_string(launched->effectId);
  }
  EffectLog& m_log;
  std::deque<int32_t> m_made;
};

// A mode whose messages go into the log ("mode 122").
class RecordingMode : public CMode {
 public:
  explicit RecordingMode(EffectLog& log) : m_log(log) {}
  intptr_t HandleMessage(int message, intptr_t, intptr_t, intptr_t, intptr_t) override {
    m_log.push_back("mode " + std::to_string(message));
    return 0;
  }

 private:
  EffectLog& m_log;
};

// Puts the stage and the mode behind the context hooks for its lifetime.
class ScopedEffectStage {
 public:
  ScopedEffectStage(SkillEffectStage* stage, CMode* mode) {
    GetContextHooks().skillEffectStage = [stage] { return stage; };
    GetContextHooks().gameMode = [mode] { return mode; };
  }
  ~ScopedEffectStage() { ResetContextHooks(); }
  ScopedEffectStage(const ScopedEffectStage&) = delete;
  ScopedEffectStage& operator=(const ScopedEffectStage&) = delete;
};

// A sound manager whose waves are recorded by name (and never played) for its lifetime.
class WaveRecorder {
 public:
  WaveRecorder() {
    plat::SetAudioDeviceFactory([](const plat::AudioFormat& format) -> std::unique_ptr<plat::IAudioDevice> {
      return std::make_unique<plat::RecordingAudioDevice>(format);
    });
    StartupState.SetupSettings.soundMode = 1;
    CSoundMgr::DestroyInstance();
    CSoundMgr::CreateInstance();
    InstanceCSoundMgr()->SetWaveSource([this](const char* name) -> CWave* {
      waves.emplace_back(name);
      return nullptr;
    });
  }
  ~WaveRecorder() {
    CSoundMgr::DestroyInstance();
    plat::SetAudioDeviceFactory(nullptr);
  }
  WaveRecorder(const WaveRecorder&) = delete;
  WaveRecorder& operator=(const WaveRecorder&) = delete;

  std::vector<std::string> waves;
};

}  // namespace kestest
