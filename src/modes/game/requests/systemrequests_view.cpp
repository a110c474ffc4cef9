// The requests of what the player sees: the gauge under the player, the music switch, the NPC
// illustration and the camera's shake.
#include <algorithm>
#include <cctype>
#include <string>

#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/snapshotstate.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/illustrationstate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/screenservices.h"
#include "ui/controls/gage.h"
#include "ui/uiwindows.h"
#include "world/view.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr int kGaugeWidth = 60;
constexpr int kGaugeHeight = 9;
constexpr int kGaugeHalfWidth = 30;
constexpr int kGaugeDrop = 12;
constexpr float kShakeLookAt = 1.0f;
constexpr float kShakeDistance = 0.24f;
constexpr float kShakeLatitude = 0.2f;
constexpr A kShakeShort = 1;
constexpr A kShakeLongest = 650;
constexpr int32_t kShakeCodeDefault = 0;
constexpr int32_t kShakeCodeShort = 1;

A ReqTogglePlayerGauge(CGameMode& mode, A, A, A, A) {
  UIWindows& windows = *InstanceUIWindows();
  if (GameModePlayerGauge(mode)) {
    windows.PostDeleteWindow(GameModePlayerGauge(mode));
    GameModePlayerGauge(mode) = nullptr;
    return 0;
  }
  PlayerState* playerState = ContextPlayer();
  SnapshotValues* snapshotValues = ContextSnapshot();
  const CWorld* world = GameModeWorld(mode);
  if (!playerState || !world || !world->m_player) return 0;
  const CPlayer& player = *world->m_player;
  auto* gauge = new UIPlayerGage();
  gauge->BindValues(&playerState->m_hp, &playerState->m_maxHp);
  gauge->BindSecondValues(&snapshotValues->m_sp, &snapshotValues->m_maxSp);
  gauge->Create(kGaugeWidth, kGaugeHeight);
  const int drop = static_cast<int>(player.m_screenZoom * static_cast<float>(windows.ScaleToScreenHeight(kGaugeDrop)));
  gauge->Move(player.m_screenX - kGaugeHalfWidth, player.m_screenY + drop);
  windows.AddWindow(gauge);
  GameModePlayerGauge(mode) = gauge;
  return 0;
}

A ReqToggleMusic(CGameMode&, A, A, A, A) {
  CSoundMgr* sound = CSoundMgr::GetInstance();
  if (!sound) return 0;
  if (sound->m_musicOn) {
    sound->PlayMusic(nullptr, 0);
  } else {
    sound->CloseMusic();
  }
  return 0;
}

// The illustration's file name in lower case; one without a picture extension is a bitmap.
std::string IllustrationFileName(const char* name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!lower.ends_with(".bmp") && !lower.ends_with(".png")) lower += ".bmp";
  return lower;
}

A ReqShowIllustration(CGameMode& mode, A a1, A a2, A, A) {
  const char* name = reinterpret_cast<const char*>(a1);
  if (!name) return 0;
  GameModeIllustration(mode).m_illustrationKind = static_cast<int32_t>(a2);
  GameModeIllustration(mode).m_illustrationName = IllustrationFileName(name);
  UpdateIllustration(mode);
  return 0;
}

A ReqCameraShake(CGameMode& mode, A a1, A, A, A) {
  const bool context = HasClientContext();
  CView* view = GameModeView(mode);
  if (!context || !RequestValues.m_isCameraShakeOn || !view) return 0;
  int32_t code = kShakeCodeDefault;
  if (a1 == kShakeShort) {
    code = kShakeCodeShort;
  } else if (a1 >= kShakeLongest) {
    code = static_cast<int32_t>(std::min<A>(a1, INT32_MAX));
  }
  view->StartShake(1, code, kShakeLookAt, kShakeDistance, kShakeLatitude);
  return 0;
}

A ReqCameraShakeAmplitude(CGameMode& mode, A a1, A a2, A a3, A) {
  const auto* lookAt = reinterpret_cast<const float*>(a1);
  const auto* distance = reinterpret_cast<const float*>(a2);
  const auto* latitude = reinterpret_cast<const float*>(a3);
  CView* view = GameModeView(mode);
  if (view && lookAt && distance && latitude) view->SetShakeAmplitudes(*lookAt, *distance, *latitude);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Viewrequests, {
                                         {kReqTogglePlayerGauge, &ReqTogglePlayerGauge},
                                         {kReqToggleMusic, &ReqToggleMusic},
                                         {kReqShowIllustration, &ReqShowIllustration},
                                         {kReqCameraShake, &ReqCameraShake},
                                         {kReqCameraShakeAmplitude, &ReqCameraShakeAmplitude},
                                     });
