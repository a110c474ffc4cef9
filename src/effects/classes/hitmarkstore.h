#pragma once
// The digits of the hits' damage numbers and the jumping hit signs, kept as records in one compact
// store instead of one scene object each: a fight leaves thousands of them at a time, and each is
// stepped and drawn every tick. The store steps them after the world's objects (so that each sees
// its owner's place of the same tick), and draws them after the world's objects, the signs first,
// each in the order they were made.
//
// A digit behaves as the message effect it stands for (msgeffect_digits.cpp): both step by one
// rule (hitmarksteps.cpp), and both draw the same quads. The store passes over the numbers and
// digits that lie wholly off the screen, projects the place of a number's digits once (they share
// it), and writes their layers' quads itself (hitmarkquads.cpp; a number's digits at once, the
// terms their layers share worked out once: hitmarkrows.cpp) while the glyphs' layer records
// hold; any other digit it draws by loading it into one painter message effect. Its owner (the
// actor whose number it is) is not told of its end (it never lists the digit), and tells the store
// when it goes (ForgetOwner), hides its marks (ShowOwnerMarks) or replaces its running total
// (EndOwnerTotal).
//
// A sign (hitsign.h, hitsigns.cpp) steps and draws as the message effect of its kind, and is one of
// its owner's status objects through its handle. Its quads are filed by the store while its
// frame's layer records hold and none is turned (its layers four at a time, from templates made
// when the frame is measured: hitsignlayers.h, hitsignfiling.h), else through its look's painter.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "3dlib/math3d.h"
#include "effects/classes/hitmarkrows.h"
#include "effects/classes/hitsign.h"
#include "effects/classes/hitsignlayers.h"

class CActRes;
class CFrameRenderer;
class CGameObject;
struct CActDrawRecord;
class CMatrix;
class CMsgEffect;
class CRenderObject;
class CSprRes;

// What changes of one digit in its life, and what it was made with, that its drawing or the walk
// of its step reads: one cache line. What the drawing reads of every digit (its test, and the run
// of a number passed over) comes first, then what the drawing of a digit and the dispatch of its
// step read. The step's own terms are its number's course (HitMarkCourse), kept apart.
struct alignas(64) HitMark {
  CVec3 pos;
  float scale = 1.0f;
  int32_t glyph = 0;    // the frame it shows
  int32_t offsetX = 0;  // sprite pixels sideways
  uint8_t visible = 1;
  uint8_t ended = 0;
  uint8_t follows = 0;  // a further digit of the number of the mark made just before it
  // Its time is over: a hole the store passes over (ended, hidden and without owner) until it
  // closes its holes at once, as most digits of a crowd go on when one goes.
  uint8_t gone = 0;
  uint32_t course = 0;  // its number's course: its place among the store's courses
  uint64_t serial = 0;  // its place in the store: made later, larger
  uint32_t color = 0xFFFFFFFF;
  int32_t extraPolyFlags = 0;
  int32_t depthBias = 0;
  int32_t markType = 0;
  const CRenderObject* owner = nullptr;  // followed until it goes
};
static_assert(sizeof(HitMark) == 64, "a digit's record is one cache line");

// What a digit's step works its place and size out from, and its time and the kind it was made
// as: the digits of a number share one, kept apart from their records (the step reads it once for
// them, and the courses of the numbers one after another).
struct HitMarkCourse {
  uint32_t startTime = 0;
  float driftX = 0, driftZ = 0;
  float bounce = 0;
  float anchorX = 0, anchorZ = 0;
  float baseHeight = 0;
  float startZoom = 1.0f;
  int32_t kind = 0;  // the kind it was made as (message 22)
  // The number's digits and the glyphs they show (a bit each; no count past 0xFFFF): every digit
  // of a number keeps its place, size, colour, owner and state with the others, so that a walk
  // over the digits can take a number at once.
  uint16_t digits = 0;
  uint16_t glyphs = 0;
  uint32_t slot = 0;  // the store's note of where its first digit lies (the digits move as holes close)
};

