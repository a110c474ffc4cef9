#include "actors/actorframe.h"

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "context/actorviewstate.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/socialstate.h"
#include "world/actorpicknode.h"
#include "world/ground.h"
#include "world/world.h"
#include "world/worldstate.h"

ActorFrameHold ActorFrameHeld;

namespace {

void FillActorFrame(ActorFrameValues& out) {
  out.world = ActorHooks.world();
  out.view = ActorHooks.view();
  const C3dGround15* ground = out.world ? out.world->GetGround() : nullptr;
  out.litGround = ground && ground->HasLightGrid() ? ground : nullptr;
  out.renderer = InstanceCFrameRenderer();
  out.width = out.renderer ? static_cast<float>(out.renderer->GetWidth()) : 0.0f;
  out.height = out.renderer ? static_cast<float>(out.renderer->GetHeight()) : 0.0f;
  out.ratioY = out.renderer ? out.renderer->GetScreenRatioY() : 1.0f;
  out.altRenderMode = IsAltRenderMode();
  out.spriteScale = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance;
  out.context = InstanceCClientContext();
  out.secondPickTable = out.context && ContextActorView()->UsesSecondPickTable();
  out.mapRuleFlagA = out.context ? ContextInterface()->GetMapRuleFlagA() : 0;
  out.ownGuildId = out.context ? ContextSocial()->m_guildId : 0;

  out.pickRoot = &ActorPickRoot();
}

}  // namespace

const ActorFrameValues& ReadActorFrame() {
  // Drawing and stepping run on the main thread only.
  static ActorFrameValues now;
  FillActorFrame(now);
  return now;
}

bool BeginActorFrameHold() {
  if (ActorFrameHeld.held != 0) return false;
  FillActorFrame(ActorFrameHeld.values);
  ActorFrameHeld.held = 1;
  return true;
}

void EndActorFrameHold() { ActorFrameHeld.held = 0; }

ActorFrameScope::ActorFrameScope() : m_outer(BeginActorFrameHold()) {}

ActorFrameScope::~ActorFrameScope() {
  if (m_outer) EndActorFrameHold();
}
