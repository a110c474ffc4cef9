#pragma once
// A player character on the map: other players, the local player and the copies drawn of them. Its
// look is a handful of numbers (job, sex, hair style and colour, body colour, costume, three
// headgears, weapon, left-hand item, shield, garment) turned into nine sprite/action pairs, one per
// drawing layer, plus the names of its palettes and of its layer-order file.
//
// pc.cpp: construction, the counted layer tables and the operator sprites, drawing entry points;
// pc_appearance.cpp: body, head, palettes, costume, job; pc_equipment.cpp: headgears, weapons,
// shield and garment; pc_depth.cpp: layer depth, garment passes and riding headgears;
// funcrenderbodylayer.cpp: the layered drawing; pc_update.cpp: the per-tick step and the message
// effect; pc_render.cpp: the drawing paths; pc_layereffects.cpp: the passes over each layer quad;
// pc_state.cpp: states and the attack's arrows; pc_messages.cpp: the character's messages.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actors/gameactor.h"
#include "context/layerpriority.h"

class CActFrame;
class CActRes;
class CImfRes;
class CSprRes;
struct CActDrawRecord;
struct LayerQuad;
class FuncRenderBodyLayer;
struct PcDrawPlan;

// Layer ids: each indexes both resource tables; kPcLayerNone means a draw slot shows nothing.
enum PcLayer : int {
  kPcLayerBody = 0,
  kPcLayerHead = 1,
  kPcLayerAccessoryBottom = 2,
  kPcLayerAccessoryTop = 3,
  kPcLayerAccessoryMid = 4,
  kPcLayerWeapon = 5,
  kPcLayerWeaponLight = 6,
  kPcLayerShield = 7,
  kPcLayerHelmRobe = 8,
  kPcLayerNone = 9,
};
inline constexpr int kPcLayerCount = 9;
constexpr bool IsPcLayerId(int layer) { return layer >= 0 && layer < kPcLayerCount; }

// Where a garment pass draws: what the layered drawing worked out for this draw.
struct RobePassPlace {
  float screenX = 0, screenY = 0, rhw = 0;
  float scale = 0;
};

class CPc : public CGameActor {
 public:
  CPc();
  ~CPc() override;
  CPc(const CPc&) = delete;
  CPc& operator=(const CPc&) = delete;

  // One logic tick: windows over the head, the colour flash, the state, sounds, the message effect
  // and the marker (pc_update.cpp). False once the character leaves the world.
  bool Update() override;
  // The drawing path the character's visibility, account and look choose (pc_render.cpp).
  void Render(const CMatrix& view) override;
  // The body layer alone, drawKind 0 for the character itself and 1 for its copies.
  void DrawBodyOnly(const CMatrix& view, int drawKind);
  // The character's own passes over one layer quad before it is drawn: copies are drawn at once,
  // the quad and its renderer flags change in place (pc_layereffects.cpp). The anchor is the
  // character's screen point, about which the halo copies grow.
  void RenderLayerEffects(int layer, LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
                          uint32_t& renderFlags, float anchorX, float anchorY);
  // Whether RenderLayerEffects has anything to do for this character now (its sprite job given):
  // a pass bit or a floating job; without one it leaves every quad as it is.
  bool HasLayerPasses(int32_t spriteJob) const;
  // Attaches (show) or detaches the message effect over a character shown as a monster.
  void UpdateMsgEffect(bool show);
  // The marks of trail kind 1 or 2 (pc_trail.cpp): every 12 or 7 due ticks a mark launcher where
  // the character stands, turned along the way walked; nothing while it stands still.
  void LeaveTrailMark(int kind);
  // The appearance value of type 9, which only player characters keep.
  void SetPcValue28(int32_t value) override { m_appearance9 = value; }
  // One layered draw: drawKind 0 for the character itself, 1 for its copies (drawVariant 0 plain,
  // 1 additive weapon, 2 special body and head flags).
  void RenderLayered(const CMatrix& view, int drawKind, int drawVariant);

  // Appearance (pc_appearance.cpp). The records: job, sex, head, weapon, left hand, lower, upper
  // and middle headgear, then shield, head palette, body palette; the newer record has head
  // palette, body palette and the option word in the last three places.
  void SetPcAppearance(const int32_t (&record)[11]) override;
  void SetPcAppearance2(const int32_t (&record)[11]) override;
  void SetJobSprite(int32_t job) override;
  void SetHead(int32_t head) override;
  void UpdateImfName() override;
  void UpdateHeadPaletteName() override;
  void UpdateBodyPaletteName() override;
  void SetBodyPalette(int32_t n) override;
  void SetHeadPalette(int32_t n) override;
  void SetMotionSpeed(int32_t v) override;
  void SetPcValue39(int32_t v) override;
  void SetPcValue40(int32_t v, int32_t w) override;
  void SetCostume(int32_t n, int32_t refresh) override;
  void SetIsBaby(int32_t flag) override;
  bool GetSkipArrow() const override { return m_skipArrow != 0; }
  bool CastsWithSecondMotion() const override;