// One logic step of a digit at that time (hitmarksteps.cpp): false when its time is over.
bool StepHitMarkAt(HitMark& mark, HitMarkCourse& course, uint32_t now);
// A digit's record into the message effect that stands for it, and back.
void LoadHitMark(CMsgEffect& effect, const HitMark& mark, const HitMarkCourse& course);
void SaveHitMark(const CMsgEffect& effect, HitMark& mark, HitMarkCourse& course);

class CHitMarkStore {
 public:
  CHitMarkStore();
  ~CHitMarkStore();
  CHitMarkStore(const CHitMarkStore&) = delete;
  CHitMarkStore& operator=(const CHitMarkStore&) = delete;

  // The digits of one number over owner, glyph by glyph from the last (offset 4(n-1) - 8k for the
  // k-th of n) with that colour and kind, at the owner's place; false for a kind that is no number
  // (nothing made).
  bool AddNumber(const CRenderObject& owner, const int32_t* glyphs, int32_t count, uint32_t color, int32_t kind);
  // The owner's last running total (kind 22) is no longer drawn and goes at the next step.
  void EndOwnerTotal(const CRenderObject& owner);
  void ShowOwnerMarks(const CRenderObject& owner, bool shown);
  // The owner goes: its marks stay where they are and go on alone.
  void ForgetOwner(const CRenderObject& owner);

  // A jumping sign (hitsign.h) at that place, with its look (the sprite and action files, by the
  // game's file names or as given) playing that action from its second frame: its handle, which
  // the store owns. The owner attaches it as a status object (message 50).
  CGameObject* AddSign(const CVec3& at, const char* sprName, const char* actName, int32_t action);
  CGameObject* AddSign(const CVec3& at, CSprRes* spr, CActRes* act, int32_t action);
  // A status object's message to a sign's handle (follow, owner gone, deleted, end).
  void SignMessage(CHitSignHandle& handle, CGameObject* sender, int message);

  // One logic step of every sign, then of every digit; those whose time is over (or that were
  // ended) go, a sign telling its owner. The digits of a number change together (one place, time,
  // size, colour and owner): each further one takes the step of the one before it.
  void Step();
  // The signs, then the digits, each in the order they were made: the signs were scene objects
  // drawn before the digits.
  void Render(const CMatrix& view);
  // Every sign and digit goes (the world deletes its objects), a sign telling its owner; the
  // painters let go of their resources.
  void Clear();

  // The digits' sprite and action in place of the number files (tools, tests and benchmarks).
  void UseDigitResources(CSprRes* spr, CActRes* act);

  // The digits in the order they were made, with the holes of those gone (their gone set).
  const std::vector<HitMark>& Marks() {
    FreshenAll();
    return m_marks;
  }
  // A digit's course (one of Marks()): its number's.
  const HitMarkCourse& CourseOf(const HitMark& mark) const { return m_markCourses[mark.course]; }
  // The digits that are not gone.
  size_t MarkCount() const { return m_marks.size() - m_goneMarks; }
  // The signs in the order they were made, with the holes of those gone (their gone set).
  const std::vector<HitSign>& Signs() const { return m_signs; }
  // The signs that are not gone.
  size_t SignCount() const { return m_signs.size() - m_goneSigns; }
  // The sign a handle stands for while it has one (tools and tests).
  const HitSign* SignOf(const CGameObject* handle) const;
  // The digits of the last Render whose quads the store wrote itself (tools, tests, benchmarks).
  size_t DirectDigits() const { return m_directDigits; }
  // The signs of the last Render whose quads the store wrote itself (tools, tests, benchmarks).
  size_t DirectSigns() const { return m_directSigns; }
  // The owner's digits in the order they were made.
  std::vector<const HitMark*> MarksOf(const CRenderObject& owner);

