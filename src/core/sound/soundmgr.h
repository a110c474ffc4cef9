#pragma once
// Sound effects positioned relative to the player, and one music stream with fades.
//
// The set-up comes from the setup tool's values (SetupSettings): SOUNDMODE 0 makes no sound and
// opens nothing, 1 plays plain samples (volume by the distance rule, mono output), 2 plays
// positioned samples (volume and pan from the position relative to the listener, stereo output);
// any other value opens the output but makes no samples.
//
// The output opens on a thread of its own, started by Init: loading the mixer and opening the
// system's device take about as long as the rest of start-up, and nothing of start-up needs them.
// What needs the output (a sound, the music, a stream volume) waits for it there; an output that
// could not be opened leaves the client silent, with a note in the log.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/syslib/singleton.h"
#include "platform/audio.h"

class CWave;

class CSoundMgr : public CSingleton<CSoundMgr> {
 public:
  // The wave that PlaySound plays while only button sounds are on ("버튼소리.wav", CP949).
  static constexpr const char* kButtonSoundName = "\xB9\xF6\xC6\xB0\xBC\xD2\xB8\xAE.wav";
  // The name of the positioned-sample output, stored as the setup value PROVIDERNAME.
  static constexpr const char* kPositionalProviderName = "Miles Fast 2D Positional Audio";
  static constexpr int kMaxVolume = 127;
  static constexpr uint32_t kFadeStepMs = 10;
  // Voices of one wave at once: a fifth stops the oldest of them, so that a cue repeated every
  // update cannot take every sample.
  static constexpr int kMaxVoicesOfOneWave = 4;

  // False when the instance exists already.
  static bool CreateInstance();

  CSoundMgr();
  virtual ~CSoundMgr();

  bool Init();

  // x, y, z: the sound's position relative to the listener in world units; callers pass far 250,
  // near 40 and factor 1.0.
  void PlaySound(const char* waveName, float x, float y, float z, int farDistance, int nearDistance, float factor);
  // Null plays the background music; the track that plays already is not restarted. A loop count
  // of 0 plays without end.
  void PlayMusic(const char* fileName, int loopCount);
  void SetBgm(const char* name);
  // Wave and music names that would leave their folder (core/confinedname.h) are refused with a
  // note: nothing is opened for them.
  void CloseMusic();
  bool IsMusicDone();
  void FadeInMusic();
  void FadeOutMusic();
  // Waits for the running fade to end by itself.
  void WaitForFade();

  int GetStreamVolume();
  void SetStreamVolume(int volume);
  void SetMusicVolume(int volume);
  void SetSoundVolume(int volume);
  void Set3dSoundVolume(int volume);
  int GetMusicVolume();
  int GetSoundVolume() const { return m_soundVolume; }
  int Get3dSoundVolume() const { return m_sound3dVolume; }
  void StopAllSamples();
  // Turns the listener to face (sin t, 0, -cos t), t = 180 - angle in whole degrees.
  void SetListenerDirection(float degrees);

  // False once the output is known not to have opened.
  bool IsReady() const { return m_ready.load(); }
  int GetSoundMode() const { return m_soundMode; }
  // Both wait for the output to have opened.
  int GetSampleCount();
  plat::IAudioDevice* GetDevice();
  const std::string& GetMusicName() const { return m_musicName; }
  const std::string& GetBgmName() const { return m_bgmName; }

  // Where PlaySound finds its waves: the resource cache unless a test puts its own source in.
  using WaveSource = std::function<CWave*(const char* name)>;
  void SetWaveSource(WaveSource source) { m_waveSource = std::move(source); }

  // Read and written directly by their users (settings, chat commands, option files).
  int32_t m_effectsOn = 1;
  int32_t m_buttonSoundOnly = 0;
  int32_t m_musicOn = 1;
  int32_t m_oneShotMusic = 0;

  // Pan (0 left, 64 centre, 127 right) and volume of a positioned sample: full within the near
  // distance, falling as near / distance beyond it and staying at near / far beyond the far one.
  static void PositionSample(float x, float y, float z, float frontX, float frontZ, int farDistance,
                             int nearDistance, int volume, int& outVolume, int& outPan);

 private:
  void PlayPlainSample(const CWave& wave, float x, float y, float z, int farDistance, int nearDistance, float factor);
  void PlayPositionedSample(const CWave& wave, float x, float y, float z, int farDistance, int nearDistance,
                            float factor);
  int FindFreeSample();
  // The sample for a new voice of the wave: the oldest of its voices stopped when it has its most,
  // a free one otherwise (-1: none).
  int TakeSampleFor(const CWave& wave);
  void StartSample(int sample, const CWave& wave, int volume, int pan);
  // Closes the stream that plays and opens the named one, unless that one plays already.
  void SwitchMusic(const std::string& name, int loopCount);
  void StartFade(bool fadeIn);
  void StopFade();
  // One step of a fade under the stream lock; false when the fade has reached its end.
  bool FadeStep(bool fadeIn);
  static int Clamp(int volume);
  void StartOpeningOutput();

  struct OpenedOutput {
    std::unique_ptr<plat::IAudioDevice> device;  // null: the output could not be opened
    int samples = 0;                             // channels made
  };

  std::atomic<bool> m_ready{false};
  int m_soundMode = 0;
  // The output being opened until GetDevice first takes it into the two below.
  std::mutex m_deviceLock;
  std::future<OpenedOutput> m_opening;
  std::unique_ptr<plat::IAudioDevice> m_device;
  int m_sampleCount = 0;  // samples allocated (plain or positioned)
  // What each sample was last started with, and when (a count of starts): the voices of a wave.
  struct SampleVoice {
    const CWave* wave = nullptr;
    uint64_t started = 0;
  };
  std::vector<SampleVoice> m_voices;
  uint64_t m_startCount = 0;
  bool m_positional = false;
  bool m_listenerOpen = false;
  float m_listenerFrontX = 0.0f;
  float m_listenerFrontZ = 1.0f;
  int m_outputRate = 0;
  int m_outputBits = 0;
  int m_outputChannels = 0;
  int m_wantedSamples = 0;
  int m_soundVolume = 100;
  int m_sound3dVolume = 100;
  std::string m_bgmName;
  WaveSource m_waveSource;

  // The stream, its name and its two volumes are shared with the fade thread.
  std::mutex m_streamLock;
  bool m_streamOpen = false;
  std::string m_musicName;
  int m_musicVolume = 100;
  int m_streamVolume = 100;

  // At most one fade runs; a new fade ends and joins the previous one first.
  std::thread m_fadeThread;
  std::atomic<bool> m_fadeStop{false};
};

inline CSoundMgr* InstanceCSoundMgr() { return CSoundMgr::GetInstance(); }
