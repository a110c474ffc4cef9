#include "core/sound/soundmgr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>

#include "core/config/startupstate.h"
#include "core/file/confinedname.h"
#include "core/file/diskpath.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "resources/resourcecache.h"
#include "resources/wave.h"

namespace {

constexpr int kFadeStepLimit = 1000;

}  // namespace

bool CSoundMgr::CreateInstance() {
  if (!CSingleton<CSoundMgr>::CreateInstance()) return false;
  if (GetInstance()->Init()) return true;
  DestroyInstance();
  return false;
}

CSoundMgr::CSoundMgr() {
  m_waveSource = [](const char* name) { return dynamic_cast<CWave*>(InstanceCResourceCache()->GetRes(name)); };
}

CSoundMgr::~CSoundMgr() {
  StopFade();
  plat::IAudioDevice* device = GetDevice();
  if (m_soundMode == 0 || !device) return;
  for (int i = 0; i < m_sampleCount; ++i) device->StopChannel(i);
  CloseMusic();
  m_device.reset();
}

int CSoundMgr::Clamp(int volume) { return std::clamp(volume, 0, kMaxVolume); }

bool CSoundMgr::Init() {
  m_sampleCount = 0;
  m_positional = false;
  m_listenerOpen = false;
  SetupSettingsData& setup = StartupState.SetupSettings;
  m_soundMode = static_cast<int>(setup.soundMode);
  if (m_soundMode == 0) return m_ready = true;

  m_wantedSamples = setup.numSampleType == 0 ? 48 : setup.numSampleType == 1 ? 32 : 16;
  m_outputChannels = m_soundMode == 1 ? 1 : 2;
  m_outputRate = setup.digitalRateType == 0 ? 22050 : setup.digitalRateType == 1 ? 11025 : 8000;
  m_outputBits = setup.digitalBitsType == 0 ? 16 : 8;
  CloseMusic();
  if (m_soundMode == 2) {
    // The positioned output is the client's own (pan and volume computed here), so it is always
    // there; its name takes the place of the setup value, as the chosen provider's would.
    std::strncpy(setup.providerName, kPositionalProviderName, sizeof(setup.providerName) - 1);
    m_positional = true;
    m_listenerOpen = true;
  }
  StartOpeningOutput();
  m_ready = true;
  return true;
}

void CSoundMgr::StartOpeningOutput() {
  const plat::AudioFormat format{m_outputRate, m_outputBits, m_outputChannels};
  const int samples = m_soundMode == 1 || m_soundMode == 2 ? m_wantedSamples : 0;
  auto open = [format, samples] {
    OpenedOutput opened;
    opened.device = plat::OpenAudioDevice(format);
    if (opened.device && samples > 0) opened.samples = opened.device->AllocateChannels(samples);
    return opened;
  };
  std::lock_guard<std::mutex> guard(m_deviceLock);
  m_device.reset();
  m_sampleCount = 0;
  try {
    m_opening = std::async(std::launch::async, open);
  } catch (const std::system_error&) {
    // No thread to spare: the output opens when it is first needed.
    m_opening = std::async(std::launch::deferred, open);
  }
}

plat::IAudioDevice* CSoundMgr::GetDevice() {
  std::lock_guard<std::mutex> guard(m_deviceLock);
  if (m_opening.valid()) {
    OpenedOutput opened = m_opening.get();
    m_device = std::move(opened.device);
    m_sampleCount = opened.samples;
    if (!m_device) {
      plat::LogWarning("sound is unavailable: the audio output could not be opened; the client runs silent");
      m_ready = false;
    }
  }
  return m_device.get();
}

int CSoundMgr::GetSampleCount() {
  GetDevice();
  return m_sampleCount;
}

void CSoundMgr::PlaySound(const char* waveName, float x, float y, float z, int farDistance, int nearDistance,
                          float factor) {
  if (m_soundMode == 0 || !m_effectsOn || !waveName) return;
  if (!AcceptConfinedName(waveName, "sound")) return;
  if (m_buttonSoundOnly && std::strcmp(waveName, kButtonSoundName) != 0) return;
  CWave* wave = m_waveSource ? m_waveSource(waveName) : nullptr;
  if (!wave || !wave->GetData() || !GetDevice()) return;
  if (m_soundMode == 1) {
    PlayPlainSample(*wave, x, y, z, farDistance, nearDistance, factor);
  } else if (m_soundMode == 2) {
    if (m_positional) PlayPositionedSample(*wave, x, y, z, farDistance, nearDistance, factor);
    else PlayPlainSample(*wave, x, y, z, 250, 40, 1.0f);
  }
}

