// The sound manager on the recording audio device and the fake clock.
#include "core/sound/soundmgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>

#include "core/config/startupstate.h"
#include "platform/audio_recording.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "resources/wave.h"
#include "support/log_text.h"
#include "support/temp_dir.h"
#include "support/wave_writers.h"

namespace {

using Event = plat::RecordingAudioDevice::Event;

// A one-sample PCM wave file image.
std::string TinyWave() { return kestest::MakeWave(1, 16, 2, "", std::string("\x10\x20", 2)); }

class SoundMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetClock(&clock);
    plat::SetAudioDeviceFactory([this](const plat::AudioFormat& format) -> std::unique_ptr<plat::IAudioDevice> {
      ++opened;
      if (refuseDevice) return nullptr;
      auto made = std::make_unique<plat::RecordingAudioDevice>(format);
      made->channelLimit = channelLimit;
      device = made.get();
      return made;
    });
    std::filesystem::create_directories(dir.File("data/wav"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/wav/hit.wav"), TinyWave()));
    ASSERT_TRUE(wave.Load("wav\\hit.wav"));
  }
  void TearDown() override {
    manager.reset();
    plat::SetAudioDeviceFactory(nullptr);
    plat::SetClock(nullptr);
    StartupState.Reset();
  }
  // Makes the manager with the given sound mode and sample setting.
  void Make(uint32_t soundMode, uint32_t numSampleType = 2) {
    StartupState.SetupSettings.soundMode = soundMode;
    StartupState.SetupSettings.numSampleType = numSampleType;
    manager = std::make_unique<CSoundMgr>();
    ASSERT_TRUE(manager->Init());
    UseTestWaves();
    manager->GetDevice();  // the output opens on a thread of its own: `device` is set once it has
  }
  void UseTestWaves() {
    manager->SetWaveSource([this](const char* name) -> CWave* {
      return std::strcmp(name, "missing.wav") == 0 ? nullptr : &wave;
    });
  }
  // Each name its own wave (of the same samples), as the cache gives them.
  void UseDistinctWaves() {
    manager->SetWaveSource([this](const char* name) -> CWave* {
      CWave& named = distinct[name];
      if (!named.GetData()) named.Load("wav\\hit.wav");
      return &named;
    });
  }
  std::vector<Event> Plays() const { return device->EventsOf(Event::Kind::Play); }

  plat::FakeClock clock{5000};
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  CWave wave;
  std::map<std::string, CWave> distinct;
  plat::RecordingAudioDevice* device = nullptr;
  int opened = 0;
  bool refuseDevice = false;
  int channelLimit = 1 << 20;
  std::unique_ptr<CSoundMgr> manager;
};

TEST_F(SoundMgrTest, PlainSamplesFollowTheDistanceRule) {
  Make(1);
  EXPECT_EQ(device->Format().channels, 1);
  EXPECT_EQ(device->Format().rate, 22050);
  const struct {
    float x, y, z, factor;
    int volume;  // -1: not played
  } cases[] = {{20, 0, 0, 1.0f, 100}, {80, 0, 0, 1.0f, 50}, {0, 250, 0, 1.0f, -1}, {0, 0, -40, 1.0f, 100},
               {30, 0, 40, 1.0f, 80},  {20, 0, 0, 0.5f, 50}, {0, 249, 0, 1.0f, 16}};
  for (const auto& c : cases) {
    device->ClearEvents();
    manager->PlaySound("hit.wav", c.x, c.y, c.z, 250, 40, c.factor);
    auto plays = Plays();
    if (c.volume < 0) {
      EXPECT_TRUE(plays.empty()) << c.x << "," << c.y << "," << c.z;
      continue;
    }
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].volume, c.volume) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(plays[0].pan, 64);
    EXPECT_EQ(plays[0].size, wave.GetSize());
    device->FinishChannel(plays[0].channel);
  }
}

