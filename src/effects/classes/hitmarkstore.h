#pragma once
// The digits of the hits' damage numbers and the jumping hit signs, kept as records in one compact
// store instead of one scene object each: a fight leaves thousands of them at a time, and each is
// stepped and drawn every tick. The store steps them after the world's objects (so that each sees
// its owner's place of the same tick), and draws them after the world's objects, the signs first,
// each in the order they were made.
//
// A digit behaves as the message effect it stands for (msgeffect_digits.cpp): both step by one
// rule (hitmarksteps.cpp), and the store draws a digit by loading its record into one painter
// message effect, whose drawing is the sprite objects' own. The digits of a number share their
// place, so it is projected once for them; a digit whose glyph's box lies wholly off the screen is
// passed over (hitmarkbox.h). Its owner (the actor whose number it is) is not told of its end (it
// never lists the digit), and tells the store when it goes (ForgetOwner), hides its marks
// (ShowOwnerMarks) or replaces its running total (EndOwnerTotal).
//
// A sign (hitsign.h, hitsigns.cpp) steps and draws as the message effect of its kind, through its
// look's painter, and is one of its owner's status objects through its handle.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/math3d.h"
#include "effects/classes/hitmarkbox.h"
#include "effects/classes/hitsign.h"

class CActRes;
class CFrameRenderer;
class CGameObject;
class CMatrix;
class CMsgEffect;
class CRenderObject;
class CSprRes;

// What changes of one digit in its life, and what it was made with, that its drawing or its step
// reads: one cache line. The step's own terms are its number's course (HitMarkCourse), kept apart.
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
// as: the digits of a number share one.
struct HitMarkCourse {
  uint32_t startTime = 0;
  float driftX = 0, driftZ = 0;
  float bounce = 0;
  float anchorX = 0, anchorZ = 0;
  float baseHeight = 0;
  float startZoom = 1.0f;
  int32_t kind = 0;  // the kind it was made as (message 22)
};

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
  // size, colour and owner): each further one takes the step of its number's first.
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
  const std::vector<HitMark>& Marks() const { return m_marks; }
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
  // The digits and the signs of the last Render that were drawn, not passed over (tools, tests,
  // benchmarks).
  size_t DrawnDigits() const { return m_drawnDigits; }
  size_t DrawnSigns() const { return m_drawnSigns; }
  // The owner's digits in the order they were made.
  std::vector<const HitMark*> MarksOf(const CRenderObject& owner) const;

 private:
  static constexpr int32_t kGlyphCount = 12;
  // One number's digits: the serial of its first, their count.
  struct NumberRange {
    uint64_t first = 0;
    uint32_t count = 0;
  };
  // What the store knows of an owner's digits: its numbers (those gone dropped as it makes more)
  // and its last running total. An owner that goes finds its digits by these, without a walk over
  // every digit of the crowd.
  struct OwnerMarks {
    NumberRange total;
    std::vector<NumberRange> numbers;
  };
  CMsgEffect& Painter();
  void NoteOwnerNumber(OwnerMarks& marks, NumberRange number) const;
  // The first digit made at or after serial (the digits lie in the order they were made).
  std::vector<HitMark>::iterator MarkFromSerial(uint64_t serial);
  // The end of the number whose first digit not gone is at first: its further digits follow it
  // with the next serials.
  size_t NumberEnd(size_t first) const;
  void StepMarks(uint32_t now);
  void RenderMarks(const CMatrix& view, CFrameRenderer& renderer);
  void MeasureGlyphs(const CMsgEffect& painter);
  // A visible digit at its number's projected place: passed over when its glyph lies wholly off
  // the screen or behind the eye, else drawn by the painter.
  void RenderDigit(const HitMark& mark, const CMatrix& view, const CFrameRenderer& renderer, float x, float y,
                   float rhw);

  // The signs' looks: a painter message effect holding each pair of files (taken by name or as
  // given), through which its signs are drawn.
  struct SignLook {
    std::string sprName, actName;
    CSprRes* givenSpr = nullptr;
    CActRes* givenAct = nullptr;
    std::unique_ptr<CMsgEffect> painter;
    bool boxesFit = false;  // this frame's drawing: its signs are culled by their frames' boxes
  };
  // A frame a sign shows (its look, action and motion): a sign keeps its key's place among the
  // store's, which stays for the store's life (its looks').
  struct SignFrameKey {
    uint16_t look = 0;
    int32_t action = 0, motion = 0;
  };
  // A frame's box, measured in one drawing of the signs while its records hold.
  struct SignFrame {
    HitFrameBox box;
    uint32_t pass = 0;
  };
  uint16_t SignLookOf(const char* sprName, const char* actName, CSprRes* spr, CActRes* act);
  CGameObject* PlaceSign(const CVec3& at, uint16_t look, int32_t action);
  uint32_t SignFrameKeyOf(uint16_t look, int32_t action, int32_t motion);
  // One logic step of a sign: false when its time is over.
  bool StepSign(HitSign& sign, uint32_t now);
  void StepSigns(uint32_t now);
  void CloseSignHoles();
  void RenderSigns(const CMatrix& view, CFrameRenderer& renderer);
  const HitFrameBox& SignFrameBox(uint32_t key);
  // The end reported to the handle's owner, once.
  static void ReportSignEnd(CHitSignHandle& handle, HitSign* sign);
  void ClearSigns();

  std::vector<HitSign> m_signs;
  size_t m_goneSigns = 0;  // the holes in m_signs
  // The signs before it are all holes (signs mostly go in the order they were made): passed over
  // without a look.
  size_t m_firstSign = 0;
  std::deque<CHitSignHandle> m_signHandles;
  std::vector<uint32_t> m_freeSignHandles;
  std::vector<uint32_t> m_endedSignHandles;
  std::vector<SignLook> m_signLooks;
  std::vector<SignFrameKey> m_signFrameKeys;
  std::vector<SignFrame> m_signFrames;  // by their keys' places
  std::vector<const CActDrawRecord*> m_signRecords;
  uint32_t m_signPass = 0;
  size_t m_drawnSigns = 0;
  // What the drawing of every digit and sign reads of the frame: the screen's size, and the size of
  // a sprite unit at rhw 1 (the actors' sprite scale at the camera's reference distance).
  float m_screenWidth = 0, m_screenHeight = 0;
  float m_spriteScale = 0;

  std::vector<HitMark> m_marks;
  // The numbers' courses in the order the numbers were made, with the holes of those gone until
  // their digits' holes close.
  std::vector<HitMarkCourse> m_markCourses;
  size_t m_goneMarks = 0;  // the holes in m_marks
  size_t m_firstMark = 0;  // the digits before it are all holes: the step passes over them
  std::unordered_map<const CRenderObject*, OwnerMarks> m_owners;
  std::unique_ptr<CMsgEffect> m_painter;
  HitFrameBox m_glyphBoxes[kGlyphCount];
  std::vector<const CActDrawRecord*> m_glyphRecords;
  bool m_cullDigits = false;  // this frame's drawing: the digits are culled by their glyphs' boxes
  size_t m_drawnDigits = 0;
  CSprRes* m_givenSpr = nullptr;
  CActRes* m_givenAct = nullptr;
  bool m_resourcesGiven = false;
  uint64_t m_nextSerial = 1;
};

extern CHitMarkStore HitMarks;