 private:
  // One number's digits: the serial of its first, their count.
  struct NumberRange {
    uint64_t first = 0;
    uint32_t count = 0;
    uint32_t slot = 0;  // where m_numberAt keeps its first digit's place while it goes on
  };
  // The box of a glyph's layers about the anchor at unit size, while the records it is read from
  // hold for the digits' sprite; and whether the store files its quads itself (every layer upright
  // and held), with where its drawn layers are in m_glyphLayers.
  struct GlyphBox {
    bool held = false;
    bool direct = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    uint32_t firstLayer = 0, layerCount = 0;
  };
  // A drawn layer of a glyph: its record, its colour and its place among the frame's layers (which
  // steps its depth).
  struct GlyphLayer {
    const CActDrawRecord* record = nullptr;
    uint32_t argb = 0xFFFFFFFF;
    int32_t index = 0;
  };
  // What the digits' quads of one frame share.
  struct DigitDraw {
    CFrameRenderer* renderer = nullptr;
    float width = 0, height = 0;
    float spriteScale = 0;  // the sprite scale at rhw 1
    float depthSlope = 0;
    bool colorKeyed = false;
  };
  static constexpr int32_t kGlyphCount = 12;
  CMsgEffect& Painter();
  void MeasureGlyphs(const CMsgEffect& painter, bool direct);
  void MeasureEachGlyph(const CMsgEffect& painter, bool direct);
  // The glyphs measured again when a painter's draw started a new placement epoch or generation:
  // true when they were.
  bool RemeasureIfMoved(const CMsgEffect& painter, bool direct);
  // True when the painter draws a digit as the store files it: no render effect, palette, override
  // colour, ground light, offset or champion size of its own, and the scene not mirrored.
  static bool PlainPainter(const CMsgEffect& painter);
  static DigitDraw BeginDigitDraw(const CMsgEffect& painter, CFrameRenderer& renderer);
  // The digit's quads at the projected anchor (x already moved by its offset), layer by layer as
  // the painter's drawing would file them; false (nothing filed) for an anchor that drawing would
  // work out otherwise (behind the eye, or at no finite size).
  static bool FileDigit(const DigitDraw& draw, const HitMark& mark, const GlyphLayer* layers, uint32_t count, float x,
                        float y, float rhw);
  // What the quads of a digit or sign take of it: its size, depth bias, colour (by the ground
  // light already) and render-list flags.
  struct LayerMark {
    float scale;
    int32_t depthBias;
    uint32_t color;
    uint32_t extraFlags;
  };
  static bool FileLayers(const DigitDraw& draw, const LayerMark& mark, const GlyphLayer* layers, uint32_t count,
                         float x, float y, float rhw);
  // PlainPainter but for the ground light, which the store then takes itself.
  static bool PlainLitPainter(const CMsgEffect& painter);
  // True only when none of the digit's layers could reach the screen (or it is behind the eye), at
  // the anchor its drawing places it (x moved by its offset) with the sprite scale s there.
  bool SurelyOffScreen(const HitMark& mark, float x, float y, float rhw, float s, float width, float height) const;
  // The same test of a digit ahead of the eye whose glyph's box is held, by that box, with the
  // digit's size there (the sprite scale times its own) worked out already.
  [[gnu::always_inline]] static bool BoxSurelyOffScreen(const GlyphBox& box, float x, float y, float k, float width,
                                                        float height) {
    const float left = x + box.left * k, right = x + box.right * k;
    const float top = y + box.top * k, bottom = y + box.bottom * k;
    // Each layer is tested on its own in the drawing, with its own rounding: a margin far wider
    // than any rounding keeps every digit that might show a layer.
    const float margin = 2.0f + 1e-3f * (std::fabs(x) + std::fabs(y) + (right - left) + (bottom - top));
    if (std::isnan(left + right + top + bottom)) return false;
    return right + margin < 0 || left - margin > width || bottom + margin < 0 || top - margin > height;
  }
  // The same for a whole number at its first digit's projected place (not moved by its offset): its
  // digits lie within its first one's offset either side, each within the box about the held
  // glyphs' boxes (a digit of a glyph not held ends the run that is passed over).
  bool NumberSurelyOffScreen(const HitMark& first, float x, float y, float rhw, float s, float width,
                             float height) const;
  // The end of the first digits of the number [first, end) that FileNumber files together: drawn
  // directly, sharing all that their quads take of them. For a number not filed whole
  // (WholeNumberTogether), its digits brought up to date.
  size_t NumberTogetherEnd(size_t first, size_t end) const;
  // True when the whole number [first, end) is filed together: every digit of it (made together),
  // each of a glyph filed together.
  bool WholeNumberTogether(size_t first, size_t end) const;
  // True when the glyph's layers are filed by FileNumber: drawn directly, with a layer.
  bool GlyphFiledTogether(int32_t glyph) const {
    if (glyph < 0 || glyph >= kGlyphCount) return false;
    const GlyphBox& box = m_glyphBoxes[static_cast<size_t>(glyph)];
    return box.direct && box.layerCount > 0;
  }
  // The rows and quad templates of the measured glyphs' drawn layers (hitmarkrows.cpp).
  void MeasureRows(const DigitDraw& draw);
  // The digits [first, end) of a number whose first digit is placed at x, y, rhw: their quads
  // filed as FileDigit files each (those SurelyOffScreen passes over passed over), with each row's
  // terms worked out once, and in filed the digits filed; false (nothing filed) where FileDigit
  // would file nothing. Of a number placed inside (kNumberInside) no digit is tested, and its
  // layers only by their rows' height.
  struct NumberPlace;
  bool FileNumber(const DigitDraw& draw, size_t first, size_t end, const NumberPlace& place, bool inside,
                  size_t& filed);
  template <bool kInside>
  size_t FileNumberDigits(const DigitDraw& draw, size_t first, size_t end, float x, float y, float s);
  // A visible digit drawn on its own at the place given, as any digit was: passed over, filed by
  // FileDigit or drawn by the painter. True when that draw moved the glyphs' images (they were
  // measured again).
  bool RenderDigit(size_t index, const CMatrix& view, const DigitDraw& draw, bool direct, bool bodyOnly, float x,
                   float y, float rhw);