TEST_F(SoundMgrTest, WavesComeFromTheResourceCache) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/wav/cachedhit.wav"), TinyWave()));
  StartupState.SetupSettings.soundMode = 1;
  manager = std::make_unique<CSoundMgr>();
  ASSERT_TRUE(manager->Init());
  manager->PlaySound("CachedHit.wav", 0, 0, 0, 250, 40, 1.0f);
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].size, TinyWave().size());
  CRes* cached = InstanceCResourceCache()->GetRes("cachedhit.wav");
  ASSERT_NE(dynamic_cast<CWave*>(cached), nullptr);
  EXPECT_STREQ(cached->GetName(), "wav\\cachedhit.wav");
  InstanceCResourceCache()->UnloadRes(cached);
}

TEST_F(SoundMgrTest, SampleCountsAndBusySamples) {
  const struct {
    uint32_t setting;
    int samples;
  } counts[] = {{0, 48}, {1, 32}, {2, 16}, {7, 16}};
  for (const auto& c : counts) {
    Make(1, c.setting);
    EXPECT_EQ(manager->GetSampleCount(), c.samples);
  }
  channelLimit = 20;  // a device that runs out: the samples it made are used
  Make(1, 0);
  EXPECT_EQ(manager->GetSampleCount(), 20);

  channelLimit = 1 << 20;
  Make(1, 2);
  UseDistinctWaves();  // one wave would keep to its own few voices
  for (int i = 0; i < 17; ++i) manager->PlaySound(("hit" + std::to_string(i) + ".wav").c_str(), 0, 0, 0, 250, 40, 1.0f);
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 16u);  // the 17th is dropped, never queued
  EXPECT_EQ(plays[15].channel, 15);
  device->FinishChannel(3);
  manager->PlaySound("hit17.wav", 0, 0, 0, 250, 40, 1.0f);
  ASSERT_EQ(Plays().size(), 17u);
  EXPECT_EQ(Plays().back().channel, 3);
  manager->StopAllSamples();
  EXPECT_EQ(device->EventsOf(Event::Kind::Stop).size(), 16u);
}

TEST_F(SoundMgrTest, OneWavePlaysAtMostFourVoicesAndAFifthStopsTheOldest) {
  for (uint32_t mode : {1u, 2u}) {
    Make(mode, 2);
    UseDistinctWaves();
    for (int i = 0; i < 4; ++i) manager->PlaySound("cue.wav", 0, 0, 0, 250, 40, 1.0f);
    manager->PlaySound("other.wav", 0, 0, 0, 250, 40, 1.0f);
    EXPECT_TRUE(device->EventsOf(Event::Kind::Stop).empty()) << mode;
    device->FinishChannel(1);  // a voice that ended is no longer one of the four
    manager->PlaySound("cue.wav", 0, 0, 0, 250, 40, 1.0f);
    EXPECT_TRUE(device->EventsOf(Event::Kind::Stop).empty()) << mode;
    EXPECT_EQ(Plays().back().channel, 1) << mode;
    // Voices on 0, 2, 3 and 1 (in that order): the fifth and sixth stop 0, then 2.
    manager->PlaySound("cue.wav", 0, 0, 0, 250, 40, 1.0f);
    manager->PlaySound("cue.wav", 0, 0, 0, 250, 40, 1.0f);
    auto stops = device->EventsOf(Event::Kind::Stop);
    ASSERT_EQ(stops.size(), 2u) << mode;
    EXPECT_EQ(stops[0].channel, 0);
    EXPECT_EQ(stops[1].channel, 2);
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 8u);
    EXPECT_EQ(plays[6].channel, 0);
    EXPECT_EQ(plays[7].channel, 2);
    // Plain samples too far to hear stop nothing; positioned ones play as quiet as at far.
    manager->PlaySound("cue.wav", 0, 0, 5000, 250, 40, 1.0f);
    EXPECT_EQ(device->EventsOf(Event::Kind::Stop).size(), mode == 1 ? 2u : 3u);
    int playing = 0;
    for (int i = 0; i < manager->GetSampleCount(); ++i) playing += device->IsChannelPlaying(i) ? 1 : 0;
    EXPECT_EQ(playing, 5) << "four voices of the cue and the other wave";
  }
}

