// The frame journal in front of the OpenGL device (under Xvfb in CI): over a run of frames in which
// a cursor moves over a textured window, the texture is written now and then and some frames repeat
// the last, the picture after every present is, pixel for pixel, the one the device draws when the
// same frame is drawn to it whole; and most presents redraw a small part or nothing. The window
// shows that picture after every present, however few parts of it the present copied.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/gfx_device.h"
#include "platform/gfx_journal.h"
#include "platform/window.h"
#include "support/gl_window_fixture.h"

namespace {

constexpr uint32_t kGlJournalWidth = 160;
constexpr uint32_t kGlJournalHeight = 120;

class GlJournal : public testing::Test {
 protected:
  void SetUp() override {
    if (!plat::HasDisplay()) GTEST_SKIP() << "no display: the OpenGL journal test runs under xvfb-run";
    m_windows = plat::CreateSdlWindowService(true);
    plat::SetWindowService(m_windows.get());
    plat::WindowDesc desc;
    desc.title = "kestrune journal test";
    desc.clientWidth = kGlJournalWidth;
    desc.clientHeight = kGlJournalHeight;
    desc.procedure = kestest::NoWindowProcedure;
    m_window = m_windows->CreateMainWindow(desc);
    if (!m_window) GTEST_SKIP() << "no OpenGL window could be opened on this display";
    m_journal = std::make_unique<gfx::FrameJournal>(gfx::CreateGlDevice());
    gfx::DisplayRequest request;
    request.window = m_window;
    request.width = kGlJournalWidth;
    request.height = kGlJournalHeight;
    request.bitsPerPixel = 32;
    if (m_journal->Open(request) != gfx::OpenError::None) GTEST_SKIP() << "no OpenGL 3.3 core context";
  }

  void TearDown() override {
    m_texture.reset();
    if (m_journal) m_journal->Close();
    m_journal.reset();
    if (m_window) m_windows->DestroyWindow(m_window);
    plat::SetWindowService(nullptr);
    m_windows.reset();
  }

  static void Quad(gfx::IDevice& device, float x, float y, float w, float h, uint32_t color) {
    const gfx::ScreenVertex v[4] = {{x, y, 0.5f, 1, color, 0, 0, 0},
                                    {x + w, y, 0.5f, 1, color, 0, 1, 0},
                                    {x, y + h, 0.5f, 1, color, 0, 0, 1},
                                    {x + w, y + h, 0.5f, 1, color, 0, 1, 1}};
    device.DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
  }

  // A frame's start: cleared, flat quads drawn opaque, without depth, light or culling.
  static void BeginFlatFrame(gfx::IDevice& device) {
    device.Clear({0, 0, kGlJournalWidth, kGlJournalHeight}, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF102030, 1, 0);
    device.BeginScene();
    device.SetRenderState(gfx::RS_ZENABLE, 0);
    device.SetRenderState(gfx::RS_LIGHTING, 0);
    device.SetRenderState(gfx::RS_CULLMODE, gfx::CULL_NONE);
    device.SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
  }

  // A frame: cleared, a textured window, a half-transparent cursor over it.
  void DrawFrame(gfx::IDevice& device, float cursorX, float cursorY) {
    BeginFlatFrame(device);
    device.SetTexture(0, m_texture.get());
    Quad(device, 20, 15, 100, 80, 0xFFFFFFFF);
    device.SetTexture(0, nullptr);
    device.SetRenderState(gfx::RS_ALPHABLENDENABLE, 1);
    device.SetRenderState(gfx::RS_SRCBLEND, gfx::BLEND_SRCALPHA);
    device.SetRenderState(gfx::RS_DESTBLEND, gfx::BLEND_INVSRCALPHA);
    Quad(device, cursorX, cursorY, 12, 12, 0x80FFE040);
    device.EndScene();
  }

  void PaintTexture(uint32_t seed) {
    gfx::Surface::Locked locked;
    ASSERT_TRUE(m_texture->Lock(0, nullptr, locked));
    for (uint32_t y = 0; y < m_texture->Height(); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(locked.bits + static_cast<size_t>(y) * static_cast<size_t>(locked.pitch));
      for (uint32_t x = 0; x < m_texture->Width(); ++x)
        row[x] = 0xFF000000 | ((x * 37 + y * 11 + seed * 101) & 0xFFFFFF);
    }
    m_texture->Unlock(0);
  }

