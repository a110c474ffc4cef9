#pragma once
// The light of the running map as it changes in play, and its weather effect. Three light factors
// start at the map's diffuse colour; a darkening that statuses of the player switch on pulls the
// first two down, and every frame they climb back and are combined with the map's ambient colour
// into the light the ground and the models are drawn with. Weather effects (fogs, snow, blossoms,
// fireworks) are launched on the local player of the running map; the one kept as the current
// weather is only referenced, its owner's effect list holds it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/math3d.h"
#include "core/syslib/singleton.h"

class CAbleToMakeEffect;
class CKesEffect;
class CWorld;

class CWeatherMgr : public CSingleton<CWeatherMgr> {
 public:
  static constexpr int32_t kEffectSnow = 162;
  static constexpr int32_t kEffectSakura = 163;
  static constexpr int32_t kEffectFireworksStart = 301;
  static constexpr int32_t kEffectFirework = 297;
  static constexpr int32_t kFireworkCount = 160;
  // A weather effect this close to its end is let to finish: no new weather starts over it.
  static constexpr int32_t kEndingFrames = 300;
  static constexpr float kLightStep = 0.005f;
  static constexpr float kDarkFloor = 0.5f;

  // The world whose local player carries the weather (null: no map runs, nothing is launched).
  void SetWorld(CWorld* world);
  // The map's light as its description gives it: the factors and their target take the diffuse.
  void SetMapLight(const float ambient[3], const float diffuse[3]);

  // The "weather" lines of the settings file: (map name, effect name) pairs, in file order.
  using MapWeatherList = std::vector<std::pair<std::string, std::string>>;
  // Every entry of exactly that map name acts by its effect name ("snow", "sakura", "pokjuk"), in
  // list order; nothing while the effects switch is off.
  void ApplyMapWeatherList(const std::string& mapName, bool effectsOn, const MapWeatherList& entries);

  // The fog of a kind (kinds without a fog start nothing but still take the owner).
  void SetWeather(uint8_t kind);
  static int32_t FogEffectOfKind(uint8_t kind);
  void StartSnow();
  void StartFireworks();
  // The current weather effect ends after kEndingFrames more frames.
  void EndWeatherEffect();
  // No weather effect (and no owner) is referenced any more: their world goes or is remade.
  void ForgetWeatherEffect();
  void StartDarkening() { m_isDarkening = 1; }
  void StopDarkening() { m_isDarkening = 0; }
  // Once a frame: the factors' step, the current effect dropped once it left its owner, the light.
  void Update();
  static CVec3 GetLightDirection();

  CKesEffect* CurrentWeatherEffect() const { return m_weatherEffect; }
  // The object the last weather was launched on, while it is still the world's local player.
  CAbleToMakeEffect* EffectOwner() const;

  uint8_t m_isDarkening = 0;
  uint8_t m_lightMapFlag = 1;
  float m_lightFactor[3] = {1.0f, 1.0f, 1.0f};
  float m_lightTarget[3] = {};
  float m_mapAmbient[3] = {};
  float m_combinedLight[3] = {1.0f, 1.0f, 1.0f};

 private:
  // The local player as the owner of what is launched next; null without a map or a player.
  CAbleToMakeEffect* TakeOwner();
  void GuardedStart(int32_t effectId);
  // The referenced effect when its owner still holds it (an ended one was deleted with its frame).
  CKesEffect* LiveWeatherEffect() const;

  CWorld* m_world = nullptr;
  // The owner by its object id: a player that left the world is never called.
  uint64_t m_effectOwnerId = 0;
  CKesEffect* m_weatherEffect = nullptr;
};

inline CWeatherMgr* InstanceCWeatherMgr() { return CWeatherMgr::GetInstance(); }
