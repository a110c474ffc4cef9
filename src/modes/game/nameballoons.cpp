// The balloons of the map: the name of the object under the pointer and of the attacked or
// followed character, the notices that expire, the two balloons that name the skill being aimed
// and ask for its target, and the gauge under the player. The window manager owns every balloon;
// the mode keeps pointers and hands them back for deferred deletion.
#include <algorithm>
#include <cmath>

#include "actors/item.h"
#include "actors/player.h"
#include "context/playerstate.h"
#include "context/runtimerules.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemode.h"
#include "modes/game/skilltargetingstate.h"
#include "platform/clock.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

constexpr int32_t kWarpPortalJob = 45;
constexpr uint32_t kItemBalloonColor = 0x95EFFF;
constexpr uint32_t kNoticeLifeMs = 20000;
constexpr uint32_t kAchievementLifeMs = 10000;
constexpr int kBalloonSlack = 3;  // how far a balloon may stand off the screen
constexpr uint32_t kTargetingColor = 0x32FF32;
constexpr int kTargetingLineBytes = 35;
constexpr int kMsgChooseTarget = 234;  // "사용할 대상을 선택하세요"

// Drops a window through the manager's deferred deletion and clears the member.
template <typename W>
void DropBalloon(W*& balloon) {
  if (!balloon) return;
  InstanceUIWindows()->PostDeleteWindow(balloon);
  balloon = nullptr;
}

// The text of the skill-name balloon.
std::string TargetingSkillText(int32_t skillId) {
  if (skillId == 10000 || skillId == 40000) return "Capture Monster";
  if (skillId == 20000) return "Please Marry Me";
  if (skillId == 20001) return "Be my Baby";
  if ((skillId >= 291 && skillId <= 295) || (skillId >= 297 && skillId <= 303)) return "????";
  return GetSkillName(skillId);
}

// A new translucent balloon of the text, added to the manager, centred across the top of the
// 640-wide design at the height y.
UITransBalloonText* MakeTargetingBalloon() {
  auto* balloon = new UITransBalloonText();
  balloon->Create(8, 8);
  InstanceUIWindows()->AddWindow(balloon);
  return balloon;
}

void SetTargetingText(UITransBalloonText& balloon, const std::string& text, int y) {
  balloon.SetText(text, kTargetingLineBytes);
  const int w = ScreenState.g_screenWidth;
  balloon.Move((w - 640) / 2 - balloon.GetWidth() / 2 + 320, y);
  balloon.m_textColor = kTargetingColor;
  balloon.m_shadowColor = 0;
}

}  // namespace

void CGameMode::ForgetBalloons() {
  m_hoverBalloon = m_hoverBalloon2 = nullptr;
  m_isHoverBalloonPlaced = m_isHoverBalloon2Placed = 1;
  m_hoverId = m_hoverBalloon2Id = 0;
  m_timedBalloon = m_broadcastBalloon = m_achievementBalloon = nullptr;
  m_targetingNameBalloon = m_targetingHintBalloon = nullptr;
  m_shownTargetingSkillId = -1;
  m_playerGauge = nullptr;
}

void CGameMode::CreateNameBalloon(UINameBalloonText*& slot) {
  if (slot) return;
  UINameBalloonText* balloon =
      m_nameBalloonPos == 2 || m_nameBalloonPos == 3 ? new UIVerticalNameBalloonText() : new UINameBalloonText();
  balloon->Create(8, 8);
  InstanceUIWindows()->AddTopLevelWindow(balloon);
  slot = balloon;
}

void CGameMode::PlaceNameBalloon(UIWindow* balloon, const CRenderObject& object) {
  if (!balloon) return;
  const int W = ScreenState.g_screenWidth;
  const int H = ScreenState.g_screenHeight;
  const int w = balloon->GetWidth();
  const int h = balloon->GetHeight();
  const float z = object.m_screenZoom;
  // Only actors may stand a balloon beside them; ground items keep it below.
  const uint32_t placement = dynamic_cast<const CGameActor*>(&object) ? m_nameBalloonPos : 0;
  const auto scaled = [z](int design) { return static_cast<int>(static_cast<float>(design) * z); };
  int dx = -(w / 2);
  int dy = scaled(H * 20 / 480);
  if (placement == 1) {
    dy = scaled(H * -100 / 480);
  } else if (placement == 2 || placement == 3) {
    dx = scaled(W * (placement == 2 ? -30 : 30) / 640) - w / 2;
    dy = scaled(H * -25 / 480) - h / 2;
  }
  // A balloon wider than the screen keeps its left edge at the slack.
  const int x = std::max(-kBalloonSlack, std::min(object.m_screenX + dx, W - w + kBalloonSlack));
  const int y = std::max(-kBalloonSlack, std::min(object.m_screenY + dy, H - h + kBalloonSlack));
  balloon->Move(x, y);
}

