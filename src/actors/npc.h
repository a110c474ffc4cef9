#pragma once
// Every map actor that is neither a player character nor a dropped item: non-player characters,
// monsters, the companions, and three invisible kinds (a warp portal, an effect spot and a
// clickable area). The sprite job decides the family: where the sprite comes from, how it is
// drawn and how it changes state; the object type decides the companion gauges.
//
// npc.cpp: jobs, sprites, messages and gauges; npc_state.cpp: state changes; npc_update.cpp: the
// per-tick update with the companion script hosts; npc_render.cpp: drawing by family;
// npc_mercenary.cpp: the mercenaries drawn from parts.
#include <cstdint>
#include <memory>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"

class CMercenaryAI;
class CMercenaryLook;
class UIPcGage;
class UIPlayerGage;

class CNpc : public CGameActor {
 public:
  // The families the sprite job decides.
  static constexpr int32_t kJobWarpPortal = 45;
  static constexpr int32_t kJobEffectSpot = 104;
  static constexpr int32_t kJobClickArea = 111;
  static constexpr int32_t kJobHidden = 139;
  static constexpr int32_t kPortalEffect = 321;
  static constexpr int16_t kNoMark = 9999;
  // Hit points (a1 current, a2 maximum): the NPC's gauge shows them.
  // The user's own copy of a companion script, and the client's script it starts from.
  static constexpr const char* kUserAiFolder = "./AI/USER_AI";

  CNpc();
  ~CNpc() override;

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Render(const CMatrix& view) override;
  void ChangeState(int state, int flag) override;
  void ReportStop() override;
  void ReportMove() override;
  void SetJobAndSex(int32_t job, int32_t sex, int32_t) override;
  void SetJobSprite(int32_t job) override;
  bool HasHomunculusAI() const override { return HasRunningAi(0); }
  bool HasMercenaryAI() const override { return HasRunningAi(1); }

  static bool IsMercenarySpriteJob(int32_t job) { return job >= 6017 && job <= 6046; }
  // A mercenary drawn from its body and the parts of its job (npc_mercenary.cpp).
  void RenderMercenary(const CMatrix& view, int32_t job);
  // The sprite and action names of a job's folder ("NPC\", the mercenary body, "homun\" or the
  // monsters') with its job name; the drawing job the folder gives (0 for companions).
  static std::string SpriteFolderFormat(int32_t job, int32_t& renderJob);

  // The companion script to load: for the user's script, the user folder is made when missing and
  // the client's script is copied there unless the user already has that file, which is never
  // replaced. Answers the path to load.
  static std::string PrepareAiScript(bool userScript, const char* clientScript, const char* userScript_);

  uint32_t m_lastEffectTime = 0;
  int32_t m_portalEffectStarted = 0;
  UIPlayerGage* m_unitGauge = nullptr;
  UIPcGage* m_hpGauge = nullptr;
  CGameObject* m_markObject = nullptr;
  int16_t m_markKind = kNoMark;
  uint16_t m_markValue = 0;
  // The companion script hosts of the player's homunculus (0) and mercenary (1): made on the first
  // update that finds the NPC to be that unit, loaded on the next one, run on every later one.
  std::unique_ptr<CMercenaryAI> m_companionAi[2];

 private:
  void ShowGauge(intptr_t current, intptr_t maximum);
  void MoveGauges();
  void StepCompanionAi(int kind, bool isUnit);
  bool HasRunningAi(int kind) const;
  void UpdateCompanionMark();
  // The game mode's quest or event mark over the NPC, shown as a status object while it lasts.
  void UpdateQuestMark();
  void EndQuestMark();
  void ApplyState(int state);
  void RenderPickArea(const CMatrix& view, float halfWidth, float halfHeight, bool withShadow);
  void RenderBodyFamily(const CMatrix& view);
  bool IsNpcKind() const;
  struct MercenaryDraw;
  void DrawMercenaryPart(int part, const CActRes* act, const CSprRes* spr, MercenaryDraw& draw);
  void DrawMercenaryWave(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette);

  std::unique_ptr<CMercenaryLook> m_mercenaryLook;  // the parts' files, taken at the first draw of the job
};