TEST_F(SoundMgrTest, SwitchesAndSilentMode) {
  Make(1);
  manager->m_buttonSoundOnly = 1;
  manager->PlaySound("hit.wav", 0, 0, 0, 250, 40, 1.0f);
  EXPECT_TRUE(Plays().empty());
  manager->PlaySound(CSoundMgr::kButtonSoundName, 0, 0, 0, 250, 40, 1.0f);
  EXPECT_EQ(Plays().size(), 1u);
  manager->m_buttonSoundOnly = 0;
  manager->m_effectsOn = 0;
  manager->PlaySound("hit.wav", 0, 0, 0, 250, 40, 1.0f);
  manager->m_effectsOn = 1;
  manager->PlaySound("missing.wav", 0, 0, 0, 250, 40, 1.0f);
  EXPECT_EQ(Plays().size(), 1u);

  opened = 0;
  Make(0);
  EXPECT_EQ(opened, 0);  // sound mode 0 opens nothing
  manager->PlaySound("hit.wav", 0, 0, 0, 250, 40, 1.0f);
  manager->PlayMusic("bgm\\01.mp3", 0);
  EXPECT_FALSE(manager->IsMusicDone());
  EXPECT_TRUE(manager->GetMusicName().empty());
}

// Start-up does not wait for the output, so an output that cannot be opened is found when it is
// first needed: from then on the client runs silent and says why.
TEST_F(SoundMgrTest, AnOutputThatCannotOpenLeavesTheClientSilent) {
  refuseDevice = true;
  StartupState.SetupSettings.soundMode = 1;
  plat::LogCapture log;
  ASSERT_TRUE(CSoundMgr::CreateInstance());
  CSoundMgr* sound = InstanceCSoundMgr();
  sound->SetWaveSource([this](const char*) { return &wave; });
  sound->PlaySound("hit.wav", 0, 0, 0, 250, 40, 1.0f);
  sound->PlayMusic("bgm\\01.mp3", 0);
  sound->SetStreamVolume(50);
  EXPECT_FALSE(sound->IsReady());
  EXPECT_FALSE(sound->IsMusicDone());
  EXPECT_EQ(sound->GetDevice(), nullptr);
  EXPECT_EQ(sound->GetSampleCount(), 0);
  EXPECT_EQ(opened, 1);
  CSoundMgr::DestroyInstance();
  EXPECT_NE(kestest::LogText(log).find("sound is unavailable"), std::string::npos);
}

TEST_F(SoundMgrTest, TheOutputOpensOnAThreadOfItsOwnAndIsAwaitedWhenFirstNeeded) {
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  bool gateTimedOut = false;
  std::thread::id openedOn;
  plat::SetAudioDeviceFactory([&](const plat::AudioFormat& format) -> std::unique_ptr<plat::IAudioDevice> {
    openedOn = std::this_thread::get_id();
    // Init waiting for the output would hold the gate shut until this gives up.
    gateTimedOut = gate.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
    auto made = std::make_unique<plat::RecordingAudioDevice>(format);
    device = made.get();
    return made;
  });
  StartupState.SetupSettings.soundMode = 1;
  manager = std::make_unique<CSoundMgr>();
  ASSERT_TRUE(manager->Init());
  UseTestWaves();
  manager->SetSoundVolume(80);  // a stored volume needs no output
  EXPECT_TRUE(manager->IsReady());
  release.set_value();
  manager->PlaySound("hit.wav", 0, 0, 0, 250, 40, 1.0f);
  EXPECT_FALSE(gateTimedOut);
  EXPECT_NE(openedOn, std::this_thread::get_id());
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].volume, 80);
}

