#pragma once
// An actor drawn from a skinned 3D model: a job whose name holds ".gr2". Its body is
// an instance of the model of that name with one animation per action; it turns its model toward
// its direction a little every tick and draws the meshes as projected, vertex-lit triangles. On
// death it leaves a CGrannyCorpse3d (grannycorpse3d.h) through the game mode.
//
// A model that cannot load (no runtime exists on Linux) draws nothing: the actor still keeps its
// screen anchor, so what is placed over it stays where it stands.
#include <cstdint>
#include <string>

#include "actors/gameactor.h"
#include "actors/grannymodeldraw.h"

class CTexture;

class C3dGrannyGameActor : public CGameActor {
 public:
  static constexpr int kAnimationSlots = 20;
  // Model kinds: ordinary, the two large ones reached from 20 world units nearer, the guild flag.
  static constexpr int32_t kKindOrdinary = 0;
  static constexpr int32_t kKindLarge = 1;
  static constexpr int32_t kKindGuildFlag = 2;
  static constexpr int32_t kJobWithEffect = 1181;
  static constexpr int32_t kJobLarge2 = 1284;
  static constexpr int32_t kJobGuildFlag = 722;
  // Job 1181's mesh 28 carries effect 373 at its vertex 64.
  static constexpr int kEffectMesh = 28;
  static constexpr int kEffectVertex = 64;
  static constexpr int32_t kMeshEffect = 373;
  static constexpr float kLargeRadius = 30.0f;
  static constexpr int kEmblemSize = 24;

  explicit C3dGrannyGameActor(std::string modelName);
  ~C3dGrannyGameActor() override;

  bool Update() override;
  void Render(const CMatrix& view) override;
  void SetAction(int action, int ignored, int motionType) override;
  void ProcessMotion() override;
  void SetJobAndSex(int32_t job, int32_t sex, int32_t) override;
  void UpdateWalkMotion() override {}
  int GetAttackMotion() const override { return 0; }
  void CreateCorpse() override;

  // The animation index of an action group (0 for any group without its own).
  static int AnimationForAction(int action);
  // The model turns toward its direction: at most 6 degrees a tick, none within 12.
  void TurnModel();

  const CGrannyModelHolder& Model() const { return m_model; }
  granny::Control* GetControl(int index) const {
    return index >= 0 && index < kAnimationSlots ? m_controls[index] : nullptr;
  }

  std::string m_modelName;
  float m_modelAngle = 0;
  uint8_t m_alpha = 255;
  int32_t m_animIndex = 0;
  uint8_t m_isFirstUpdate = 1;
  int32_t m_modelKind = kKindOrdinary;
  CTexture* m_emblemTexture = nullptr;

 private:
  void FreeControls();
  // The sampling step and the return from a finished attack animation to standing; true when the
  // attack animation ended.
  bool SampleAndSettle(float divisor);
  // The guild flag's emblem for mesh 1: null until the guild's emblem is there.
  CTexture* EmblemTexture();
  static bool InspectMesh(void* context, CGrannyModelHolder::MeshView& mesh);

  CGrannyModelHolder m_model;
  granny::Control* m_controls[kAnimationSlots] = {};
};
