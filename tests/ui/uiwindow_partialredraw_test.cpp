// A window that redraws part of its surface copies again only the children it drew over, moved or
// showed again: after every frame of a script of part draws, moves, hides and child changes, the
// surface equals the window's own paint with every shown child laid over it in drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "support/ui_harness.h"

namespace {

using kestest::FakeWindow;

constexpr int kPartWidth = 16;
constexpr int kPartHeight = 8;
// Fills are COLORREFs (0xBBGGRR), children write 0xRRGGBB pixels: the grey fills read the same.
constexpr uint32_t kPartGrey0 = 0x404040, kPartGrey1 = 0x808080, kPartGrey2 = 0xC0C0C0;

struct PartBox {
  int left, top, right, bottom;
};

struct PartChild {
  FakeWindow* window = nullptr;
  uint32_t colour = 0;
};

// One step of the script: what changes before the frame.
struct PartStep {
  std::string what;
  std::optional<PartBox> paint;  // the parent redraws this box in the colour
  uint32_t paintColour = kPartGrey1;
  int child = -1;  // the child the step changes, if any
  int moveX = -1, moveY = -1;
  int show = -1;             // 0 hides the child, 1 shows it
  uint32_t childColour = 0;  // non-zero: the child draws itself anew in this colour
};

class PartialRedraw : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    m_parent = AddWindow("parent", 0, 0, kPartWidth, kPartHeight);
    m_parent->drawHook = [this](FakeWindow& w) {
      if (!m_paint) {
        w.GetSurface()->Fill(nullptr, kPartGrey0);
        Paint({0, 0, kPartWidth, kPartHeight}, kPartGrey0);
        return;
      }
      const RECT box{m_paint->left, m_paint->top, m_paint->right, m_paint->bottom};
      w.GetSurface()->Fill(&box, m_paintColour);
      Paint(*m_paint, m_paintColour);
    };
    m_painted.assign(kPartWidth * kPartHeight, 0);
    // C and D overlap, D drawn above C.
    AddPart(1, 1, 0x112233);
    AddPart(6, 1, 0x445566);
    AddPart(10, 2, 0x778899);
    AddPart(12, 3, 0xAABBCC);
  }

  void AddPart(int x, int y, uint32_t colour) {
    auto part = std::make_unique<PartChild>();
    part->window = AddChild(m_parent, "part", x, y, 3, 3);
    part->colour = colour;
    PartChild* self = part.get();
    part->window->drawHook = [self](FakeWindow& w) {
      const std::vector<uint32_t> pixels(9, 0xFF000000u | self->colour);
      w.GetSurface()->PutPixels(0, 0, 3, 3, pixels.data(), false);
    };
    m_children.push_back(std::move(part));
  }

  void Paint(const PartBox& box, uint32_t colour) {
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) m_painted[static_cast<size_t>(y * kPartWidth + x)] = colour;
    }
  }

  void Apply(const PartStep& step) {
    if (step.child >= 0) {
      PartChild& part = *m_children[static_cast<size_t>(step.child)];
      if (step.moveX >= 0) part.window->Move(step.moveX, step.moveY);
      if (step.show >= 0) part.window->SetShow(step.show);
      if (step.childColour != 0) {
        part.colour = step.childColour;
        part.window->Invalidate();
      }
    }
    if (step.paint) {
      m_paint = step.paint;
      m_paintColour = step.paintColour;
      m_parent->Invalidate();
    }
  }

  // The parent's paint with each shown child over it, in drawing order.
  std::vector<uint32_t> Expected() const {
    std::vector<uint32_t> out = m_painted;
    for (const auto& part : m_children) {
      if (part->window->GetShow() != 1) continue;
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
          const int px = part->window->GetX() + x, py = part->window->GetY() + y;
          if (px < kPartWidth && py < kPartHeight) out[static_cast<size_t>(py * kPartWidth + px)] = part->colour;
        }
      }
    }
    return out;
  }

  std::vector<uint32_t> Drawn() const {
    std::vector<uint32_t> out;
    for (int y = 0; y < kPartHeight; ++y) {
      for (int x = 0; x < kPartWidth; ++x) out.push_back(m_parent->GetSurface()->GetPixel(x, y) & 0xFFFFFFu);
    }
    return out;
  }

  // One letter a pixel, a row a line, so that a failure shows where the pictures part.
  static std::string Picture(const std::vector<uint32_t>& pixels) {
    std::string out;
    std::vector<uint32_t> seen;
    for (size_t i = 0; i < pixels.size(); ++i) {
      if (i % kPartWidth == 0) out += '\n';
      auto at = std::find(seen.begin(), seen.end(), pixels[i]);
      if (at == seen.end()) at = seen.insert(seen.end(), pixels[i]);
      out += static_cast<char>('a' + (at - seen.begin()) % 26);
    }
    return out;
  }

  FakeWindow* m_parent = nullptr;
  std::vector<std::unique_ptr<PartChild>> m_children;
  std::vector<uint32_t> m_painted;
  std::optional<PartBox> m_paint;
  uint32_t m_paintColour = kPartGrey0;
};

TEST_F(PartialRedraw, SurfaceEqualsThePaintWithTheShownChildrenOverIt) {
  const std::vector<PartStep> steps = {
      {"a band below every child", PartBox{0, 6, 16, 8}},
      {"over a corner of the first child", PartBox{2, 2, 5, 4}, kPartGrey2},
      {"over a pixel of C only: D above it comes back too", PartBox{10, 2, 11, 3}},
      {"the second child moves; the parent clears its old place", PartBox{6, 1, 9, 4}, kPartGrey2, 1, 6, 4},
      {"the first child hides; the parent paints where it stood", PartBox{1, 1, 4, 4}, kPartGrey1, 0, -1, -1, 0},
      {"the first child shows again; the parent paints far from it", PartBox{15, 0, 16, 1}, kPartGrey2, 0, -1, -1, 1},
      {"a child draws itself anew, the parent not", std::nullopt, kPartGrey1, 1, -1, -1, -1, 0x102030},
      {"D moves onto the band; the parent clears its old place", PartBox{12, 3, 15, 5}, kPartGrey1, 3, 12, 5},
      {"the whole parent", PartBox{0, 0, 16, 8}, kPartGrey2},
      {"the parent redraws a box touching no child", PartBox{0, 0, 1, 1}, kPartGrey0},
  };
  Frame();
  ASSERT_EQ(Picture(Drawn()), Picture(Expected())) << "first frame";
  for (const PartStep& step : steps) {
    Apply(step);
    Frame();
    EXPECT_EQ(Drawn(), Expected()) << step.what << Picture(Drawn()) << "\nexpected" << Picture(Expected());
  }
}

}  // namespace
