#pragma once
// The layered drawing of a player character: a short-lived drawer visits nine draw slots in an
// order fixed by the facing and the character's layer-order file, decides which layer each slot
// shows, lines it up with the body and the head through the action files' attach points and queues
// its quads. Headgears are held back and drawn last, stacked in the order the data scripts give.
#include <array>
#include <cstdint>

#include "3dlib/math3d.h"
#include "actors/renderobject.h"
#include "resources/actdrawindex.h"
#include "resources/spriterespair.h"

class CActFrame;
class CActRes;
class CImfRes;
class CPc;
struct CSpriteLayer;

class FuncRenderBodyLayer {
 public:
  // A headgear quad waiting for the final pass. Only entries below the count are read, each
  // written whole first: the record is left unset until then, so that a drawer costs no clearing.
  struct Deferred {
    int32_t priority;
    LayerQuad quad;
    CActDrawRecord record;
    const uint32_t* palette;
    uint32_t flags;
  };
  // Layers 2, 3, 4 and 8 are the only ones held back.
  static constexpr int kMaxDeferred = 4;

  explicit FuncRenderBodyLayer(CPc* pc) : m_pc(pc) {}
  virtual ~FuncRenderBodyLayer() = default;
  FuncRenderBodyLayer(const FuncRenderBodyLayer&) = delete;
  FuncRenderBodyLayer& operator=(const FuncRenderBodyLayer&) = delete;

  void Draw(const CMatrix& view, int drawKind, int drawVariant);

  // The layer a draw slot shows for the facing (action - baseAction): 0..8, kPcLayerNone, or -1
  // when the layer order has no layer of the priority the slot asks for.
  static int GetLayerIndexByDirection(const CImfRes* imf, int slot, int baseAction, int action, int frame);
  // The layer's sprite and action (the orc face in place of the head with option bit 11).
  bool GetLayerPair(int layer, CSpriteResPair& out) const;
  // Only the weapon light's frame events make a sound, and only names of wave files play.
  static bool GetFrameSoundEvent(int layer, const CActRes& act, int eventId, const char*& name);

  // What the last Draw did: the layer ids visited after the remap (skipped slots not counted), the
  // head's offset from the body and whether anything was drawn.
  int VisitedCount() const { return m_visitedCount; }
  int Visited(int i) const { return m_visited[static_cast<size_t>(i)]; }
  int32_t HeadOffsetX() const { return m_headOffsetX; }
  int32_t HeadOffsetY() const { return m_headOffsetY; }
  bool DrewAny() const { return m_drewAny; }

 private:
  struct LayerFrame {
    const CActFrame* frame = nullptr;
    int action = 0;  // of the frame drawn
    int motion = 0;
    int remapAction = 0;
    bool remapped = false;
    bool animated = false;  // a headgear with a whole multiple of the head's frames
  };
  void DrawSlot(int id);
  void DrawLayer(int id, const LayerFrame& lf, const CSpriteResPair& pair);
  void DrawClip(int id, const LayerFrame& first, const CSpriteResPair& pair, int clipIndex);
  // The anchor offset of a clip, in the clip's own units; may switch to an animated headgear frame.
  void GetLayerAnchorOffset(int id, const CSpriteResPair& pair, LayerFrame& lf, int clipIndex, int32_t& dx,
                            int32_t& dy);
  void AddDoramOffset(int id, int32_t& dx, int32_t& dy) const;
  const uint32_t* PaletteOf(int id, const CSpriteResPair& pair) const;
  uint32_t FlagsOf(int id, const LayerQuad& quad) const;
  void Defer(int32_t priority, const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
             uint32_t flags);
  void FlushDeferredLayers();
  void Grow(const LayerQuad& quad);

  CPc* m_pc;
  // What every layer of one draw reads of the character and the scene, asked once.
  int32_t m_spriteJob = 0;
  bool m_nearCamera = false;
  bool m_doram = false;
  bool m_ridingPose = false;
  const CActRes* m_bodyAct = nullptr;
  const CActRes* m_headAct = nullptr;
  int m_headMotions = 0;                   // of the current action
  const CActFrame* m_bodyFrame = nullptr;  // of the current action and motion
  const CActFrame* m_headFrame = nullptr;
  const void* m_scripts = nullptr;
  int m_drawKind = 0;
  int m_drawVariant = 0;
  float m_screenX = 0, m_screenY = 0, m_rhw = 0;
  float m_scale = 0;
  const CImfRes* m_imf = nullptr;
  int m_layerCount = 0;
  int32_t m_headOffsetX = 0, m_headOffsetY = 0;
  bool m_headDrawn = false;
  bool m_headHidden = false;
  bool m_headSeen = false;
  bool m_swapped = false;
  ObjectBounds m_bounds;
  bool m_drewAny = false;
  std::array<Deferred, kMaxDeferred> m_deferred;
  int m_deferredCount = 0;
  std::array<int8_t, 9> m_visited{};
  int m_visitedCount = 0;
};