  // Where a number's first digit lies on the screen this frame, and what its drawing does there:
  // worked out a run at a time ahead of the drawing (hitmarkplaces.cpp), so that the places'
  // projections and tests, which do not depend on one another, overlap.
  static constexpr uint8_t kPlaceDrawn = 0;
  static constexpr uint8_t kPlaceOff = 1;  // wholly off the screen
  static constexpr size_t kPlaceRun = 64;
  // A number's place, with the digits it covers: [first, end), passed over where it lies wholly
  // off the screen. A visible further digit that is no part of its number's run stands alone
  // (kNumberAlone, its place not worked out).
  struct NumberPlace {
    float x = 0, y = 0, rhw = 0;
    // What its quads' depths are worked out from, with the place (four at a time): 1 / rhw, and
    // the depth its size adds.
    float w = 0, zoomDepth = 0;
    uint32_t first = 0, end = 0;
    uint8_t state = 0;  // kPlaceOff, kPlaceDrawn, kNumberInside or kNumberAlone
  };
  // Within the screen's width, and no digit's test would pass it over for its height.
  static constexpr uint8_t kNumberInside = 4;
  static constexpr uint8_t kNumberAlone = 5;
  // The places of the visible numbers and lone digits from the mark at from on, at most
  // kPlaceRun: their count, and in next the mark after the last one covered.
  size_t PlaceNumbers(size_t from, const CMatrix& view, const CFrameRenderer& renderer, const DigitDraw& draw,
                      NumberPlace* out, size_t& next);
  // What the placing of a number reads of its first digit.
  struct NumberLead {
    CVec3 pos;
    float scale;
    int32_t offsetX;
    int32_t held;  // its glyph's box is held
  };
  // The numbers and lone digits PlaceNumbers places, from the digits themselves: their count, the
  // numbers' leads in leads (their places' indices in heads, numbers of them) and in next the mark
  // after the last one covered.
  size_t GatherNumbers(size_t from, NumberPlace* out, NumberLead* leads, uint32_t* heads, size_t& numbers,
                       size_t& next) const;