  std::unique_ptr<gfx::Surface> Read(gfx::IDevice& device) {
    auto picture = std::make_unique<gfx::Surface>(kGlJournalWidth, kGlJournalHeight, gfx::kFormatX8R8G8B8);
    EXPECT_TRUE(device.ReadRenderTarget(*picture));
    return picture;
  }

  std::unique_ptr<plat::IWindowService> m_windows;
  HWND m_window = nullptr;
  std::unique_ptr<gfx::FrameJournal> m_journal;
  std::unique_ptr<gfx::Surface> m_texture = std::make_unique<gfx::Surface>(16, 16, gfx::kFormatA8R8G8B8);
};

TEST_F(GlJournal, PicturesEqualWholeFramesWhileMostPresentsRedrawLittle) {
  PaintTexture(0);
  int small = 0, skipped = 0;
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    if (n % 13 == 5) PaintTexture(static_cast<uint32_t>(n));
    // The cursor moves two frames of three and rests on the third.
    const float x = static_cast<float>(10 + (n - n / 3) * 3), y = static_cast<float>(8 + (n - n / 3) * 2);
    DrawFrame(*m_journal, x, y);
    m_journal->Present(false);
    const RECT damage = m_journal->LastDamage();
    if (!m_journal->LastPresentChanged()) ++skipped;
    else if ((damage.right - damage.left) * (damage.bottom - damage.top) <
             static_cast<LONG>(kGlJournalWidth * kGlJournalHeight / 4)) {
      ++small;
    }
    std::unique_ptr<gfx::Surface> journalled = Read(*m_journal);
    // The same frame drawn whole, straight to the device.
    DrawFrame(m_journal->Inner(), x, y);
    std::unique_ptr<gfx::Surface> whole = Read(m_journal->Inner());
    ASSERT_EQ(std::memcmp(journalled->Bits(), whole->Bits(), static_cast<size_t>(whole->Pitch()) * kGlJournalHeight),
              0);
  }
  EXPECT_GE(skipped, 10);
  EXPECT_GE(small, 20);
}

// Cursors at opposite corners move; the first is drawn with the texture and blend the frame before
// left, which alternate from frame to frame. Each corner is redrawn on its own, from the states the
// frame began with: the picture is the whole frame's.
TEST_F(GlJournal, ChangesFarApartRedrawEachPlaceFromTheFramesFirstStates) {
  PaintTexture(3);
  const auto leaveStates = [this](gfx::IDevice& device, int n) {
    device.SetRenderState(gfx::RS_ALPHABLENDENABLE, static_cast<uint32_t>(n % 2));
    device.SetRenderState(gfx::RS_SRCBLEND, gfx::BLEND_SRCALPHA);
    device.SetRenderState(gfx::RS_DESTBLEND, gfx::BLEND_INVSRCALPHA);
    device.SetTexture(0, n % 2 ? nullptr : m_texture.get());
  };
  const auto frame = [&](gfx::IDevice& device, int n) {
    device.Clear({0, 0, kGlJournalWidth, kGlJournalHeight}, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF102030, 1, 0);
    device.BeginScene();
    device.SetRenderState(gfx::RS_ZENABLE, 0);
    device.SetRenderState(gfx::RS_LIGHTING, 0);
    device.SetRenderState(gfx::RS_CULLMODE, gfx::CULL_NONE);
    Quad(device, static_cast<float>(4 + n), 6, 14, 14, 0x80FFE040);
    leaveStates(device, n);
    Quad(device, static_cast<float>(140 - n), 100, 14, 14, 0xC040FF80);
    device.EndScene();
  };
  leaveStates(*m_journal, 0);
  for (int n = 1; n < 12; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    frame(*m_journal, n);
    m_journal->Present(false);
    EXPECT_TRUE(m_journal->LastPresentChanged());
    std::unique_ptr<gfx::Surface> journalled = Read(*m_journal);
    // The same frame drawn whole, straight to the device, from the states the frame before left.
    leaveStates(m_journal->Inner(), n - 1);
    frame(m_journal->Inner(), n);
    std::unique_ptr<gfx::Surface> whole = Read(m_journal->Inner());
    ASSERT_EQ(std::memcmp(journalled->Bits(), whole->Bits(), static_cast<size_t>(whole->Pitch()) * kGlJournalHeight),
              0);
  }
}