// The built-in output without its mixer module: the client goes on without sound.
TEST_F(SoundMgrTest, WithoutTheMixerModuleTheClientRunsSilent) {
  plat::SetAudioDeviceFactory(nullptr);
  const std::string missing = dir.File("nowhere/libkes_mixer.so");
  plat::SetMixerModulePath(missing);
  plat::LogCapture log;
  StartupState.SetupSettings.soundMode = 2;
  manager = std::make_unique<CSoundMgr>();
  ASSERT_TRUE(manager->Init());
  UseTestWaves();
  manager->PlaySound("hit.wav", 0, 0, 0, 250, 40, 1.0f);
  manager->PlayMusic("bgm\\01.mp3", 0);
  plat::IAudioDevice* output = manager->GetDevice();
  plat::SetMixerModulePath("");
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_FALSE(output->IsChannelPlaying(0));
  const std::string notes = kestest::LogText(log);
  EXPECT_NE(notes.find("sound is unavailable"), std::string::npos) << notes;
  EXPECT_NE(notes.find(missing), std::string::npos) << notes;
}

TEST_F(SoundMgrTest, VolumesStayOnTheScale) {
  Make(1);
  const struct {
    int in, stored;
  } cases[] = {{200, 127}, {128, 127}, {127, 127}, {-5, 0}, {64, 64}};
  for (const auto& c : cases) {
    manager->SetSoundVolume(c.in);
    manager->Set3dSoundVolume(c.in);
    manager->SetMusicVolume(c.in);
    manager->SetStreamVolume(c.in);
    EXPECT_EQ(manager->GetSoundVolume(), c.stored);
    EXPECT_EQ(manager->Get3dSoundVolume(), c.stored);
    EXPECT_EQ(manager->GetMusicVolume(), c.stored);
    EXPECT_EQ(manager->GetStreamVolume(), c.stored);
  }
}

TEST_F(SoundMgrTest, MusicStreams) {
  Make(1);
  manager->SetStreamVolume(90);
  manager->PlayMusic("bgm\\01.mp3", 0);
  manager->PlayMusic("bgm\\01.mp3", 1);  // the playing track is not restarted
  auto opens = device->EventsOf(Event::Kind::OpenStream);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].path, "bgm/01.mp3");
  EXPECT_EQ(opens[0].loopCount, 0);
  EXPECT_EQ(opens[0].volume, 90);
  EXPECT_FALSE(manager->IsMusicDone());
  device->FinishStream();
  EXPECT_TRUE(manager->IsMusicDone());

  manager->m_musicOn = 0;
  manager->SetBgm("bgm\\07.mp3");  // stored, not started
  EXPECT_EQ(device->EventsOf(Event::Kind::OpenStream).size(), 1u);
  manager->PlayMusic(nullptr, 0);
  opens = device->EventsOf(Event::Kind::OpenStream);
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_EQ(opens[1].path, "bgm/07.mp3");
  EXPECT_EQ(device->EventsOf(Event::Kind::CloseStream).size(), 1u);  // the old track closed first

  manager->m_musicOn = 1;
  manager->SetBgm("bgm\\07.mp3");  // already playing
  manager->SetBgm("bgm\\08.mp3");
  opens = device->EventsOf(Event::Kind::OpenStream);
  ASSERT_EQ(opens.size(), 3u);
  EXPECT_EQ(opens[2].loopCount, 0);
  manager->CloseMusic();
  EXPECT_TRUE(manager->GetMusicName().empty());
  EXPECT_FALSE(manager->IsMusicDone());
}