  // The visible numbers as the last step left them, a value to a row (read four at a time): their
  // first digits' places, sizes and offsets, where their digits lie and the glyphs they show. The
  // numbers' places are worked out from these, read one after another, while no digit has changed
  // since the step (a number's first digits lie a few cache lines apart).
  struct NumberSpots {
    std::vector<float> x, y, z, scale, offset;
    std::vector<uint32_t> first, end;
    std::vector<uint16_t> glyphs;
    size_t count = 0;
    // Room for n spots, and for the four values read from the last.
    void Reserve(size_t n);
  };
  NumberSpots m_spots;
  bool m_spotsHold = false;  // no digit changed since the step that noted them
  // Where the placing goes on from the mark at from among the spots: false unless they hold and
  // from lies at a number's first digit or between numbers.
  bool SpotFrom(size_t from, size_t& spot) const;
  // The places of the numbers from that spot on that are not wholly off the screen, up to the
  // first number with a glyph not held or a size that is not a number: their count (at most
  // kPlaceRun), and in next the mark after the last number covered.
  size_t PlaceSpots(size_t spot, const CMatrix& view, const CFrameRenderer& renderer, const DigitDraw& draw,
                    NumberPlace* out, size_t& next) const;
  // The visible signs from the sign at from on, filed by the store, four placed at a time (their
  // places' projections and tests overlap), up to the first one drawn through its painter (whose
  // drawing may place an image and so change what the frames measured hold): that sign (the
  // signs' count when none is), and in next the sign after it. The signs passed over (wholly off
  // the screen or behind the eye) are counted among those the store drew itself, and the layers'
  // records of those off the screen are used as their drawing's lookups use them.
  size_t FileSignRun(size_t from, const CMatrix& view, CFrameRenderer& renderer, size_t& next);
  void Load(const HitMark& mark);
  void Save(HitMark& mark) const;

  // The signs' looks: a painter message effect holding each pair of files (taken by name or as
  // given), through which its signs are drawn.
  struct SignLook {
    std::string sprName, actName;
    CSprRes* givenSpr = nullptr;
    CActRes* givenAct = nullptr;
    std::unique_ptr<CMsgEffect> painter;
  };
  uint16_t SignLookOf(const char* sprName, const char* actName, CSprRes* spr, CActRes* act);
  CGameObject* PlaceSign(const CVec3& at, uint16_t look, int32_t action);
  void StepSigns(uint32_t now);
  void CloseSignHoles();
  void RenderSigns(const CMatrix& view);
  // The end reported to the handle's owner, once.
  static void ReportSignEnd(CHitSignHandle& handle, HitSign* sign);
  // The render object a sign follows for the sender of message 50 (null for any other object):
  // the type of the last sender is kept with whether it is one, as a crowd's signs follow
  // objects of a few types.
  const CRenderObject* FollowedObject(CGameObject* sender);
  const std::type_info* m_followType = nullptr;
  bool m_followRendered = false;
  void ClearSigns();

  // A frame a sign shows (its look, action and motion): a sign keeps its key's place among the
  // store's, which stays for the store's life (its looks'), as frames are measured for each frame's
  // drawing by that place.
  struct SignFrameKey {
    uint16_t look = 0;
    int32_t action = 0, motion = 0;
  };
  uint32_t SignFrameKeyOf(uint16_t look, int32_t action, int32_t motion);
  // A frame a sign shows, measured for the frame's drawing as the digits' glyphs are: whether the
  // store files its layers itself, and where they are in m_signLayers; measured while its epoch is
  // the store's (until a sign drawn through its painter), its layers' records used by a sign passed
  // over while its stamp's is.
  struct SignFrame {
    uint32_t epoch = 0, stamped = 0;
    uint32_t directEpoch = 0;  // its epoch when the store files its layers itself
    bool direct = false;
    uint32_t firstLayer = 0, layerCount = 0;
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;  // its layers' box at unit size
    uint32_t firstGroup = 0, groupCount = 0;  // its drawn layers in m_signGroups, while it is direct
  };
  const SignFrame& MeasuredSignFrame(uint32_t key) {
    if (key < m_signFrames.size() && m_signFrames[key].epoch == m_signFrameEpoch) return m_signFrames[key];
    return MeasureSignFrame(key);
  }
  const SignFrame& MeasureSignFrame(uint32_t key);
  // The frames measured so far are measured again when next asked for.
  void NewSignFrameEpoch();
  // The frame's layers' records used as a drawing's lookups use them, once an epoch (every use in
  // an epoch stamps the same time: only a painter's drawing places an image).
  void UseSignFrame(uint32_t key, const CFrameRenderer& renderer) {
    if (m_signFrames[key].stamped != m_signFrameEpoch) StampSignFrame(key, renderer);
  }
  void StampSignFrame(uint32_t key, const CFrameRenderer& renderer);
  // True only when none of a sign's layers (a frame the store files itself) could reach the screen
  // at the anchor its drawing places it, with the sprite scale s there.
  static bool SignSurelyOffScreen(const SignFrame& frame, float scale, float x, float y, float s, float width,
                                  float height);
  // What the signs of a look share in a frame's drawing: its painter and what its quads share.
  struct SignLookDraw {
    bool plain = false;
    bool lit = false;  // its painter takes the ground's light, and the ground is lit
    DigitDraw draw;
    HitSignScreen screen;
  };