int CSoundMgr::FindFreeSample() {
  plat::IAudioDevice* device = GetDevice();
  for (int i = 0; device && i < m_sampleCount; ++i) {
    if (!device->IsChannelPlaying(i)) return i;
  }
  return -1;
}

void CSoundMgr::PlayPlainSample(const CWave& wave, float x, float y, float z, int farDistance, int nearDistance,
                                float factor) {
  float distance = std::sqrt(x * x + z * z);
  distance = std::sqrt(distance * distance + y * y);
  if (distance >= static_cast<float>(farDistance)) return;
  int volume = m_soundVolume;
  if (distance > static_cast<float>(nearDistance)) {
    volume = static_cast<int>(static_cast<float>(volume * nearDistance) / distance);
  }
  volume = static_cast<int>(static_cast<float>(volume) * factor);
  int sample = TakeSampleFor(wave);
  if (sample < 0) return;  // every sample busy: dropped, never queued
  StartSample(sample, wave, Clamp(volume), 64);
}

void CSoundMgr::PositionSample(float x, float y, float z, float frontX, float frontZ, int farDistance,
                               int nearDistance, int volume, int& outVolume, int& outPan) {
  float distance = std::sqrt(x * x + y * y + z * z);
  float nearF = static_cast<float>(std::max(nearDistance, 1));
  float farF = std::max(static_cast<float>(farDistance), nearF);
  float gain = 1.0f;
  if (distance > nearF) gain = nearF / std::min(distance, farF);
  outVolume = Clamp(static_cast<int>(static_cast<float>(volume) * gain));
  // The listener's right is up x front: (frontZ, 0, -frontX) for up (0, 1, 0).
  float side = 0.0f;
  if (distance > 0.0f) side = (x * frontZ - z * frontX) / distance;
  outPan = std::clamp(static_cast<int>(64.0f + side * 63.5f), 0, 127);
}

void CSoundMgr::PlayPositionedSample(const CWave& wave, float x, float y, float z, int farDistance, int nearDistance,
                                     float factor) {
  int volume = static_cast<int>(static_cast<float>(m_sound3dVolume) * factor);
  int sample = TakeSampleFor(wave);
  if (sample < 0) return;
  int outVolume = 0, pan = 64;
  PositionSample(x, y, z, m_listenerFrontX, m_listenerFrontZ, farDistance, nearDistance, volume, outVolume, pan);
  StartSample(sample, wave, outVolume, pan);
}

int CSoundMgr::TakeSampleFor(const CWave& wave) {
  plat::IAudioDevice* device = GetDevice();
  if (!device) return -1;
  m_voices.resize(static_cast<size_t>(std::max(m_sampleCount, 0)));
  int voices = 0, oldest = -1;
  for (int i = 0; i < m_sampleCount; ++i) {
    const SampleVoice& voice = m_voices[static_cast<size_t>(i)];
    if (voice.wave != &wave || !device->IsChannelPlaying(i)) continue;
    ++voices;
    if (oldest < 0 || voice.started < m_voices[static_cast<size_t>(oldest)].started) oldest = i;
  }
  if (voices < kMaxVoicesOfOneWave) return FindFreeSample();
  device->StopChannel(oldest);
  return oldest;
}

void CSoundMgr::StartSample(int sample, const CWave& wave, int volume, int pan) {
  m_voices[static_cast<size_t>(sample)] = SampleVoice{&wave, ++m_startCount};
  GetDevice()->PlaySample(sample, wave.GetData(), wave.GetSize(), volume, pan);
}

void CSoundMgr::StopAllSamples() {
  plat::IAudioDevice* device = GetDevice();
  if (!device) return;
  for (int i = 0; i < m_sampleCount; ++i) device->StopChannel(i);
}

