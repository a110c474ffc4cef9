// The camera of the map view: the right mouse button turns, tilts and zooms it, the wheel tilts and
// zooms it, and each map entry sets it up from the kept indoor or outdoor camera or the map's own
// view point, whose limits then hold.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/screenstate.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "context/skillstate.h"
#include "context/startuptables.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "modes/game/camerastate.h"
#include "modes/game/gamemode.h"
#include "modes/game/skilltargetingstate.h"
#include "modes/game/worldinputnames.h"
#include "platform/clock.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

CameraStateData CameraState;

namespace {

constexpr int kCamCursorTurn = 4;
constexpr int32_t kQuickSpellSkill = 2036;
constexpr int32_t kQuickSpellLevelKey = 4;
constexpr int32_t kF9Slot = 8;
constexpr int32_t kWheelUpSlot = 7;
constexpr int32_t kWheelDownSlot = 6;
constexpr uint32_t kWheelStepMs = 16;
constexpr float kWheelLatitudeStep = 5.0f;
constexpr float kWheelDistanceStep = 24.3f;
constexpr float kIndoorTurnRange = 20.0f;
constexpr float kIndoorBaseRotation = 45.0f;
constexpr float kDoubleClickLatitude = -50.0f;
constexpr int32_t kFarSitSkill = 441;
constexpr int32_t kFarSitEffect = 334;

float LatitudeRange(bool outdoor) { return outdoor ? 20.0f : 10.0f; }

// Lower bound first, then the upper: bounds that cross end at the upper one.
float ClampLowFirst(float value, float low, float high) { return std::min(std::max(value, low), high); }

// The view keeps its rotation within [0, 360), while a view point's limits are plain degrees that
// may run below 0: the rotation is taken as the turn nearest the middle of the limits before they
// apply, so a camera turned to -30 (kept as 330) is not thrown to the other limit.
float NearestTurnTo(float degrees, float low, float high) {
  const float middle = (low + high) / 2.0f;
  float offset = std::fmod(degrees - middle, 360.0f);
  if (offset >= 180.0f) offset -= 360.0f;
  if (offset < -180.0f) offset += 360.0f;
  return middle + offset;
}

// The half of a vertical mouse move, rounded toward zero.
float HalfStep(int32_t dy) { return static_cast<float>(dy / 2); }

bool IsFarSitJob(int32_t job) { return job == 4047 || job == 4226 || job == 4239 || job == 4241; }

bool QuickSpellOn() { return worldinput::SwitchOn(worldinput::kSwitchQuickSpell); }

// A slot of the shortcut bar's first row: a skill of 2036 raises the chosen quick-spell level, any
// other sends the pending shortcut packet; then the bar uses the slot.
void UseQuickSpellSlot(UIWindow& bar, int32_t slot) {
  ShortcutState* shortcutState = ContextShortcuts();
  SkillState* skillState = ContextSkills();
  const ShortcutSlot held = shortcutState->m_shortcutSlots[slot];
  const int32_t id = held.id;
  if (held.isSkill && id == kQuickSpellSkill) {
    skillState->m_skillUseLevels[kQuickSpellLevelKey] = ContextGetSkillUseLevel(kQuickSpellLevelKey) + 1;
  } else {
    ContextSendPendingShortcutPacket();
  }
  bar.HandleMessage(nullptr, kWndMsgUseShortcutSlot, slot, 0, 0, 0);
}

}  // namespace

float CGameMode::GetCameraDistance() const { return m_view ? m_view->m_distance : 0.0f; }

float CGameMode::OutdoorMaxDistance() { return ScreenState.g_maxOutdoorViewDistance; }

float CGameMode::ClampLatitude(float latitude, bool ctrl, float distance) const {
  if (m_hasViewPoint) return ClampLowFirst(latitude, m_viewPoint[7], m_viewPoint[6]);
  const float d = LatitudeRange(m_isOutdoorMap != 0);
  const float high = ctrl && distance <= OutdoorMaxDistance() ? d - 45.0f : d - 70.0f;
  return ClampLowFirst(latitude, -45.0f - d, high);
}