void CGameMode::ShowHoverName(uint32_t id) {
  if (id == 0) return;
  if (m_hoverId != 0 && m_hoverId != id) {
    // The old balloon goes on the next step; the new one is filled on the next call.
    m_isHoverBalloonPlaced = 1;
    m_hoverId = id;
    return;
  }
  m_hoverId = id;
  if (!m_world) return;
  const PlayerState* context = ContextPlayer();
  if (CGameActor* actor = m_world->FindActor(static_cast<int32_t>(id))) {
    if (actor->GetSpriteJob() == kWarpPortalJob) return;
    m_isHoverBalloonPlaced = 0;
    ShowNameBalloon(actor);
    if (m_isCopyNameOn && CGameActor::IsPlayerJob(actor->GetSpriteJob()) && context &&
        IsAdminAccountId(static_cast<int32_t>(context->m_accountId))) {
      std::string name;
      GetActorName(name, id);
      InstanceUIWindows()->FillChoiceList(name.c_str());
    }
    return;
  }
  if (context && id == context->m_accountId && m_world->m_player) {
    m_isHoverBalloonPlaced = 0;
    ShowNameBalloon(m_world->m_player);
    return;
  }
  const CItem* item = m_world->FindItem(static_cast<int32_t>(id));
  if (!item) return;
  CreateNameBalloon(m_hoverBalloon);
  m_hoverBalloon->SetNameText(item->m_itemName);
  m_hoverBalloon->SetName("", 0);
  m_hoverBalloon->m_textColor = kItemBalloonColor;
  m_hoverBalloon->m_shadowColor = 0;
  m_hoverBalloonWidth = m_hoverBalloon->GetWidth();
  m_hoverBalloonHeight = m_hoverBalloon->GetHeight();
  m_isHoverBalloonPlaced = 0;
  PlaceNameBalloon(m_hoverBalloon, *item);
}

void CGameMode::UpdateBalloons() {
  const auto objectOf = [this](uint32_t id) -> const CRenderObject* {
    if (!m_world) return nullptr;
    const PlayerState* context = ContextPlayer();
    if (context && id == context->m_accountId && m_world->m_player) return m_world->m_player;
    if (const CGameActor* actor = m_world->FindActor(static_cast<int32_t>(id))) return actor;
    return m_world->FindItem(static_cast<int32_t>(id));
  };
  const auto step = [&objectOf, this](UINameBalloonText*& balloon, int32_t& placed, uint32_t id) {
    if (!balloon) return;
    if (placed) {
      DropBalloon(balloon);
      return;
    }
    placed = 1;
    if (const CRenderObject* object = objectOf(id)) PlaceNameBalloon(balloon, *object);
  };
  step(m_hoverBalloon, m_isHoverBalloonPlaced, m_hoverId);
  step(m_hoverBalloon2, m_isHoverBalloon2Placed, m_hoverBalloon2Id);
  const uint32_t now = timeGetTime();
  if (m_timedBalloon && now - m_timedBalloonTime > kNoticeLifeMs) DropBalloon(m_timedBalloon);
  if (m_broadcastBalloon && now - m_broadcastBalloonTime > kNoticeLifeMs) DropBalloon(m_broadcastBalloon);
  if (GameModeTargeting(*this).m_targetingMode == 0) {
    DropBalloon(m_targetingNameBalloon);
    DropBalloon(m_targetingHintBalloon);
  } else {
    const int H = ScreenState.g_screenHeight;
    const bool made = !m_targetingNameBalloon;
    if (made) m_targetingNameBalloon = MakeTargetingBalloon();
    if (made || m_shownTargetingSkillId != GameModeTargeting(*this).m_targetingSkillId) {
      m_shownTargetingSkillId = GameModeTargeting(*this).m_targetingSkillId;
      SetTargetingText(*m_targetingNameBalloon, TargetingSkillText(GameModeTargeting(*this).m_targetingSkillId),
                       H * 46 / 480);
    }
    if (!m_targetingHintBalloon) {
      m_targetingHintBalloon = MakeTargetingBalloon();
      SetTargetingText(*m_targetingHintBalloon, GetMsgString(kMsgChooseTarget), H * 400 / 480);
    }
  }
  if (m_playerGauge && m_world && m_world->m_player) {
    const CPlayer& player = *m_world->m_player;
    const int d = static_cast<int>(static_cast<float>(ScreenState.g_screenHeight * 12 / 480) * player.m_screenZoom);
    const int y = RuntimeRules::IsAltRenderMode() ? player.m_screenY - d : player.m_screenY + d;
    m_playerGauge->Move(player.m_screenX - 30, y);
  }
  if (m_achievementBalloon && now - m_achievementBalloonTime > kAchievementLifeMs) DropBalloon(m_achievementBalloon);
}