  // States and messages (pc_state.cpp, pc_messages.cpp). The local player overrides ChangeState and
  // HandleMessage again; the copies keep these.
  int ActionForState(int state) const;
  bool ProcessState() override;
  void ChangeState(int state, int flag) override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // Whether the data scripts say the weapon type shoots arrows.
  static bool IsItemUsingArrow(int32_t weaponType);
  void SetSkipArrow(int32_t n) override { m_skipArrow = n != 0 ? 1 : 0; }

  // Equipment (pc_equipment.cpp).
  void SetWeapon(int32_t type, int32_t left) override;
  void SetWeaponItems(int32_t item, int32_t left) override;
  void SetAccessoryBottom(int32_t n) override;
  void SetAccessoryTop(int32_t n) override;
  void SetAccessoryMid(int32_t n) override;
  void SetShield(int32_t n) override;
  void SetRobe(int32_t n) override { SetRobe(n, false); }
  void SetRobe(int32_t n, bool ignore);
  // Right hand in the low half, left hand in the high half.
  int64_t GetWeaponShield() const override;
  static int32_t GetDualWeaponKind(int32_t right, int32_t left);
  int32_t AdjustWeaponKind(int32_t kind) const;

  // The counted layer tables: a name that does not resolve leaves the layer empty.
  void SetLayerAct(int layer, const std::string& name);
  void SetLayerSpr(int layer, const std::string& name);
  void SetLayerActs(const std::array<std::string, kPcLayerCount>& names);
  void SetLayerSprs(const std::array<std::string, kPcLayerCount>& names);
  std::array<std::string, kPcLayerCount> GetLayerActNames() const;
  std::array<std::string, kPcLayerCount> GetLayerSprNames() const;
  std::string GetLayerActName(int layer) const;
  std::string GetLayerSprName(int layer) const;
  CActRes* GetLayerAct(int layer) const {
    return IsPcLayerId(layer) ? m_layerAct[static_cast<size_t>(layer)] : nullptr;
  }
  CSprRes* GetLayerSpr(int layer) const {
    return IsPcLayerId(layer) ? m_layerSpr[static_cast<size_t>(layer)] : nullptr;
  }
  // Holds resources a caller already has in a layer, counted like loaded ones (tools and
  // benchmarks; null empties the layer).
  void UseLayer(int layer, CSprRes* spr, CActRes* act);
  // Grows whenever any layer's resources are set or emptied: the layered drawing's kept plan
  // holds only for the layers it was worked out with.
  uint32_t LayerSerial() const { return m_layerSerial; }
  // The layered drawing's kept decisions (funcrenderbodylayer.h), made on the first draw.
  PcDrawPlan& DrawPlan();
  // The operator sprite that replaces a body or weapon name for an administrator account; the
  // given name otherwise.
  std::string OperatorName(int layer, const std::string& name, bool action) const;

  // Depth and garments (pc_depth.cpp), with the camera distance of the game view.
  void AdjustLayerDepth(int layer, LayerQuad& quad) const;
  void AdjustHeadgearDepth(int layer, LayerQuad& quad) const;
  // The same with the camera's nearness already known (the layered drawing asks it once).
  static void AdjustLayerDepthAt(bool nearCamera, int layer, LayerQuad& quad);
  static void AdjustHeadgearDepthAt(bool nearCamera, int layer, LayerQuad& quad);
  // One garment pass; layerCount grows as the pass says.
  void DrawRobePass(bool onTop, const RobePassPlace& place, int& layerCount);
  // Whether DrawRobePass does anything in the current action (false: both passes return at once).
  bool HasRobePass() const;
  bool IsRobeOnTop() const;
  bool IsTopLayerRobe() const;
  bool IsRidingHeadLayer(int layer) const;
  // The part of IsRidingHeadLayer that holds for every headgear: riding (or a baby) in a row whose
  // headgears sit on the unmounted head.
  bool IsRidingHeadPose() const;
  int32_t GetMountedHeadOffsetY(const CActFrame& headFrame) const;

