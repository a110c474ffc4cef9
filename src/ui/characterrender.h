#pragma once
// A character's appearance (job, sex, head, palettes, three headgears, garment, action and frame)
// turned into textured screen quads, one per visible sprite layer, in draw order. DrawLayers builds
// its own camera round the character for a window; DrawLayers2 uses the game view's camera and
// pairs each quad with the render flags its caller files it under.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <utility>

#include "core/math3d.h"

struct RenderPoly;
struct SprImg;
struct CSpriteLayer;
class CActRes;
class CSprRes;

// The sprite depth factors that keep layers apart: a quad's reciprocal depth is
// 1 / ((edge y - sy) x F + view z) + (layer + 3) x D + scale / G x E.
struct SpriteDepthFactors {
  float heightFactor = 0.16f;        // F
  float layerStep = 9e-6f;           // D
  float scaleDivisor = 1.34f;        // G
  float scaleDepthFactor = 3.6e-5f;  // E
  float shadowHeightFactor = 0.16f;  // F' of the ground shadow
};

// What the game view tells the drawing: nothing outside the game mode.
struct CharacterRenderView {
  bool present = false;
  float pitch = 0.0f;             // degrees
  float cameraDistance = 400.0f;  // near below 320
  CMatrix view;                   // the world variant's view matrix
  // The ground height at (x, z), for the shadow; unset: no shadow.
  std::function<bool(float x, float z, float& height)> groundHeight;
};

// One layer's quad before its polygon is built.
struct ClipQuad {
  float top = 0, left = 0, bottom = 0, right = 0;
  float bottomRhw = 0, topRhw = 0;
  uint32_t color = 0;
  int32_t angle = 0;
};

class CCharacterRender {
 public:
  // Layer slots.
  static constexpr int kSlotBody = 0;
  static constexpr int kSlotHead = 1;
  static constexpr int kSlotLowerHeadgear = 2;
  static constexpr int kSlotMiddleHeadgear = 3;
  static constexpr int kSlotUpperHeadgear = 4;
  static constexpr int kSlotHelmGarment = 8;
  static constexpr int kSlotCount = 9;
  // Render flags of the world variant's pairs.
  static constexpr uint32_t kFlagsLayer = 0x101;
  static constexpr uint32_t kFlagsOverlay = 1;
  static constexpr uint32_t kFlagsUpperSpecial = 0;
  // Headgear ids with their own rules.
  static constexpr int32_t kHeadHidingLower1 = 331;
  static constexpr int32_t kHeadHidingLower2 = 1931;
  static constexpr int32_t kMiddleUnderHead = 1095;
  static constexpr int32_t kUpperPlainFlags = 185;
  static constexpr float kNearCamera = 320.0f;
  static constexpr float kGarmentNudge = 6.5e-6f;
  static constexpr float kHeadgearStep = 1e-6f;

  CCharacterRender(int viewportWidth, int viewportHeight);
  virtual ~CCharacterRender() = default;

  // Stores the garment and asks the script whether it is worn as a headgear.
  void UpdateHelmRobeFlag(int32_t garment);
  std::list<RenderPoly*> DrawLayers();
  // The same quads moved by (x, y): DrawLayers' come in the viewport's own frame, a window's
  // stand at its place on the screen.
  std::list<RenderPoly*> DrawLayersAt(float x, float y);
  std::list<std::pair<uint32_t, RenderPoly*>> DrawLayers2(bool collectBounds, uint8_t& boundsValid);

  // The slot drawn at a walk position (8 first, furthest back) for a direction, from the layer
  // order's priorities of the head and the body.
  static int SlotAtPosition(int position, int direction, int headPriority, int bodyPriority);
  // The reciprocal-depth nudges (bottom, top) of a slot.
  static std::pair<float, float> DepthNudge(int slot, int32_t middleHeadgear, bool viewPresent, float cameraDistance);
  static uint32_t RenderFlagsOf(int slot, int32_t upperHeadgear);
  // Whether a headgear slot ignores the riding state for this action (without the script's say).
  static bool UpperIgnoresRidingState(int action, int32_t upperHeadgear);
  // The quad of a clip, or false when it lies wholly off the screen (nothing written then).
  bool ComputeClipQuad(int layer, float scale, const CSpriteLayer& clip, float sx, float sy, const CVec3& viewPoint,
                       const SprImg& image, int offsetX, int offsetY, ClipQuad& out) const;

