// The world input: twice a frame the windows take the mouse first; over the map the object under
// the pointer decides the cursor and what a click does (objectrules.cpp), the ground takes the rest
// (worldground.cpp), and the ground cursor stays on the followed or attacked character.
#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/interfacestate.h"
#include "context/playeroperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/screenservices.h"
#include "modes/game/skilltargetingstate.h"
#include "modes/game/worldinputnames.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

using namespace worldinput;

namespace {

constexpr uint32_t kSecondStepMs = 1000;
constexpr uint32_t kInputLockMs = 5000;
constexpr int32_t kSkillOnHomunculus = 231;

}  // namespace

bool CGameMode::IsShiftHeld() { return plat::Window().IsKeyDown(VK_SHIFT); }
bool CGameMode::IsCtrlHeld() { return plat::Window().IsKeyDown(VK_CONTROL); }
bool CGameMode::IsAltHeld() { return plat::Window().IsKeyDown(VK_MENU); }

int CGameMode::ProcessInput() {
  CMouse& mouse = ShellState.Mouse;
  mouse.Update();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  int r = windows->ProcessInput();
  windows->OnProcess();
  // The balloons, the camera, the wheel and the overlays take the mouse here as they come.
  UpdateBalloons();
  ExpireBalloonNotice();
  ProcessCameraInput();
  ProcessMouseWheel(r);
  EmptyFrameHook();
  FadeModelsBeforePlayer(*this);
  const uint32_t now = timeGetTime();
  if (now - m_lastRegisteredInvalidate >= kSecondStepMs) {
    windows->InvalidateRegisteredWindows();
    m_lastRegisteredInvalidate = now;
  }
  const int answer = r;
  if (r == UIWindowMgr::kPointerClickThrough) r = UIWindowMgr::kPointerOverNothing;
  if (GameModeTargeting(*this).m_targetingMode != 0) {
    if (!m_isQuickSpellWheel && mouse.GetWheel() != 0) {
      HandleMessage(mouse.GetWheel() > 0 ? kReqTargetLevelUp : kReqTargetLevelDown, 1, 0, 0, 0);
    }
    m_isQuickSpellWheel = 0;
  }
  if (mouse.GetLButton() == CMouse::BUTTON_RELEASED) ReleaseLeftButton();
  const PickEntry* object =
      ActorPickRoot().Pick(static_cast<float>(mouse.GetXPos()), static_cast<float>(mouse.GetYPos()));
  if (!windows->FindWindowById(kWindowIdExchange)) ProcessActorMenu(object, r);
  SnapCursor(r == UIWindowMgr::kPointerOverNothing ? object : nullptr);
  WorldState.GroundMarks.clear();
  ClickOnWorld(r, object);
  if (Pressed(mouse.GetLButton())) PressLeftButton();
  if (!IsReplayPlaying() && IsStatusTipSwitchOn()) UpdateStatusIconTip(*this, mouse.GetXPos(), mouse.GetYPos());
  SetGroundCursorKind(r);
  m_lastMouseX = mouse.GetXPos();
  m_lastMouseY = mouse.GetYPos();
  return answer;
}

void CGameMode::ReleaseLeftButton() {
  CMouse& mouse = ShellState.Mouse;
  if (m_world && m_world->m_player)
    m_world->m_player->HandleMessage(nullptr, kActorMsgPlayerAttackReleased, 0, 0, 0, 0);
  HandleMessage(kReqDropDragged, mouse.GetXPos(), mouse.GetYPos(), 0, 0);
  InstanceUIWindowMgr()->CloseWindowById(kWindowIdMenu);
  m_isReleasedSinceAction = 1;
}

void CGameMode::SnapCursor(const PickEntry* object) {
  m_cursorOffsetX = m_cursorOffsetY = 0;
  if (!object) return;
  InterfaceState* context = ContextInterface();
  ContextInterface()->UpdateSnapFlag(GameModeTargeting(*this).m_targetingMode == 2 ||
                                     GameModeTargeting(*this).m_targetingMode == 4);
  if (object->type == kNodeKindPet) return;
  bool snap = false;
  if (GameModeTargeting(*this).m_targetingSkillId == kSkillOnHomunculus && CGameActor::IsHomunculusJob(object->kind)) {
    snap = object->type == kNodeKindCompanion;
  } else {
    snap = (context->m_isMonsterSnap && CGameActor::IsMonsterJob(object->kind)) ||
           (context->m_isItemSnap && object->type == kNodeKindItem);
  }
  if (!snap) return;
  const CMouse& mouse = ShellState.Mouse;
  m_cursorOffsetX = (object->right - object->left) * 0.5f + object->left - static_cast<float>(mouse.GetXPos());
  m_cursorOffsetY = (object->bottom - object->top) * 0.5f + object->top - static_cast<float>(mouse.GetYPos());
}

void CGameMode::ClickOnWorld(int r, const PickEntry* object) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  const bool blocked = GameModeRequestGates(*this).m_isDead || GameModeNpcDialog(*this).m_isNpcTalking ||
                       windows->FindWindowById(kWindowIdExchange) || windows->FindWindowById(kWindowIdStore);
  if (blocked) {
    if (object && r == UIWindowMgr::kPointerOverNothing) ShowHoverName(static_cast<uint32_t>(object->objectId));
    return;
  }
  const int a = ProcessPointer(r, object);
  const int b = ProcessGround(a);
  UpdateGroundCursor();
  if (b != 1 && Pressed(ShellState.Mouse.GetLButton())) windows->SetFocus(nullptr);
}

void CGameMode::PressLeftButton() {
  HandleMessage(kReqCancelTargeting, 0, 0, 0, 0);
  const uint32_t now = timeGetTime();
  // The lock of a lost connection holds for 5,000 ms, the press at exactly 5,000 included.
  if (now - GameModeRequestGates(*this).m_inputLockTime > kInputLockMs) GameModeRequestGates(*this).m_isInputLocked = 0;
  m_lastWalkTime = now;
}

void CGameMode::SetGroundCursorKind(int r) {
  if (r != UIWindowMgr::kPointerOverNothing) return;
  if (GameModeTargeting(*this).m_targetingMode != 0) {
    SetCursor(kCursorSkillTarget);
    return;
  }
  if (ShellState.Mouse.GetRButton() == CMouse::BUTTON_HELD) return;
  // An object's rules set their own cursor on this step.
  if (ActorPickRoot().Pick(static_cast<float>(ShellState.Mouse.GetXPos()),
                           static_cast<float>(ShellState.Mouse.GetYPos()))) {
    return;
  }
  int32_t x = 0, y = 0;
  SetCursor(GetCellUnderMouse(x, y) && !IsCellBlocked(x, y) ? kCursorWalkable : kCursorNormal);
}