void CGameMode::PressRightButton(const CMouse& mouse) {
  UIWindows* windows = InstanceUIWindows();
  windows->CloseWindowById(kWindowIdMenu);
  HandleMessage(kReqEndDrag, 0, 0, 0, 0);
  HandleMessage(kReqCancelTargeting, 0, 0, 0, 0);
  m_rightPressX = mouse.GetXPos();
  m_rightPressY = mouse.GetYPos();
  if (!QuickSpellOn()) return;
  if (UIWindow* bar = windows->GetOpenWindow(kWindowIdShortCut)) UseQuickSpellSlot(*bar, kF9Slot);
}

void CGameMode::TurnCamera(const CMouse& mouse) {
  SetCursor(kCamCursorTurn);
  const float dx = static_cast<float>(mouse.GetXPos() - m_lastMouseX);
  if (m_hasViewPoint) {
    const float low = m_viewPoint[3], high = m_viewPoint[4];
    m_view->m_targetLongitude = ClampLowFirst(NearestTurnTo(m_view->m_targetLongitude + dx, low, high), low, high);
  } else if (!m_isOutdoorMap) {
    m_view->m_targetLongitude = ClampLowFirst(m_view->m_targetLongitude + dx, m_baseRotation - kIndoorTurnRange,
                                              m_baseRotation + kIndoorTurnRange);
  } else {
    m_view->AddLongitude(dx);
  }
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->SetListenerDirection(m_view->m_targetLongitude);
}

void CGameMode::DragCamera(const CMouse& mouse) {
  const bool shift = IsShiftHeld();
  const bool ctrl = IsCtrlHeld();
  const bool alt = IsAltHeld();
  if (!alt && !shift) TurnCamera(mouse);
  const float dy = HalfStep(mouse.GetYPos() - m_lastMouseY);
  if (shift && !alt) {
    const float latitude = ClampLatitude(m_view->m_targetPitch - dy, ctrl, m_view->m_targetDistance);
    m_view->m_targetPitch = latitude;
    CameraState.currentLatitude = latitude;
  }
  if (ctrl) {
    float distance = m_view->m_targetDistance - dy;
    if (m_hasViewPoint) {
      distance = ClampLowFirst(distance, m_viewPoint[0], static_cast<float>(m_viewPoint[0] + m_viewPoint[1]));
    } else {
      const float high = m_isOutdoorMap ? OutdoorMaxDistance() : ScreenStateData::kMaxIndoorViewDistance;
      distance = ClampLowFirst(distance, ScreenStateData::kMinViewDistance, high);
    }
    m_view->m_targetDistance = distance;
    CameraState.currentDistance = distance;
  }
}

void CGameMode::DoubleClickCamera() {
  if (m_hasViewPoint) return;
  const bool shift = IsShiftHeld();
  const bool ctrl = IsCtrlHeld();
  if (ctrl) m_view->m_targetDistance = ScreenStateData::kMaxIndoorViewDistance;
  if (shift) m_view->m_targetPitch = kDoubleClickLatitude;
  if (!QuickSpellOn() && m_isOutdoorMap && !shift && !ctrl) m_view->m_targetLongitude = 0.0f;
}

void CGameMode::ProcessCameraInput() {
  const CMouse& mouse = ShellState.Mouse;
  const uint32_t right = mouse.GetRButton();
  if (right == CMouse::BUTTON_PRESSED) PressRightButton(mouse);
  if (!m_view) return;
  if (right == CMouse::BUTTON_HELD) DragCamera(mouse);
  if (right == CMouse::BUTTON_DOUBLECLICK) DoubleClickCamera();
}

float CGameMode::ZoomDistance(float distance) const {
  const float high = m_isOutdoorMap ? OutdoorMaxDistance() : ScreenStateData::kMaxIndoorViewDistance;
  const CPlayer* player = m_world ? m_world->m_player : nullptr;
  const bool farSit = player && !m_hasViewPoint && ContextGetCharSkill(kFarSitSkill).level == 0 &&
                      IsFarSitJob(ContextPlayer()->GetPlayerDisplayJob()) && player->m_state == kActorStateSit &&
                      !player->HasEffect(kFarSitEffect);
  if (farSit) {
    distance = ClampLowFirst(distance, ScreenStateData::kMinViewDistance, 3.0f * high);
    if (distance > high && m_view->m_targetPitch > kDoubleClickLatitude) m_view->m_targetPitch = kDoubleClickLatitude;
    return distance;
  }
  if (m_hasViewPoint) {
    return ClampLowFirst(distance, m_viewPoint[0], static_cast<float>(m_viewPoint[0] + m_viewPoint[1]));
  }
  return ClampLowFirst(distance, ScreenStateData::kMinViewDistance, high);
}