// Music and sound names come from the server: one that would leave its folder opens nothing.
TEST_F(SoundMgrTest, NamesThatLeaveTheirFolderAreNeverOpened) {
  Make(1);
  std::vector<std::string> asked;
  manager->SetWaveSource([&](const char* name) -> CWave* {
    asked.push_back(name);
    return &wave;
  });
  plat::LogCapture log;
  manager->PlayMusic("bgm/../../../etc/passwd.mp3", 1);
  manager->PlayMusic("\\etc\\passwd.mp3", 1);
  manager->SetBgm("bgm\\..\\..\\secret.mp3");
  manager->PlaySound("..\\..\\secret.wav", 0, 0, 0, 250, 40, 1.0f);
  manager->PlaySound("C:\\secret.wav", 0, 0, 0, 250, 40, 1.0f);
  const std::string notes = kestest::LogText(log);
  EXPECT_TRUE(device->EventsOf(Event::Kind::OpenStream).empty());
  EXPECT_TRUE(Plays().empty());
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(manager->GetBgmName().empty());
  EXPECT_NE(notes.find("passwd.mp3"), std::string::npos);

  manager->PlaySound("hit.wav", 0, 0, 0, 250, 40, 1.0f);  // a plain name still plays
  EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(SoundMgrTest, FadeInStepsEveryTenMilliseconds) {
  Make(1);
  manager->SetStreamVolume(0);
  manager->SetMusicVolume(100);
  manager->PlayMusic("bgm\\01.mp3", 0);
  device->ClearEvents();
  uint32_t start = timeGetTime();
  manager->FadeInMusic();
  manager->WaitForFade();
  auto steps = device->EventsOf(Event::Kind::StreamVolume);
  ASSERT_EQ(steps.size(), 100u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].volume, static_cast<int>(i) + 1);
    EXPECT_EQ(steps[i].time - start, 10 * i);
  }
  EXPECT_EQ(manager->GetStreamVolume(), 100);
}

TEST_F(SoundMgrTest, ANewFadeEndsThePreviousOne) {
  Make(1);
  manager->SetStreamVolume(0);
  manager->SetMusicVolume(127);
  manager->PlayMusic("bgm\\01.mp3", 0);
  device->ClearEvents();
  manager->FadeInMusic();
  manager->FadeOutMusic();
  manager->WaitForFade();
  EXPECT_EQ(manager->GetStreamVolume(), 0);
  auto steps = device->EventsOf(Event::Kind::StreamVolume);
  // Up while the fade-in ran, then only down: the two never interleave.
  size_t turn = 0;
  while (turn + 1 < steps.size() && steps[turn + 1].volume > steps[turn].volume) ++turn;
  for (size_t i = turn + 1; i < steps.size(); ++i) EXPECT_EQ(steps[i].volume, steps[i - 1].volume - 1);
  manager->FadeInMusic();
  manager.reset();  // a running fade is ended and joined, never left with a dead manager
}

TEST_F(SoundMgrTest, PositionedSamplesPanAndFade) {
  Make(2);
  EXPECT_EQ(device->Format().channels, 2);
  EXPECT_STREQ(StartupState.SetupSettings.providerName, CSoundMgr::kPositionalProviderName);
  manager->Set3dSoundVolume(100);
  manager->PlaySound("hit.wav", 20, 0, 0, 250, 40, 1.0f);   // to the right of a listener facing +z
  manager->PlaySound("hit.wav", -80, 0, 0, 250, 40, 1.0f);  // to the left, farther
  manager->PlaySound("hit.wav", 0, 0, 30, 250, 40, 0.5f);   // ahead
  manager->PlaySound("hit.wav", 0, 0, 500, 250, 40, 1.0f);  // beyond far: as quiet as at far
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays[0].pan, 127);
  EXPECT_EQ(plays[0].volume, 100);
  EXPECT_EQ(plays[1].pan, 0);
  EXPECT_EQ(plays[1].volume, 50);
  EXPECT_EQ(plays[2].pan, 64);
  EXPECT_EQ(plays[2].volume, 50);
  EXPECT_EQ(plays[3].volume, 16);

  manager->SetListenerDirection(180);  // faces (0, 0, -1): right and left swap
  manager->PlaySound("hit.wav", 20, 0, 0, 250, 40, 1.0f);
  EXPECT_EQ(Plays().back().pan, 0);
  manager->SetListenerDirection(90);  // faces (1, 0, 0): a sound ahead is centred
  manager->PlaySound("hit.wav", 20, 0, 0, 250, 40, 1.0f);
  EXPECT_EQ(Plays().back().pan, 64);
}

}  // namespace