  // Appearance.
  CVec3 m_position;
  int32_t m_job = 0;
  int32_t m_headJob = 0;
  int32_t m_sex = 0;
  int32_t m_head = 0;
  int32_t m_bodyPalette = 0;
  int32_t m_headPalette = 0;
  int32_t m_lowerHeadgear = 0;
  int32_t m_middleHeadgear = 0;
  int32_t m_upperHeadgear = 0;
  int32_t m_action = 0;
  int32_t m_frame = 0;
  uint8_t m_alternate = 0;
  int32_t m_costume = 0;
  float m_screenOffsetX = 0.0f;
  float m_screenOffsetY = 80.0f;
  int32_t m_bodyFlags = -1;  // the body memory: render flags and clip position of the last body drawn
  int32_t m_bodyX = -1;
  int32_t m_bodyY = -1;
  int32_t m_viewportWidth;
  int32_t m_viewportHeight;
  float m_cameraDistance = 400.0f;
  float m_cameraPitch = -45.0f;
  float m_cameraYaw = 0.0f;
  CVec3 m_up{0, 1, 0};
  float m_bounds[5] = {};  // left, top, right, bottom, reciprocal depth (world variant)
  float m_screenX = 0.0f;
  float m_screenY = 0.0f;
  uint8_t m_shadow = 1;
  int32_t m_garment = 0;
  uint8_t m_helmGarment = 0;

  SpriteDepthFactors m_depth;
  // What the drawing knows of the game view; taken from the game mode at every draw while
  // m_followGameView is 1 (a caller that sets it itself clears the flag).
  CharacterRenderView m_viewState;
  uint8_t m_followGameView = 1;

  // The game mode's view, pitch and camera distance and its world's ground height; nothing outside
  // the game mode or before its map gives them.
  static CharacterRenderView GameView();

 private:
  struct Output;
  struct Slot {
    const CActRes* act = nullptr;
    const CSprRes* spr = nullptr;
  };
  // One walk's camera: the character's anchor on the screen, its point in view space and the
  // sprite scale there.
  struct WalkCamera {
    CMatrix view;
    float sx = 0, sy = 0, rhw = 0;
    CVec3 viewPoint;
    float scale = 0;
  };
  // The files of one walk, the order the layer file gives them and what the walk has met so far.
  struct WalkLayers {
    Slot slots[kSlotCount];
    int direction = 0;
    int headPriority = -1;
    int bodyPriority = -1;
    const CActRes* headAct = nullptr;
    int headMotions = 0;
    int32_t* headOffset = nullptr;  // where the head's anchor offset is kept for the headgear
    bool headSeen = false;          // the head's position has been passed
    bool headReached = false;       // the head has been drawn: headgear may follow
    int bodyCounter = 0;            // bodies met after the head
  };
  // A slot's frame, clip and image at the current action and frame.
  struct WalkImage;
  // A headgear layer kept until every other layer is drawn.
  struct HeadgearEntry {
    ClipQuad quad;
    const SprImg* image;
    const uint32_t* palette;
    uint32_t flags;
  };
  // The shadow, the garment behind, every layer position front to back, the headgear and the
  // garment on top.
  void Walk(bool world, Output& out);
  bool SetUpWalkCamera(bool world, WalkCamera& camera);
  void LoadWalkLayers(bool world, WalkLayers& layers) const;
  // The slot drawn at a position once the head's renumbering is applied.
  static int SlotWalked(int own, WalkLayers& layers);
  void WalkPosition(int position, bool world, const WalkCamera& camera, WalkLayers& layers, int& layer,
                    std::map<int, HeadgearEntry>& headgear, Output& out);
  bool PickWalkImage(int slot, const WalkLayers& layers, WalkImage& image) const;
  // Where a layer stands against the body: the doram offset, the head on the body's anchor and the
  // headgear on the head's.
  void LayerOffset(int slot, const WalkLayers& layers, WalkImage& image, int& x, int& y) const;
  void HeadOffset(const WalkLayers& layers, const WalkImage& image, int& x, int& y) const;
  void HeadgearOffset(int slot, const WalkLayers& layers, WalkImage& image, int& x, int& y) const;
  void NoteWalkBounds(int slot, const ClipQuad& quad, Output& out);
  const uint32_t* LayerPalette(int slot, bool world, const CSprRes& spr) const;
  void DrawHeadgear(std::map<int, HeadgearEntry>& headgear, Output& out) const;
  void LoadSlots(bool world, Slot (&slots)[kSlotCount]) const;
  RenderPoly* MakeLayerPoly(const ClipQuad& quad, const SprImg& image, const uint32_t* palette) const;
  RenderPoly* MakeShadowQuad(const CMatrix& view, float sizeFactor, bool world) const;
  void DrawGarment(bool onTop, bool world, float scale, float sx, float sy, const CVec3& viewPoint, int& layer,
                   Output& out);
  bool IsGarmentOnTop() const;
  bool IgnoresRidingState(int slot) const;
  int32_t HeadgearIdOf(int slot) const;
};
