#pragma once
// What every actor of one frame reads alike: the game mode's world and camera, the renderer and its
// screen, the mirrored-scene mode, the sprite size at the camera's reference distance and the
// client context's pick rules. None of it changes while the world steps its objects or while the
// view draws them, so each of those reads the values once (ActorFrameScope) and every actor takes
// them: five hundred actors do not each ask the game mode's hooks and the renderer the same
// questions. Outside such a scope (an object stepped or drawn by itself, a message between frames)
// each read asks anew.
#include <cstdint>

#include "actors/actorhooks.h"

class C3dGround15;
class CActorPickNode;
class CClientContext;
class CFrameRenderer;
class CView;
class CWorld;

struct ActorFrameValues {
  CWorld* world = nullptr;  // ActorHooks.world()
  CView* view = nullptr;    // ActorHooks.view()
  // The world's ground when it has a light grid (the ground light of the actors), else null.
  const C3dGround15* litGround = nullptr;
  CFrameRenderer* renderer = nullptr;
  float width = 0, height = 0;  // the renderer's screen (0 without a renderer)
  float ratioY = 1.0f;          // its vertical screen ratio (1 without a renderer)
  bool altRenderMode = false;   // IsAltRenderMode: layers are turned about their centres
  // The size of a sprite unit at rhw 1: the actors' sprite scale at the camera's reference
  // distance.
  float spriteScale = 0;
  CClientContext* context = nullptr;
  bool secondPickTable = false;  // the context's second pick priority table is in use
  int32_t mapRuleFlagA = 0;      // the map's rule A (0 without a context)
  int32_t ownGuildId = 0;        // the player's guild (0 without a context)
  CActorPickNode* pickRoot = nullptr;
};

// The values held while a scope lives, and whether one does.
struct ActorFrameHold {
  ActorFrameValues values;
  int32_t held = 0;
};
extern ActorFrameHold ActorFrameHeld;

// The values read now (into scratch of the main thread, valid until the next such read).
const ActorFrameValues& ReadActorFrame();
// The values of the scope that runs, else those read now.
inline const ActorFrameValues& ActorFrame() { return ActorFrameHeld.held ? ActorFrameHeld.values : ReadActorFrame(); }

// The two the actors ask most, without reading the rest outside a scope.
inline CWorld* ActorWorld() { return ActorFrameHeld.held ? ActorFrameHeld.values.world : ActorHooks.world(); }
inline CView* ActorView() { return ActorFrameHeld.held ? ActorFrameHeld.values.view : ActorHooks.view(); }

// A scope's two ends, for the scopes of other folders that cannot hold an ActorFrameScope
// (effectsceneview.h): the start holds the values when no scope runs and says so; the end of that
// outer scope lets them go.
bool BeginActorFrameHold();
void EndActorFrameHold();

// Holds the frame's values while it lives; scopes inside scopes keep the outer one's.
class ActorFrameScope {
 public:
  ActorFrameScope();
  ~ActorFrameScope();
  ActorFrameScope(const ActorFrameScope&) = delete;
  ActorFrameScope& operator=(const ActorFrameScope&) = delete;

 private:
  bool m_outer = false;
};
