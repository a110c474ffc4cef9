#pragma once
// The small sprite objects that follow an actor: its cart, bird or wolf, status marks, emotions and
// signs, and the digits of its damage numbers. Message 22 gives the object its value and its type
// (0 to 36 and 114), which chooses its placement, motion, colour, zoom and end; message 14 starts it
// at a position with its sprite, action file and action; message 50 names the actor it follows.
// The types' steps and placements are in msgeffect_types.cpp; message 53 ends the object.
//
// Its owner is the actor that attached it (message 50, the actor as sender) and lists it among its
// status objects: the object reports its end to the owner with message 48 (itself as sender) once,
// when it is told to end or when it is deleted, whichever comes first. An owner that goes (message
// 49), or the world about to delete the object (message 24), is forgotten and told nothing.
//
// The hits' digits and signs (msgeffect_digits.cpp): message 64 makes the object one glyph of a
// number; the sign kinds (13, 15, 17, 25) take their place at message 14. A digit or sign follows
// its owner's place, jumps off it or rises, shrinks and fades, and ends by its time. The game makes
// its digits and jumping signs (15) as records of the hits' mark store (hitmarkstore.h).
#include <cstdint>
#include <string>

#include "actors/abletomakeeffect.h"  // it carries scripted effects
#include "world/scenemessages.h"

class CMsgEffect : public CAbleToMakeEffect {
 public:
  static constexpr int kMsgBind = kObjectMsgBind;
  static constexpr int kMsgStart = kObjectMsgStart;
  static constexpr int kMsgFollow = kObjectMsgFollow;
  static constexpr int kMsgEnd = kObjectMsgEnd;
  static constexpr int kMsgDigit = kObjectMsgStartSecond;
  static constexpr int kMsgEnded = kActorMsgStatusObjectGone;  // to the owner
  static constexpr int kMsgOwnerGone = kObjectMsgOwnerGone;    // from the owner
  static constexpr int kMsgDeleted = kEffectMsgMasterGone;     // the world deletes the object next
  static constexpr int kMsgFlyTo = kObjectMsgMoveToward;       // a companion: a1 the target point
  // Message 14's action that makes an emotion the kept marker (state 10000, drawn unmirrored).
  static constexpr int32_t kMarkerAction = 1000;
  static constexpr int32_t kMarkerState = 10000;
  static constexpr int32_t kTypeBird = 18;
  // The glyphs of a number: the digits 0 to 9, then the thousands and millions symbols.
  static constexpr int32_t kGlyphThousands = 10;
  static constexpr int32_t kGlyphMillions = 11;
  // The colour value the hits give a gain's digits; such a digit rises in kGainColor.
  static constexpr uint32_t kGainColorValue = 114;
  static constexpr uint32_t kGainColor = 0xFF00FF00;

  // The two file names message 14 carries, the ".spr" name first.
  struct NamePair {
    const char* spr;
    const char* act;
  };

  CMsgEffect() = default;
  // Reports its end to its owner (message 48) unless already reported.
  ~CMsgEffect() override;
  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // A digit is drawn moved sideways by its place in the number.
  void Render(const CMatrix& view) override;

  // The hits' digits and signs (msgeffect_digits.cpp). What their every step and draw reads comes
  // first, next to the drawing's own fields: thousands of them are stepped and drawn a tick.
  bool m_isHitMark = false;  // a digit (message 64) or a sign kind: stepped there
  bool m_ended = false;
  uint8_t m_visibleFlag = 1;
  int32_t m_markType = 0;  // the behaviour it steps with (the kind; a gain rises)
  int32_t m_offsetX = 0;   // sprite pixels sideways, scaled with the zoom
  uint32_t m_startTime = 0;
  const CRenderObject* m_followedBody = nullptr;  // the owner, as the object whose place it follows
  float m_driftX = 0, m_driftZ = 0;
  float m_bounce = 0;
  float m_anchorX = 0, m_anchorZ = 0;
  float m_baseHeight = 1.0f;
  float m_startZoom = 1.0f;

  int32_t m_actorId = 0;
  int32_t m_emotion = -1;  // the emotion number of an emotion (type 1), named when its play ends
  int32_t m_kind = 0;
  int32_t m_action = 0;
  CGameObject* m_owner = nullptr;  // message 50's sender until 49 or 24; told of the end while set
  std::string m_sprName;
  std::string m_actName;

  // The walking and flying types (carts 3, companions 18, wolves 27 and 31).
  float m_walked = 0;
  int32_t m_stepCounter = 0;
  bool m_arrived = true;
  bool m_walking = false;
  float m_flightStepY = 0;  // with the anchor pair as the x and z step of a flight
  // The emotion marker draws the first layer of its motion 15 unmirrored, for this object alone.
  bool m_unmirrored = false;

  bool ComputeLayerQuad(const CActDrawRecord& record, const CSpriteLayer& layer, float anchorX, float anchorY,
                        float rhw, float s, int layerIndex, bool flatDepth, LayerQuad& out) override;

 private:
  // The store of the hits' digits steps and draws its records through one message effect.
  friend class CHitMarkStore;
  void ReportEnd();
  // Message 64 (position, glyph, offset) for the number kinds; false (nothing done) for others.
  bool StartDigit(const CVec3& position, int32_t glyph, int32_t offset);
  // Message 64's placement without the number files (the store's painter holds them once).
  bool PlaceDigit(const CVec3& position, int32_t glyph, int32_t offset);
  // The body at an anchor the store has projected (and moved by the digit's offset) already: what
  // Render does after its projection.
  void RenderDigitAt(float x, float y, float rhw);
  // The start place of a sign kind after message 14 (other kinds: nothing).
  void PlaceHitMark();
  // One step of a digit or sign; false when it ends.
  bool StepHitMark();
  void FollowMarkOwner();
  // The sign 15 jumps off its owner as the digits do (hitmarksteps.cpp), with a zoom and frames of
  // its own.
  void Jump(float t, float drift);
  void LoopOnce(float t, bool& ended);

  // The types' own (msgeffect_types.cpp): message 22's set-up, message 14's placement, 29's flight,
  // the follow step and each frame's step.
  void SetUpType();
  void PlaceByType(const CVec3& at);
  void StartFlight(const CVec3& target);
  void StartFollowing(const CRenderObject& followed);
  bool EndsWithoutOwner() const;
  void FollowTarget();
  void FollowAsCart(const CRenderObject& followed);
  void FollowAsCompanion(const CRenderObject& followed);
  void FollowAsWalker(const CRenderObject& followed);
  bool StepType(float t);
  void StepCompanion();
  void StepWalker();
  bool StepEmotion(float t);
  // The motion of one play of the action at t frames; false (and the motion left) without frames.
  bool Loop(float t, float rate, bool& played);
  int32_t MotionCount() const;
  // The type's object the actor follows as a drawn object (null: none).
  const CRenderObject* Followed() const { return m_followedBody; }
};
