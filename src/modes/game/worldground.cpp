// Clicks on the ground: a targeted ground skill, walking (with its repeat while the button is held
// and the cell highlight), and the ground cursor that stays on the followed or attacked character.
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/optionbits.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/skilltargetingstate.h"
#include "modes/game/worldinputnames.h"
#include "platform/clock.h"
#include "resources/attrres.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

using namespace worldinput;

namespace {

constexpr uint32_t kWalkRepeatMs = 600;
constexpr uint32_t kHighlightBlocked = 0xFEFF0000;
constexpr uint32_t kHighlightType5 = 0xFEFFFF00;
constexpr uint32_t kHighlightOther = 0x6600FFAA;

// A character the ground cursor may stand on: shown, and not hidden by option bit 2.
bool ShowsOnGround(const CGameActor& actor) {
  return actor.m_isVisible && actor.m_isShown && !IsOptionBit2(actor.m_option);
}

}  // namespace

int CGameMode::ProcessGround(int a) {
  if (ChooseReportArea() || PlaceStall()) return -1;
  if (GameModeTargeting(*this).m_targetingMode >= 2 && GameModeTargeting(*this).m_targetingMode <= 4) return a;
  int32_t x = 0, y = 0;
  if (!GetCellUnderMouse(x, y)) return a;
  // The companions' move orders and the mercenary's ground skill.
  if (GiveCompanionGroundOrders(x, y, a)) return a;
  const CMouse& mouse = ShellState.Mouse;
  CPlayer* player = m_world ? m_world->m_player : nullptr;
  if (GameModeTargeting(*this).m_targetingMode == 1 && Pressed(mouse.GetLButton()) && (a == 0 || a == 2)) {
    a = 1;
    if (player) {
      player->HandleMessage(nullptr, kActorMsgPlayerSkillOnCell, GameModeTargeting(*this).m_targetingSkillId, x, y, 0);
      player->HandleMessage(nullptr, kActorMsgPlayerSetSkillLevel, GameModeTargeting(*this).m_targetingSkillLevel, 0, 0,
                            0);
    }
  }
  if (IsCtrlHeld() || GameModeRequestGates(*this).m_isInputLocked || (a != 0 && a != 2)) return a;
  if (m_isCellHighlightOn) {
    const CAttrCell* cell = m_world && m_world->m_attr ? m_world->m_attr->GetCell(x, y) : nullptr;
    const int32_t type = cell ? cell->type : 1;
    m_cellHighlight = {x, y, IsPlacingStall() ? 0 : 1,
                       type == 1   ? kHighlightBlocked
                       : type == 5 ? kHighlightType5
                                   : kHighlightOther};
  }
  // Holding the button repeats the walk, at most every 600 ms, only once the button went up after
  // the last action click and not while the player carries out an attack.
  const bool held = mouse.GetLButton() == CMouse::BUTTON_HELD && !(player && player->HasAttackPlan());
  const uint32_t now = timeGetTime();
  const bool repeat = held && m_isReleasedSinceAction && now - m_lastWalkTime > kWalkRepeatMs;
  const bool press = Pressed(mouse.GetLButton()) && mouse.GetRButton() != CMouse::BUTTON_HELD;
  if (!repeat && !press) return a;
  m_lastWalkTime = now;
  WalkOnGround(x, y);
  return a;
}

void CGameMode::WalkOnGround(int32_t x, int32_t y) {
  CPlayer* player = m_world ? m_world->m_player : nullptr;
  if (!player) return;
  UIWindows* windows = InstanceUIWindows();
  if (IsShiftHeld() || windows->FindWindowById(kWindowIdChatRoom) || player->m_state == kActorStateSit) {
    player->HandleMessage(nullptr, kActorMsgPlayerTurnToCell, x, y, 0, 0);
    return;
  }
  if (!CanWalkTo(x, y) && !FindReachableCellOnLine(x, y)) return;
  windows->CloseWindowById(kWindowIdMenu);
  player->HandleMessage(nullptr, kActorMsgPlayerWalkToCell, x, y, 0, 0);
}

void CGameMode::UpdateGroundCursor() {
  if (!m_world) return;
  CGameActor* target = nullptr;
  if (FollowState.charId) {
    target = m_world->FindActorByCharId(static_cast<int32_t>(FollowState.charId));
    if (!target) return;
    if (ShowsOnGround(*target)) ShowNameBalloon2(target);
  } else if (GameModeRequestGates(*this).m_isActionHeld) {
    target = m_world->FindActorOrPlayer(m_lastAttackTargetId);
    if (!target) return;
    if (target->m_objectType == 0 && ShowsOnGround(*target)) {
      m_isHoverBalloon2Placed = 0;
      ShowNameBalloon2(target);
    }
  } else {
    HandleMessage(kReqPointerTarget, 0, 0, 0, 0);
    return;
  }
  const bool character = target->m_objectType == 0;
  if (target->GetSpriteJob() == kJobWarpPortal || (character && !ShowsOnGround(*target))) {
    HandleMessage(kReqPointerTarget, 0, 0, 0, 0);
    return;
  }
  HandleMessage(kReqMovePointer, static_cast<intptr_t>(target->m_pos.x), static_cast<intptr_t>(target->m_pos.z), 0, 0);
}