// A cloud of small additive particles drifting over a textured window, some born and some gone
// from frame to frame: the picture after every present is the whole frame's, pixel for pixel, while
// the rectangles redrawn, which never overlap, cover a small share of the box around the cloud.
TEST_F(GlJournal, AParticleCloudRedrawsAroundEachParticleAndShowsTheWholeFrame) {
  PaintTexture(7);
  constexpr int kParticles = 24;
  const auto frame = [&](gfx::IDevice& device, int n) {
    DrawFrame(device, 4, 4);
    device.BeginScene();
    device.SetRenderState(gfx::RS_ALPHABLENDENABLE, 1);
    device.SetRenderState(gfx::RS_SRCBLEND, gfx::BLEND_ONE);
    device.SetRenderState(gfx::RS_DESTBLEND, gfx::BLEND_ONE);
    for (int p = 0; p < kParticles; ++p) {
      // Every seventh particle lives only two frames of three.
      if (p % 7 == 3 && (n + p) % 3 == 0) continue;
      const float x = static_cast<float>((p * 37) % 140 + (n + p) % 5), y = static_cast<float>((p * 53) % 100 + n % 4);
      Quad(device, x, y, 4, 4, 0xFF302010);
    }
    device.EndScene();
  };
  int cut = 0;
  for (int n = 0; n < 16; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    frame(*m_journal, n);
    m_journal->Present(false);
    const std::vector<RECT>& rects = m_journal->LastDamageRects();
    LONG area = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
      area += (rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const RECT &a = rects[i], &b = rects[j];
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) << i << " and " << j;
      }
    }
    const RECT box = m_journal->LastDamage();
    if (n > 0 && area * 3 < (box.right - box.left) * (box.bottom - box.top)) ++cut;
    std::unique_ptr<gfx::Surface> journalled = Read(*m_journal);
    frame(m_journal->Inner(), n);
    std::unique_ptr<gfx::Surface> whole = Read(m_journal->Inner());
    ASSERT_EQ(std::memcmp(journalled->Bits(), whole->Bits(), static_cast<size_t>(whole->Pitch()) * kGlJournalHeight),
              0);
  }
  EXPECT_GE(cut, 12) << "the frames after the first redraw a third of the cloud's box at most";
}

// Sprites of one page drawn over the screen, filtered; in the middle of some frames, after those
// draws are held, a new sprite is put into a free cell of the page and drawn: the frame is not
// drawn whole, and its picture is the whole frame's, pixel for pixel. A sprite put into the cell the
// held draws read draws them first, from the pixels they were asked with, as the device does.
TEST_F(GlJournal, ASpriteUploadedIntoAFreeCellInTheFrameKeepsThePicture) {
  constexpr uint32_t kPage = 64, kCell = 16;
  gfx::Surface journalPage(kPage, kPage, gfx::kFormatA8R8G8B8), barePage(kPage, kPage, gfx::kFormatA8R8G8B8);
  const auto put = [](gfx::Surface& page, uint32_t cell, uint32_t seed) {
    const RECT rect{static_cast<LONG>(cell % 4 * kCell), static_cast<LONG>(cell / 4 * kCell),
                    static_cast<LONG>(cell % 4 * kCell + kCell), static_cast<LONG>(cell / 4 * kCell + kCell)};
    gfx::Surface::Locked locked;
    ASSERT_TRUE(page.Lock(0, &rect, locked));
    for (uint32_t y = 0; y < kCell; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(locked.bits + static_cast<size_t>(y) * static_cast<size_t>(locked.pitch));
      for (uint32_t x = 0; x < kCell; ++x) row[x] = 0xFF000000 | ((x * 53 + y * 29 + seed * 97) & 0xFFFFFF);
    }
    page.Unlock(0);
  };
  const auto cellQuad = [](gfx::IDevice& device, float x, float y, uint32_t cell) {
    const float u = static_cast<float>(cell % 4) * 0.25f, v = static_cast<float>(cell / 4) * 0.25f;
    const gfx::ScreenVertex q[4] = {{x, y, 0.5f, 1, 0xFFFFFFFF, 0, u, v},
                                    {x + 20, y, 0.5f, 1, 0xFFFFFFFF, 0, u + 0.25f, v},
                                    {x, y + 20, 0.5f, 1, 0xFFFFFFFF, 0, u, v + 0.25f},
                                    {x + 20, y + 20, 0.5f, 1, 0xFFFFFFFF, 0, u + 0.25f, v + 0.25f}};
    device.DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, q, 4);
  };
  // Frame by frame: the cell put into the page in the middle of it (none: 16), and where its quad
  // goes; the sprite stays drawn in the frames after.
  struct Step {
    uint32_t cell;
    float x;
  };
  // Cells 10 and 11 lie apart from those the map's quads read, and from the texel around them the
  // filter takes in (wrapped at the page's edges); cell 0 is read.
  const Step steps[] = {{16, 0}, {16, 0}, {10, 60}, {16, 60}, {11, 90}, {16, 90}, {0, 120}, {16, 120}};
  const auto frame = [&](gfx::IDevice& device, gfx::Surface& page, const Step& step, uint32_t shown) {
    BeginFlatFrame(device);
    device.SetTextureStageState(0, gfx::TSS_MAGFILTER, gfx::TFILTER_LINEAR);
    device.SetTextureStageState(0, gfx::TSS_MINFILTER, gfx::TFILTER_LINEAR);
    device.SetTexture(0, &page);
    for (int k = 0; k < 6; ++k) cellQuad(device, 4.0f + 25.0f * static_cast<float>(k), 4, k % 2);
    if (step.cell < 16) put(page, step.cell, step.cell + 1);
    if (shown < 16) cellQuad(device, step.x, 60, shown);
    device.SetTexture(0, nullptr);
    device.EndScene();
  };
  for (gfx::Surface* page : {&journalPage, &barePage}) {
    put(*page, 0, 100);
    put(*page, 1, 200);
  }
  uint32_t shown = 16;
  for (size_t n = 0; n < std::size(steps); ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    if (steps[n].cell < 16) shown = steps[n].cell;
    const uint64_t whole = m_journal->WholeFrames();
    frame(*m_journal, journalPage, steps[n], shown);
    m_journal->Present(false);
    // A cell the held draws read (0) draws them first; a free one does not.
    if (n > 0) {
      EXPECT_EQ(m_journal->WholeFrames() - whole, steps[n].cell == 0 ? 1u : 0u) << m_journal->LastWholeCause();
    }
    std::unique_ptr<gfx::Surface> journalled = Read(*m_journal);
    frame(m_journal->Inner(), barePage, steps[n], shown);
    std::unique_ptr<gfx::Surface> bare = Read(m_journal->Inner());
    ASSERT_EQ(std::memcmp(journalled->Bits(), bare->Bits(), static_cast<size_t>(bare->Pitch()) * kGlJournalHeight), 0);
  }
}