void CSoundMgr::SetListenerDirection(float degrees) {
  if (!m_listenerOpen) return;
  int t = static_cast<int>(180.0f - degrees);
  double radians = t * 3.14159265358979323846 / 180.0;
  m_listenerFrontX = static_cast<float>(std::sin(radians));
  m_listenerFrontZ = static_cast<float>(-std::cos(radians));
}

void CSoundMgr::SwitchMusic(const std::string& name, int loopCount) {
  std::lock_guard<std::mutex> guard(m_streamLock);
  if (name == m_musicName) return;  // the track that plays already is not restarted
  plat::IAudioDevice* device = GetDevice();
  if (m_streamOpen) device->CloseStream();
  m_musicName = name;
  m_streamOpen = device && device->OpenStream(DiskPathOf(name), loopCount, m_streamVolume);
}

void CSoundMgr::PlayMusic(const char* fileName, int loopCount) {
  if (m_soundMode == 0) return;
  // Track names come from the server: one that would leave the music folder is never opened.
  if (fileName && !AcceptConfinedName(fileName, "music")) return;
  SwitchMusic(fileName ? fileName : m_bgmName, loopCount);
}

void CSoundMgr::SetBgm(const char* name) {
  if (name && !AcceptConfinedName(name, "music")) return;
  m_bgmName = name ? name : "";
  if (!m_musicOn || m_soundMode == 0) return;
  SwitchMusic(m_bgmName, 0);
}

void CSoundMgr::CloseMusic() {
  std::lock_guard<std::mutex> guard(m_streamLock);
  m_musicName.clear();
  if (m_streamOpen) GetDevice()->CloseStream();
  m_streamOpen = false;
}

bool CSoundMgr::IsMusicDone() {
  std::lock_guard<std::mutex> guard(m_streamLock);
  return m_soundMode != 0 && m_streamOpen && !GetDevice()->IsStreamPlaying();
}

int CSoundMgr::GetStreamVolume() {
  std::lock_guard<std::mutex> guard(m_streamLock);
  return m_streamVolume;
}

void CSoundMgr::SetStreamVolume(int volume) {
  std::lock_guard<std::mutex> guard(m_streamLock);
  m_streamVolume = Clamp(volume);
  if (m_streamOpen) GetDevice()->SetStreamVolume(m_streamVolume);
}

void CSoundMgr::SetMusicVolume(int volume) {
  std::lock_guard<std::mutex> guard(m_streamLock);
  m_musicVolume = Clamp(volume);
}

int CSoundMgr::GetMusicVolume() {
  std::lock_guard<std::mutex> guard(m_streamLock);
  return m_musicVolume;
}

void CSoundMgr::SetSoundVolume(int volume) { m_soundVolume = Clamp(volume); }

void CSoundMgr::Set3dSoundVolume(int volume) { m_sound3dVolume = Clamp(volume); }

void CSoundMgr::FadeInMusic() { StartFade(true); }

void CSoundMgr::FadeOutMusic() { StartFade(false); }

void CSoundMgr::StopFade() {
  if (!m_fadeThread.joinable()) return;
  m_fadeStop.store(true);
  m_fadeThread.join();
  m_fadeStop.store(false);
}

void CSoundMgr::WaitForFade() {
  if (m_fadeThread.joinable()) m_fadeThread.join();
}

bool CSoundMgr::FadeStep(bool fadeIn) {
  std::lock_guard<std::mutex> guard(m_streamLock);
  if (fadeIn ? m_streamVolume >= m_musicVolume : m_streamVolume <= 0) return false;
  m_streamVolume = Clamp(m_streamVolume + (fadeIn ? 1 : -1));
  if (m_streamOpen) GetDevice()->SetStreamVolume(m_streamVolume);
  return true;
}

void CSoundMgr::StartFade(bool fadeIn) {
  // The previous fade is told to end and joined, so two fades never overlap and none outlives the
  // manager.
  StopFade();
  try {
    m_fadeThread = std::thread([this, fadeIn] {
      for (int step = 0; step < kFadeStepLimit; ++step) {
        if (m_fadeStop.load() || !FadeStep(fadeIn)) return;
        Sleep(kFadeStepMs);
      }
    });
  } catch (const std::system_error&) {
    // No thread: the volume stays where it is, as with a fade that ends at once.
  }
}
