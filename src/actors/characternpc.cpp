#include "actors/characternpc.h"

#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "context/textrules.h"
#include "ui/characterrender.h"
#include "world/view.h"
#include "world/world.h"

// The record's look fields; the standing and the walking record place them differently.
struct CCharacterNpc::Look {
  int32_t hairColor = 0;
  int32_t bottomHeadgear = 0, topHeadgear = 0, midHeadgear = 0;
  int32_t garment = 0;
  int32_t bodyPalette = 0;
};

CCharacterNpc::CCharacterNpc() = default;
CCharacterNpc::~CCharacterNpc() = default;

CCharacterNpc::Look CCharacterNpc::LookOf(const ActorStandRecord& r) {
  Look look;
  look.bottomHeadgear = r.pc13;
  look.topHeadgear = r.pc20;
  look.midHeadgear = r.pc21;
  look.hairColor = r.pc22;
  look.bodyPalette = r.pc23;
  look.garment = r.pc29;
  return look;
}

CCharacterNpc::Look CCharacterNpc::LookOf(const ActorMoveRecord& r) {
  Look look;
  look.bottomHeadgear = r.pc15;
  look.topHeadgear = r.pc21;
  look.midHeadgear = r.pc22;
  look.hairColor = r.pc23;
  look.bodyPalette = r.pc24;
  look.garment = r.pc30;
  return look;
}

intptr_t CCharacterNpc::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  switch (message) {
    case kActorMsgEnterStanding:
    case kActorMsgSpawnStanding: {
      const intptr_t answer = CGameActor::HandleMessage(sender, message, a1, a2, a3, a4);
      if (!a1) return answer;
      const auto& r = *reinterpret_cast<const ActorStandRecord*>(a1);
      const bool spawn = message == kActorMsgSpawnStanding;
      if (spawn) {
        // Portals, effect spots and click areas never show a body.
        m_isVisible = TextRules::IsPlainChar(r.job) ? 1 : 0;
        SetGuildInfo(r.guildId, r.emblemVersion);
      }
      RefreshRender(LookOf(r), spawn);
      return answer;
    }
    case kActorMsgEnterWalking:
    case kActorMsgSpawnWalking:
    case kActorMsgSpawnWalking2:
    case kActorMsgEnterWalking2: {
      const intptr_t answer = CGameActor::HandleMessage(sender, message, a1, a2, a3, a4);
      if (!a1) return answer;
      const bool spawn = message == kActorMsgSpawnWalking || message == kActorMsgSpawnWalking2;
      RefreshRender(LookOf(*reinterpret_cast<const ActorMoveRecord*>(a1)), spawn);
      return answer;
    }
    default: return CNpc::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void CCharacterNpc::RefreshRender(const Look& look, bool create) {
  if (!m_charRender) {
    if (!create) return;
    // The world variant projects through the game view: no viewport of its own.
    m_charRender = std::make_unique<CCharacterRender>(0, 0);
    m_charRender->m_followGameView = 0;
  }
  CCharacterRender& render = *m_charRender;
  render.m_position = m_pos;
  render.m_job = m_job;
  render.m_sex = m_sex;
  render.m_head = m_entryHead;
  render.m_headPalette = look.hairColor;
  render.m_lowerHeadgear = look.bottomHeadgear;
  render.m_middleHeadgear = look.midHeadgear;
  render.m_upperHeadgear = look.topHeadgear;
  render.UpdateHelmRobeFlag(look.garment);
  render.m_bodyPalette = look.bodyPalette;
}

void CCharacterNpc::Render(const CMatrix& view) {
  if (!m_isVisible || !m_isShown || !m_charRender) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  CCharacterRender& render = *m_charRender;
  render.m_action = m_curAction;
  render.m_frame = m_curMotion;
  // Drawn where the actor stands now, through the camera the other actors are drawn with.
  render.m_position = m_pos;
  CharacterRenderView& state = render.m_viewState;
  state = CharacterRenderView();
  state.view = view;
  if (const CView* camera = ActorHooks.view()) {
    state.present = true;
    state.pitch = camera->m_pitch;
    state.cameraDistance = camera->m_distance;
  }
  if (const CWorld* world = ActorHooks.world()) {
    state.groundHeight = [world](float x, float z, float& height) { return world->GetGroundHeight(x, z, height); };
  }
  uint8_t drawn = 0;
  const auto polys = render.DrawLayers2(m_isPickable != 0, drawn);
  if (drawn) {
    const ObjectBounds bounds{render.m_bounds[0], render.m_bounds[1], render.m_bounds[2], render.m_bounds[3],
                              render.m_bounds[4]};
    AddToPickTree(bounds, render.m_screenX, render.m_screenY);
  } else {
    SetOffset2d(render.m_screenX, render.m_screenY);
  }
  for (const auto& [flags, poly] : polys) renderer->AddRenderPoly(poly, flags);
}