  // The frame of a layer for the current action; for the listed special jobs some frames of the
  // late rows show the head and headgears of a standing row (remapped, with that row's action).
  const CActFrame& GetLayerMotion(int layer, const CActRes& act, int& action, int& frame, bool& remapped) const;
  // The one-sprite draw while the character is shown as a monster.
  void DrawDisguisedBody(const CMatrix& view, float screenX, float screenY, float rhw, float scale);
  // One layer quad as the character draws it: upright, or turned about (cx, cy) in the mirrored
  // scene, then the flash copies its render-effect bits ask for. The layer passes come first.
  void DrawPcQuad(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette, uint32_t flags,
                  float cx, float cy);
  // The layer passes, then DrawPcQuad.
  void DrawPcLayer(int layer, LayerQuad quad, const CActDrawRecord& record, const uint32_t* palette, uint32_t flags,
                   float cx, float cy);
  // The headgear view id of layers 2, 3, 4 and the garment of layer 8; 0 for the others.
  int32_t LayerItemId(int layer) const;

  // The kind-44 message effect over the character while it is shown as a monster; the world owns it.
  CGameObject* m_msgEffect = nullptr;
  std::string m_imfName;
  int32_t m_pcValue39 = 0;
  int32_t m_pcValue40 = 0;
  int32_t m_headDir = 0;
  int32_t m_head = 0;
  int32_t m_headPalette = 0;
  int32_t m_weapon = 0;
  int32_t m_leftHand = 0;
  int32_t m_accessoryBottom = 0;
  int32_t m_accessoryTop = 0;
  int32_t m_accessoryMid = 0;
  int32_t m_shield = 0;
  int32_t m_trailCount = 0;
  CVec3 m_trailPos;
  int32_t m_appearance9 = 0;
  int32_t m_useSingleSprite = 0;
  std::string m_headPaletteName;
  int32_t m_msg114Value = 0;
  intptr_t m_msg114Data = 0;
  int32_t m_robe = -1;
  int32_t m_stateWord = 0;
  int32_t m_costume = 0;
  int32_t m_baseJob = 0;
  uint8_t m_isDoramLook = 0;
  uint8_t m_isHelmRobe = 0;
  uint8_t m_skipArrow = 0;
  // Flips each weapon quad while the extra weapon copy (render flag 0x4) draws every other one.
  uint8_t m_weaponCopyToggle = 0;
  // A quarter of the tallest clip drawn while shown as a monster (0: none drawn yet).
  float m_disguiseHeight = 0;
  // The last stacking answer of each held-back layer (2, 3, 4 and 8, in that order).
  std::array<LayerPriorityMemo, 4> m_priorityMemo{};

 private:
  // The player-character parts of the entry records (pc_messages.cpp).
  void TakeStandingEntry(const ActorStandRecord& r, bool newer);
  void TakeWalkingEntry(const ActorMoveRecord& r, bool newer);
  void StandFromEntry(int32_t state);
  void WalkFromPcEntry(const ActorMoveRecord& r, bool placeFirst);
  void RebuildLook();
  void ShowGauge(int32_t value, int32_t maximum);
  // The attack's arrows (pc_state.cpp).
  void StartAttack(int state, int flag, bool second);
  void ShootArrow(int32_t job);
  bool IsLocalPlayer() const;

  void SetLayerPair(int layer, const std::string& act, const std::string& spr);
  // The layer dressed in the accessory's act and spr for this job, sex and head.
  void SetAccessoryLayer(int layer, int32_t accessory);
  void ClearLayer(int layer);
  // The job forced into a body by the option bits (0: none) from that option word.
  int32_t CostumeBodyJob(uint32_t option) const;
  // The job the body is drawn as: the costume body of the option word, the switched sprite's body,
  // else the base job (its alternate for a baby).
  int32_t ShownBodyJob(uint32_t option, int32_t baseJob) const;
  // The job, sex, head, weapons and accessories of an appearance record (its first eight values),
  // kept without drawing anything.
  void KeepLookRecord(const int32_t (&record)[11]);
  void LoadBodyLayer(int32_t job);
  bool IsOptionDrawnForm(uint32_t option) const;

  std::array<CSprRes*, kPcLayerCount> m_layerSpr{};
  std::array<CActRes*, kPcLayerCount> m_layerAct{};
  uint32_t m_layerSerial = 0;
  std::unique_ptr<PcDrawPlan> m_drawPlan;
};

// The footprint setting the trails read (on: 1; 0 or less leaves no prints).
struct PcTrailStateData {
  int32_t footprints = 1;
  void Reset() { *this = PcTrailStateData(); }
};
extern PcTrailStateData PcTrailState;

// The camera distance the depth rules read (the game view's; 300 without one).
float PcCameraDistance();
// Whether the camera is near enough (under 320) for the larger depth offsets.
bool PcCameraIsNear();
// The flat-camera test of the garment behind pass: the camera's latitude (-45 without a view).
float PcCameraLatitude();
// Action rows that show the weapon, its light and the shield.
constexpr bool IsWeaponAction(int action) { return (action >= 32 && action <= 39) || (action >= 80 && action <= 95); }
