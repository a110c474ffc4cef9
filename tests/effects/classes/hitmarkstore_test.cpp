// The store's making of a number: each digit record is the one its message effect would hold placed
// digit by digit the general way (a fresh record loaded, placed, saved), in every field.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

// Every field of a digit record and its course, named, for a readable difference.
std::string DescribeMark(const HitMark& m, const HitMarkCourse& c) {
  std::ostringstream out;
  out << "pos " << m.pos.x << "," << m.pos.y << "," << m.pos.z << " scale " << m.scale << " glyph " << m.glyph
      << " offsetX " << m.offsetX << " visible " << int{m.visible} << " ended " << int{m.ended} << " follows "
      << int{m.follows} << " gone " << int{m.gone} << " start " << c.startTime << " serial " << m.serial << " color "
      << m.color << " extraPolyFlags " << m.extraPolyFlags << " depthBias " << m.depthBias << " markType " << m.markType
      << " owner " << m.owner << " drift " << c.driftX << "," << c.driftZ << " bounce " << c.bounce << " anchor "
      << c.anchorX << "," << c.anchorZ << " baseHeight " << c.baseHeight << " startZoom " << c.startZoom << " kind "
      << c.kind;
  return out.str();
}

struct StoredNumberCase {
  const char* name;
  int32_t kind;
  uint32_t color;
  std::vector<int32_t> glyphs;
};

class HitMarkStoreTest : public kestest::ActorTest {
 protected:
  void TearDown() override {
    HitMarks.Clear();
    ActorTest::TearDown();
  }

  // The digits of a number as the general way places them one by one: each a message effect's
  // record loaded, placed by message 64 and saved.
  static std::vector<std::string> GeneralDigits(const CRenderObject& owner, const StoredNumberCase& c,
                                                uint64_t firstSerial) {
    std::vector<std::string> digits;
    CMsgEffect effect;
    const auto count = static_cast<int32_t>(c.glyphs.size());
    for (int32_t k = 0; k < count; ++k) {
      HitMark mark;
      HitMarkCourse course;
      course.kind = c.kind;
      mark.color = c.color;
      LoadHitMark(effect, mark, course);
      // Message 64 places a digit of a number kind (its behaviour then that kind), and nothing else.
      CVec3 at = owner.m_pos;
      effect.HandleMessage(nullptr, CMsgEffect::kMsgDigit, reinterpret_cast<intptr_t>(&at),
                           c.glyphs[static_cast<size_t>(k)], 4 * (count - 1) - 8 * k, 0);
      if (effect.m_markType == 0) return {};
      if (c.kind == 22) effect.m_scale = 0.5f;
      SaveHitMark(effect, mark, course);
      mark.owner = &owner;
      mark.follows = k > 0 ? 1 : 0;
      mark.serial = firstSerial + static_cast<uint64_t>(k);
      digits.push_back(DescribeMark(mark, course));
    }
    return digits;
  }
};