// Changes at opposite corners, frames that repeat the one before and a present after the device
// forgot what the window shows: after every present the window shows the render area's picture,
// pixel for pixel, though most presents copy only the parts that changed, one part per corner.
TEST_F(GlJournal, TheWindowShowsThePictureOfEveryPresent) {
  PaintTexture(5);
  const auto frame = [&](gfx::IDevice& device, int step) {
    DrawFrame(device, static_cast<float>(6 + step * 2), static_cast<float>(5 + step));
    device.BeginScene();
    device.SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
    Quad(device, static_cast<float>(140 - step), static_cast<float>(104 - step % 3), 9, 7, 0xFF40C0FF);
    device.EndScene();
  };
  gfx::Surface shown(kGlJournalWidth, kGlJournalHeight, gfx::kFormatX8R8G8B8);
  int parted = 0, repeated = 0;
  for (int n = 0; n < 16; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    if (n == 10) m_journal->ForgetPresentedFrame();
    const int step = n % 4 == 3 ? n - 1 : n;  // every fourth frame repeats the one before
    frame(*m_journal, step);
    m_journal->Present(false);
    if (!m_journal->LastPresentChanged()) ++repeated;
    if (m_journal->LastDamageRects().size() >= 2) ++parted;
    if (!gfx::ReadGlPresentedPicture(m_journal->Inner(), shown)) {
      GTEST_SKIP() << "the device swaps the window's back buffer here: what the window shows cannot be read";
    }
    std::unique_ptr<gfx::Surface> drawn = Read(*m_journal);
    for (uint32_t y = 0; y < kGlJournalHeight; ++y) {
      const auto* a = reinterpret_cast<const uint32_t*>(shown.Bits() + static_cast<size_t>(y) * shown.Pitch());
      const auto* b = reinterpret_cast<const uint32_t*>(drawn->Bits() + static_cast<size_t>(y) * drawn->Pitch());
      for (uint32_t x = 0; x < kGlJournalWidth; ++x) {
        ASSERT_EQ(a[x] & 0xFFFFFFu, b[x] & 0xFFFFFFu) << "at " << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(repeated, 4);
  EXPECT_GE(parted, 8) << "most presents copy one part per corner";
}

}  // namespace