  std::vector<HitSign> m_signs;
  size_t m_goneSigns = 0;  // the holes in m_signs
  // The signs before it are all holes (signs mostly go in the order they were made): passed over
  // without a look.
  size_t m_firstSign = 0;
  std::vector<SignFrameKey> m_signFrameKeys;
  std::vector<SignFrame> m_signFrames;  // by their keys' places
  uint32_t m_signFrameEpoch = 1;
  std::vector<GlyphLayer> m_signLayers;
  std::vector<HitSignLayerGroup> m_signGroups;  // the measured frames' layers with a texture, in lanes
  std::vector<SignLookDraw> m_signLookDraws;
  size_t m_directSigns = 0;
  std::deque<CHitSignHandle> m_signHandles;
  std::vector<uint32_t> m_freeSignHandles;
  std::vector<uint32_t> m_endedSignHandles;
  std::vector<SignLook> m_signLooks;

  std::vector<HitMark> m_marks;
  // The numbers' courses in the order the numbers were made, with the holes of those gone until
  // their digits' holes close.
  std::vector<HitMarkCourse> m_markCourses;
  // One logic step of every digit; closing the holes as it goes (those gone leave the store).
  template <bool kClose>
  void StepMarks(uint32_t now);
  // The step writes a number's first digit only: what it changes of the further digits (their place,
  // size, colour and list flags, the first digit's) is written when they are read, a number drawn at
  // a time or all of them at once, so that the step reads one digit of each number.
  bool m_furtherStale = false;
  void FreshenAll();
  void FreshenNumber(size_t first, size_t end);
  size_t m_goneMarks = 0;  // the holes in m_marks
  size_t m_firstMark = 0;  // the digits before it are all holes: the step passes over them
  // What the store knows of an owner's digits: its numbers (first serial and digit count, those
  // gone dropped as it makes more) and its last running total. An owner that goes finds its digits
  // by these, without a walk over every digit of the crowd.
  struct OwnerMarks {
    NumberRange total;
    std::vector<NumberRange> numbers;
  };
  void NoteOwnerNumber(OwnerMarks& marks, NumberRange number) const;
  // The first digit made at or after serial (the digits lie in the order they were made).
  std::vector<HitMark>::iterator MarkFromSerial(uint64_t serial);
  // The first digit of the range where its slot notes it, else found by its serial.
  std::vector<HitMark>::iterator FirstMarkOf(const NumberRange& range);
  // Where the first digit of each number going on lies, by the slot its course and ranges keep: a
  // slot is freed when its number goes, and taken again by a later one (a range whose serial is
  // not found at its slot's place looks for it).
  std::vector<uint32_t> m_numberAt;
  std::vector<uint32_t> m_freeNumberSlots;
  std::unordered_map<const CRenderObject*, OwnerMarks> m_owners;
  std::unique_ptr<CMsgEffect> m_painter;
  GlyphBox m_glyphBoxes[kGlyphCount];
  GlyphBox m_anyGlyphBox;  // the box about every held glyph's box (held when one is)
  bool GlyphHeld(int32_t glyph) const {
    return glyph >= 0 && glyph < kGlyphCount && m_glyphBoxes[static_cast<size_t>(glyph)].held;
  }
  std::vector<GlyphLayer> m_glyphLayers;
  HitMarkRows m_rows;             // what m_glyphLayers come to in the frame's quads
  uint8_t m_glyphGeneration = 0;  // the records' generation when measured
  uint64_t m_glyphActions = 0;    // the action file's build then
  size_t m_directDigits = 0;
  CSprRes* m_givenSpr = nullptr;
  CActRes* m_givenAct = nullptr;
  bool m_resourcesGiven = false;
  uint64_t m_nextSerial = 1;
};

extern CHitMarkStore HitMarks;