TEST_F(HitMarkStoreTest, ANumbersDigitsAreThoseOfTheGeneralWayInEveryField) {
  const std::vector<StoredNumberCase> cases = {
      {"one digit", 14, 0xFFFF0000, {7}},
      {"small yellow", 16, 0xFFFFFF00, {3, 2, 1}},
      {"per hit", 21, 0xFF1E90FF, {0, 0, 5}},
      {"total", 22, 0xFFFFFFFF, {9, 9, 9, 9, 9, 9}},
      {"abbreviated", 22, 0xFFFFFFFF, {CMsgEffect::kGlyphMillions, 3, 2, 1}},
      {"thousands", 14, 0xFFFF0000, {CMsgEffect::kGlyphThousands, 0, 5}},
      {"glyphs without frames", 14, 0xFFFF0000, {-1, 12, 99, 4}},
      {"gain", 0, CMsgEffect::kGainColorValue, {2, 4}},
      {"eleven glyphs", 16, 0xFF00FF00, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
      {"no number kind", 13, 0xFFFFFFFF, {1, 2}},
      {"gain kind without its colour", 0, 0xFFFFFFFF, {5}},
  };
  auto& owner = AddWorldActor<kestest::TestActor>(30);
  owner.m_pos = {12.5f, -3.0f, 140.25f};
  for (const StoredNumberCase& c : cases) {
    HitMarks.Clear();
    // A number made before it: the serials go on from there.
    const int32_t before[] = {1};
    ASSERT_TRUE(HitMarks.AddNumber(owner, before, 1, 0xFFFFFFFF, 14)) << c.name;
    const uint64_t first = HitMarks.Marks().back().serial + 1;
    const std::vector<std::string> expected = GeneralDigits(owner, c, first);
    const bool made =
        HitMarks.AddNumber(owner, c.glyphs.data(), static_cast<int32_t>(c.glyphs.size()), c.color, c.kind);
    EXPECT_EQ(made, !expected.empty()) << c.name;
    ASSERT_EQ(HitMarks.Marks().size(), 1 + expected.size()) << c.name;
    for (size_t k = 0; k < expected.size(); ++k) {
      const HitMark& stored = HitMarks.Marks()[1 + k];
      EXPECT_EQ(DescribeMark(stored, HitMarks.CourseOf(stored)), expected[k]) << c.name << ", digit " << k;
    }
  }
}

// Numbers of different lives and lengths made tick by tick: the digits gone leave holes that the
// steps close, moving the others and their numbers' courses, and every digit keeps its number's
// course (the kind and time it was made with).
TEST_F(HitMarkStoreTest, EveryDigitKeepsItsNumbersCourseAsHolesClose) {
  struct Made {
    int32_t kind;
    uint32_t startTime;
  };
  auto& owner = AddWorldActor<kestest::TestActor>(30);
  owner.m_pos = {4.0f, 0.0f, 120.0f};
  // Jumping hits (70 ticks) amid running totals and gains (120 ticks).
  const int32_t kinds[] = {16, 22, 21, 0, 14};
  std::map<uint64_t, Made> made;  // by the serial of a number's first digit
  bool closed = false;
  WorldState.g_logicTickCount = 1;
  for (int tick = 0; tick < 280; ++tick) {
    if (tick < 150) {
      const int32_t kind = kinds[tick % 5];
      const int32_t glyphs[] = {tick % 10, 1, 2, 3};
      const int32_t count = 1 + tick % 4;
      ASSERT_TRUE(HitMarks.AddNumber(owner, glyphs, count, kind == 0 ? CMsgEffect::kGainColorValue : 0xFFFFFFFF, kind));
      const HitMark& first = HitMarks.Marks()[HitMarks.Marks().size() - static_cast<size_t>(count)];
      made[first.serial] = {kind, HitMarks.CourseOf(first).startTime};
    }
    const size_t before = HitMarks.Marks().size();
    clock.Sleep(24);
    HitMarks.Step();
    closed = closed || HitMarks.Marks().size() < before;
    const HitMark* first = nullptr;
    for (const HitMark& mark : HitMarks.Marks()) {
      if (!mark.follows) first = &mark;
      ASSERT_NE(first, nullptr) << "tick " << tick;
      if (mark.gone) continue;
      const auto number = made.find(first->serial);
      ASSERT_NE(number, made.end()) << "tick " << tick << ", serial " << mark.serial;
      EXPECT_EQ(&HitMarks.CourseOf(mark), &HitMarks.CourseOf(*first)) << "tick " << tick << ", serial " << mark.serial;
      EXPECT_EQ(HitMarks.CourseOf(mark).kind, number->second.kind) << "tick " << tick << ", serial " << mark.serial;
      EXPECT_EQ(HitMarks.CourseOf(mark).startTime, number->second.startTime)
          << "tick " << tick << ", serial " << mark.serial;
    }
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(HitMarks.MarkCount(), 0u);
}

}  // namespace