void CGameMode::ProcessMouseWheel(int r) {
  // The throttle counts from the last notch taken: were every frame to restart it, a notch that
  // wakes the loop (a frame sooner than 16 ms after the one before) would be thrown away.
  const int wheel = ShellState.Mouse.GetWheel();
  if (wheel == 0) return;
  const uint32_t now = timeGetTime();
  if (now - m_wheelTime < kWheelStepMs) return;
  m_wheelTime = now;
  if (GameModeTargeting(*this).m_targetingMode != 0 || !m_view) return;
  const bool ctrl = IsCtrlHeld();
  if (IsShiftHeld()) {
    const float latitude = m_view->m_targetPitch + (wheel > 0 ? kWheelLatitudeStep : -kWheelLatitudeStep);
    m_view->m_targetPitch = ClampLatitude(latitude, ctrl, m_view->m_targetDistance);
    CameraState.currentLatitude = m_view->m_targetPitch;
    return;
  }
  if (r != 0 && !ctrl) return;
  if (QuickSpellOn()) {
    m_isQuickSpellWheel = 1;
    if (UIWindow* bar = InstanceUIWindows()->GetOpenWindow(kWindowIdShortCut)) {
      UseQuickSpellSlot(*bar, wheel > 0 ? kWheelUpSlot : kWheelDownSlot);
    }
    return;
  }
  const float distance =
      ZoomDistance(m_view->m_targetDistance + (wheel > 0 ? kWheelDistanceStep : -kWheelDistanceStep));
  m_view->m_targetDistance = distance;
  CameraState.currentDistance = distance;
}

void CGameMode::SetUpMapCamera() {
  if (!m_view) return;
  if (const CPlayer* player = m_world ? m_world->m_player : nullptr) {
    m_view->m_lookAt = player->m_pos;
    m_view->m_targetLookAt = player->m_pos;
  }
  m_hasViewPoint = 0;
  int32_t found = 0;
  const std::vector<std::string>& entry = ContextStartupTables()->GetViewPointEntry(m_mapName, found);
  if (found && entry.size() >= kViewPointCount) {
    m_hasViewPoint = 1;
    for (size_t i = 0; i < kViewPointCount; ++i) {
      m_viewPoint[i] = static_cast<int16_t>(std::clamp(std::atof(entry[i].c_str()), -32768.0, 32767.0));
    }
  }
  m_isOutdoorMap = ContextStartupTables()->IsIndoorMap(m_mapName) ? 0 : 1;
  float latitude = ScreenState.g_outdoorViewLatitude;
  float distance = ScreenState.g_outdoorViewDistance;
  float high = OutdoorMaxDistance();
  if (!m_isOutdoorMap) {
    m_baseRotation = kIndoorBaseRotation;
    m_view->m_longitude = m_view->m_targetLongitude = kIndoorBaseRotation;
    latitude = ScreenState.g_indoorViewLatitude;
    distance = ScreenState.g_indoorViewDistance;
    high = ScreenStateData::kMaxIndoorViewDistance;
  }
  const float d = LatitudeRange(m_isOutdoorMap != 0);
  CameraState.currentLatitude = ClampLowFirst(latitude, -45.0f - d, d - 45.0f);
  CameraState.currentDistance = ClampLowFirst(distance, ScreenStateData::kMinViewDistance, high);
  if (m_hasViewPoint) {
    CameraState.currentDistance = m_viewPoint[2];
    m_view->m_longitude = m_view->m_targetLongitude = m_viewPoint[5];
    CameraState.currentLatitude = m_viewPoint[8];
  }
  m_view->m_pitch = m_view->m_targetPitch = CameraState.currentLatitude;
  m_view->m_distance = m_view->m_targetDistance = CameraState.currentDistance;
}

void CGameMode::KeepCamera() const {
  if (m_isOutdoorMap) {
    ScreenState.g_outdoorViewLatitude = CameraState.currentLatitude;
    ScreenState.g_outdoorViewDistance = CameraState.currentDistance;
  } else {
    ScreenState.g_indoorViewLatitude = CameraState.currentLatitude;
    ScreenState.g_indoorViewDistance = CameraState.currentDistance;
  }
}
