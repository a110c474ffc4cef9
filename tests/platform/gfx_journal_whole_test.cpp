// The frame journal in front of the recording device when something new comes on screen: a sprite
// put into a free cell of a page that other draws read, a window opened with all its draws at once,
// an effect's burst of particles. Each redraws only its own rectangle, not the draws around it; and
// a frame the journal does redraw whole is counted and traced with its cause.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx_journal.h"
#include "platform/gfx_recording.h"
#include "platform/log.h"

namespace {

using gfx::FrameJournal;
using gfx::RecordingDevice;

constexpr uint32_t kScreenWidth = 256;
constexpr uint32_t kScreenHeight = 192;
// A sprite page of 4 x 4 cells.
constexpr uint32_t kPageSide = 64;
constexpr uint32_t kCellSide = 16;

void TexturedQuad(gfx::IDevice& device, float x, float y, float size, float u0, float v0, float u1, float v1) {
  const gfx::ScreenVertex v[4] = {{x, y, 0.5f, 1, 0xFFFFFFFF, 0, u0, v0},
                                  {x + size, y, 0.5f, 1, 0xFFFFFFFF, 0, u1, v0},
                                  {x, y + size, 0.5f, 1, 0xFFFFFFFF, 0, u0, v1},
                                  {x + size, y + size, 0.5f, 1, 0xFFFFFFFF, 0, u1, v1}};
  device.DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
}

// A quad of one cell of the page.
void CellQuad(gfx::IDevice& device, float x, float y, uint32_t cell) {
  const float side = static_cast<float>(kCellSide) / static_cast<float>(kPageSide);
  const float u = static_cast<float>(cell % (kPageSide / kCellSide)) * side;
  const float v = static_cast<float>(cell / (kPageSide / kCellSide)) * side;
  TexturedQuad(device, x, y, static_cast<float>(kCellSide), u, v, u + side, v + side);
}

// Writes a sprite of one colour into a cell of the page, in every level, as the renderer's upload.
void PutSprite(gfx::Surface& page, uint32_t cell, uint32_t color) {
  const uint32_t columns = kPageSide / kCellSide;
  for (uint32_t level = 0; level < page.MipLevels(); ++level) {
    const auto side = static_cast<LONG>(std::max<uint32_t>(kCellSide >> level, 1));
    const RECT rect{static_cast<LONG>(cell % columns) * side, static_cast<LONG>(cell / columns) * side,
                    static_cast<LONG>(cell % columns + 1) * side, static_cast<LONG>(cell / columns + 1) * side};
    gfx::Surface::Locked locked;
    ASSERT_TRUE(page.Lock(level, &rect, locked));
    for (LONG y = 0; y < side; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(locked.bits + y * locked.pitch);
      for (LONG x = 0; x < side; ++x) row[x] = color;
    }
    page.Unlock(level);
  }
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The box a quad's draw may touch, as the journal measures it (a pixel more on the top and left,
// two on the right and bottom).
RECT QuadBox(float x, float y, float size) {
  return {static_cast<LONG>(x) - 1, static_cast<LONG>(y) - 1, static_cast<LONG>(x + size) + 2,
          static_cast<LONG>(y + size) + 2};
}

// Every rectangle the last present redrew lies within the box, and some were redrawn.
testing::AssertionResult RedrewOnlyWithin(const FrameJournal& journal, const RECT& box) {
  if (!journal.LastPresentChanged()) return testing::AssertionFailure() << "nothing was redrawn";
  for (const RECT& r : journal.LastDamageRects()) {
    if (!Inside(r, box)) {
      return testing::AssertionFailure() << "redrew " << r.left << " " << r.top << " " << r.right << " " << r.bottom
                                         << " outside " << box.left << " " << box.top << " " << box.right << " "
                                         << box.bottom;
    }
  }
  return testing::AssertionSuccess();
}

class JournalNewThings : public testing::Test {
 protected:
  void SetUp() override {
    auto inner = std::make_unique<RecordingDevice>();
    journal = std::make_unique<FrameJournal>(std::move(inner));
    gfx::DisplayRequest request;
    request.width = kScreenWidth;
    request.height = kScreenHeight;
    request.fullScreen = true;
    ASSERT_EQ(journal->Open(request), gfx::OpenError::None);
  }

  void BeginFrame() {
    journal->Clear({0, 0, kScreenWidth, kScreenHeight}, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1, 0);
    ASSERT_TRUE(journal->BeginScene());
  }
  void EndFrame() {
    journal->EndScene();
    journal->Present(false);
  }
  // The map's sprites, all from cells 0 and 1 of the page, spread over the whole screen.
  void MapSprites(gfx::Surface& page) {
    journal->SetTexture(0, &page);
    for (uint32_t row = 0; row < 6; ++row) {
      for (uint32_t column = 0; column < 8; ++column) {
        CellQuad(*journal, 8.0f + 30.0f * static_cast<float>(column), 4.0f + 30.0f * static_cast<float>(row),
                 (row + column) % 2);
      }
    }
  }

  std::unique_ptr<FrameJournal> journal;
};

// A sprite put into a free cell of the page the map's sprites come from, drawn once: only its own
// box is redrawn, whatever the page's levels and address mode, and also when it is put there in the
// middle of the frame, after the map's draws of the page are held. Put into the cell the map's
// sprites read, every one of those is redrawn: the key still sees the texels a draw reads.
TEST_F(JournalNewThings, ASpriteUploadedIntoASharedPageChangesOnlyItsOwnRectangle) {
  struct Case {
    const char* name;
    uint32_t mipLevels;
    uint32_t address;
    uint32_t cell;  // written
    bool midFrame;  // else before the frame
    bool mapRedrawn;
  };
  for (const Case& c : {Case{"a free cell", 1, gfx::TADDRESS_CLAMP, 10, false, false},
                        Case{"a free cell, wrapped", 1, gfx::TADDRESS_WRAP, 10, false, false},
                        Case{"a free cell of a page with levels", 3, gfx::TADDRESS_WRAP, 10, false, false},
                        Case{"a free cell at the page's edge", 1, gfx::TADDRESS_CLAMP, 15, false, false},
                        Case{"a free cell in the frame", 1, gfx::TADDRESS_CLAMP, 10, true, false},
                        Case{"a free cell of a page with levels in the frame", 3, gfx::TADDRESS_WRAP, 10, true, false},
                        Case{"the cell the map reads", 1, gfx::TADDRESS_CLAMP, 1, false, true},
                        Case{"the cell the map reads, in a page with levels", 3, gfx::TADDRESS_CLAMP, 0, false, true},
                        Case{"the cell the map reads, in the frame", 1, gfx::TADDRESS_CLAMP, 1, true, true}}) {
    SCOPED_TRACE(c.name);
    gfx::Surface page(kPageSide, kPageSide, gfx::kFormatA8R8G8B8, c.mipLevels);
    PutSprite(page, 0, 0xFF204080);
    PutSprite(page, 1, 0xFF806040);
    journal->ForgetPresentedFrame();
    journal->SetTextureStageState(0, gfx::TSS_ADDRESS, c.address);
    const float x = 121, y = 100;  // between the map's sprites
    const auto frame = [&](bool withNew) {
      BeginFrame();
      MapSprites(page);
      if (withNew && c.midFrame) PutSprite(page, c.cell, 0xFFFFFFFF);
      if (withNew) CellQuad(*journal, x, y, c.cell);
      journal->SetTexture(0, nullptr);
      EndFrame();
    };
    frame(false);
    frame(false);
    ASSERT_FALSE(journal->LastPresentChanged());
    if (!c.midFrame) PutSprite(page, c.cell, 0xFFFFFFFF);
    const uint64_t whole = journal->WholeFrames();
    frame(true);
    if (c.mapRedrawn) {
      ASSERT_TRUE(journal->LastPresentChanged());
      EXPECT_FALSE(Inside(journal->LastDamage(), QuadBox(x, y, kCellSide)));
    } else {
      EXPECT_TRUE(RedrewOnlyWithin(*journal, QuadBox(x, y, kCellSide)));
      EXPECT_EQ(journal->WholeFrames(), whole);
    }
    journal->SetTexture(0, nullptr);
  }
}

// A window opened over the map, its frame and many lines of text drawn at once between the map and
// the windows drawn after it: only the window's box is redrawn, and so when it closes.
TEST_F(JournalNewThings, ANewWindowChangesOnlyItsOwnRectangle) {
  gfx::Surface page(kPageSide, kPageSide, gfx::kFormatA8R8G8B8);
  PutSprite(page, 0, 0xFF204080);
  PutSprite(page, 1, 0xFF806040);
  for (const int glyphs : {4, 30, 120}) {
    SCOPED_TRACE(glyphs);
    gfx::Surface window(64, 64, gfx::kFormatA8R8G8B8);
    const RECT windowBox = QuadBox(100, 60, 60);
    const auto frame = [&](bool open) {
      BeginFrame();
      MapSprites(page);
      if (open) {
        journal->SetTexture(0, &window);
        TexturedQuad(*journal, 100, 60, 60, 0, 0, 1, 1);
        // The text: a small quad for each glyph, from the page of glyphs.
        journal->SetTexture(0, &page);
        for (int g = 0; g < glyphs; ++g) {
          const float gx = 102.0f + static_cast<float>(g % 12) * 4.0f, gy = 62.0f + static_cast<float>(g / 12) * 5.0f;
          TexturedQuad(*journal, gx, gy, 4, 0.25f, 0, 0.3f, 0.05f);
        }
      }
      // The windows that stay, drawn after it.
      journal->SetTexture(0, nullptr);
      for (int w = 0; w < 10; ++w) TexturedQuad(*journal, 4.0f + 25.0f * static_cast<float>(w), 170, 20, 0, 0, 1, 1);
      EndFrame();
    };
    journal->ForgetPresentedFrame();
    frame(false);
    frame(true);
    EXPECT_TRUE(RedrewOnlyWithin(*journal, windowBox)) << "opened";
    frame(true);
    EXPECT_FALSE(journal->LastPresentChanged());
    frame(false);
    EXPECT_TRUE(RedrewOnlyWithin(*journal, windowBox)) << "closed";
  }
}

// An effect starts among the map's sprites: its sprite put into a free cell of the shared page as it
// is first drawn, after half the map's sprites of the page are held; a burst of particles drawn
// blended, the states set back after them. Only the burst's box is redrawn, and so when it ends.
TEST_F(JournalNewThings, ANewEffectChangesOnlyItsOwnRectangle) {
  for (const int particles : {8, 40, 200}) {
    SCOPED_TRACE(particles);
    gfx::Surface page(kPageSide, kPageSide, gfx::kFormatA8R8G8B8);
    PutSprite(page, 0, 0xFF204080);
    PutSprite(page, 1, 0xFF806040);
    const RECT burstBox{59, 39, 102, 82};
    bool started = false;
    const auto frame = [&](bool effect) {
      BeginFrame();
      journal->SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
      journal->SetRenderState(gfx::RS_DESTBLEND, gfx::BLEND_ZERO);
      journal->SetTexture(0, &page);
      for (int half = 0; half < 2; ++half) {
        // The map's sprites in two halves, the effect drawn between them.
        for (uint32_t k = 0; k < 24; ++k) {
          const uint32_t n = static_cast<uint32_t>(half) * 24 + k;
          CellQuad(*journal, 8.0f + 30.0f * static_cast<float>(n % 8), 4.0f + 30.0f * static_cast<float>(n / 8), n % 2);
        }
        if (half == 0 && effect) {
          if (!started) PutSprite(page, 10, 0xFFFFFF00);
          started = true;
          journal->SetRenderState(gfx::RS_ALPHABLENDENABLE, 1);
          journal->SetRenderState(gfx::RS_DESTBLEND, gfx::BLEND_ONE);
          for (int p = 0; p < particles; ++p) {
            const float px = 60.0f + static_cast<float>((p * 7) % 36), py = 40.0f + static_cast<float>((p * 11) % 36);
            TexturedQuad(*journal, px, py, 4, 0.5f, 0.5f, 0.75f, 0.75f);
          }
          journal->SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
          journal->SetRenderState(gfx::RS_DESTBLEND, gfx::BLEND_ZERO);
        }
      }
      journal->SetTexture(0, nullptr);
      EndFrame();
    };
    journal->ForgetPresentedFrame();
    frame(false);
    frame(false);
    ASSERT_FALSE(journal->LastPresentChanged());
    const uint64_t whole = journal->WholeFrames();
    frame(true);
    EXPECT_TRUE(RedrewOnlyWithin(*journal, burstBox)) << "started";
    frame(true);
    EXPECT_FALSE(journal->LastPresentChanged()) << "going on";
    frame(false);
    EXPECT_TRUE(RedrewOnlyWithin(*journal, burstBox)) << "ended";
    EXPECT_EQ(journal->WholeFrames(), whole);
  }
}

// A frame redrawn whole is counted and traced with its cause; one redrawn in part is not.
TEST_F(JournalNewThings, AWholeFrameIsCountedAndTracedWithItsCause) {
  struct Case {
    const char* name;
    void (*between)(FrameJournal& journal);  // before the second frame
    void (*during)(FrameJournal& journal);   // in it, after its draws
    uint32_t color;                          // of the second frame's backdrop
    const char* cause;                       // empty: not whole
  };
  const auto nothing = [](FrameJournal&) {};
  for (const Case& c :
       {Case{"a cursor moved", nothing, nothing, 0xFF000000, ""},
        Case{"the window lost its picture", [](FrameJournal& j) { j.ForgetPresentedFrame(); }, nothing, 0xFF000000,
             "journal: whole frame (last picture unknown: the window lost its picture"},
        Case{"a read-back", nothing,
             [](FrameJournal& j) {
               gfx::Surface picture(kScreenWidth, kScreenHeight, gfx::kFormatX8R8G8B8);
               j.ReadRenderTarget(picture);
             },
             0xFF000000, "journal: whole frame (drawn as it came: a read-back"},
        Case{"the backdrop's colour", nothing, nothing, 0xFF102030, "journal: whole frame (changes cover it: "}}) {
    SCOPED_TRACE(c.name);
    const auto frame = [&](uint32_t color, float cursor) {
      BeginFrame();
      const gfx::ScreenVertex v[4] = {{0, 0, 0.5f, 1, color, 0, 0, 0},
                                      {kScreenWidth, 0, 0.5f, 1, color, 0, 1, 0},
                                      {0, kScreenHeight, 0.5f, 1, color, 0, 0, 1},
                                      {kScreenWidth, kScreenHeight, 0.5f, 1, color, 0, 1, 1}};
      journal->DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
      TexturedQuad(*journal, cursor, 20, 4, 0, 0, 1, 1);
    };
    frame(0xFF000000, 10);
    EndFrame();
    const uint64_t before = journal->WholeFrames();
    plat::SetTraceEnabled(true);
    plat::LogCapture capture;
    c.between(*journal);
    frame(c.color, 14);
    c.during(*journal);
    EndFrame();
    plat::SetTraceEnabled(false);
    if (*c.cause == '\0') {
      EXPECT_EQ(journal->WholeFrames(), before);
      EXPECT_FALSE(capture.Contains("journal: whole frame"));
    } else {
      EXPECT_EQ(journal->WholeFrames(), before + 1);
      EXPECT_TRUE(capture.Contains(c.cause));
      EXPECT_EQ(("journal: whole frame (" + journal->LastWholeCause()).rfind(c.cause, 0), 0u)
          << journal->LastWholeCause();
    }
  }
}

}  // namespace
