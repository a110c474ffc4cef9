// The frame journal in front of the recording device (whose memory picture takes clears and
// writes): a frame like the last one is neither drawn nor presented, a changed frame is drawn whole
// but cut to where it differs, and the pictures in memory equal those of a device without the
// journal over a run of frames; what cannot wait (a write of a surface that held draws read, its
// destruction, a read-back, a render target) draws the held part first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx_journal.h"
#include "platform/gfx_recording.h"

namespace {

using gfx::FrameJournal;
using gfx::RecordedCall;
using gfx::RecordingDevice;

constexpr uint32_t kJournalWidth = 64;
constexpr uint32_t kJournalHeight = 48;

void OpenDevice(gfx::IDevice& device) {
  gfx::DisplayRequest request;
  request.width = kJournalWidth;
  request.height = kJournalHeight;
  request.fullScreen = true;
  ASSERT_EQ(device.Open(request), gfx::OpenError::None);
}

void Quad(gfx::IDevice& device, float x, float y, float size, uint32_t color) {
  const gfx::ScreenVertex v[4] = {{x, y, 0.5f, 1, color, 0, 0, 0},
                                  {x + size, y, 0.5f, 1, color, 0, 1, 0},
                                  {x, y + size, 0.5f, 1, color, 0, 0, 1},
                                  {x + size, y + size, 0.5f, 1, color, 0, 1, 1}};
  device.DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
}

// Whether the two devices' render targets hold the same picture.
testing::AssertionResult SamePicture(gfx::IDevice& bare, gfx::IDevice& journal) {
  gfx::Surface expected(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8),
      actual(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8);
  if (!bare.ReadRenderTarget(expected) || !journal.ReadRenderTarget(actual)) {
    return testing::AssertionFailure() << "a render target could not be read";
  }
  if (std::memcmp(expected.Bits(), actual.Bits(), static_cast<size_t>(expected.Pitch()) * kJournalHeight) != 0) {
    return testing::AssertionFailure() << "the pictures differ";
  }
  return testing::AssertionSuccess();
}

int Count(const RecordingDevice& device, RecordedCall::Kind kind) {
  return static_cast<int>(std::count_if(device.calls.begin(), device.calls.end(),
                                        [kind](const RecordedCall& c) { return c.kind == kind; }));
}

class Journal : public testing::Test {
 protected:
  void SetUp() override {
    auto inner = std::make_unique<RecordingDevice>();
    recording = inner.get();
    journal = std::make_unique<FrameJournal>(std::move(inner));
    OpenDevice(*journal);
  }

  // A frame: the screen cleared black, a quad where the cursor is.
  void CursorFrame(float x, float y) {
    journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1, 0);
    ASSERT_TRUE(journal->BeginScene());
    Quad(*journal, 10, 10, 20, 0xFF808080);  // a window that stays
    Quad(*journal, x, y, 4, 0xFFFFFFFF);
    journal->EndScene();
    journal->Present(false);
  }

  RecordingDevice* recording = nullptr;
  std::unique_ptr<FrameJournal> journal;
};

TEST_F(Journal, AnUnchangedFrameIsNeitherDrawnNorPresented) {
  CursorFrame(40, 30);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 1);
  EXPECT_TRUE(journal->TakeFrameChanged());
  recording->ClearTrace();

  CursorFrame(40, 30);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 0);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Clear), 0);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 0);
  // The scene begun for it is ended as it was.
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::BeginScene), 1);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::EndScene), 1);
  EXPECT_FALSE(journal->LastPresentChanged());
  EXPECT_FALSE(journal->TakeFrameChanged());
  EXPECT_EQ(journal->SkippedPresents(), 1u);
}

TEST_F(Journal, AMovedCursorRedrawsTheWholeFrameCutToBothPlaces) {
  CursorFrame(40, 30);
  recording->ClearTrace();
  CursorFrame(44, 32);
  // Both cursor boxes, one pixel more on the top and left and two on the right and bottom.
  const RECT damage = journal->LastDamage();
  EXPECT_EQ(damage.left, 39);
  EXPECT_EQ(damage.top, 29);
  EXPECT_EQ(damage.right, 50);
  EXPECT_EQ(damage.bottom, 38);
  const std::vector<std::string> lines = recording->Lines();
  ASSERT_FALSE(lines.empty());
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at("CLIP 39 29 50 38"), at("CLEAR 3 0x00000000"));
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 1);  // the window lies apart from the clip
  EXPECT_LT(at("CLIP NONE"), at("PRESENT 0"));
  EXPECT_LT(at("DRAW STRIP 4"), at("CLIP NONE"));
  EXPECT_TRUE(journal->TakeFrameChanged());
}

// Two cursors at opposite corners move, the first drawn with the blend the frame before left: each
// place is redrawn on its own, the second pass from the states the frame began with, each pass
// drawing only the cursor inside it, and the scene ends once.
TEST_F(Journal, ChangesFarApartAreRedrawnEachInItsOwnRectangle) {
  const auto frame = [this](float shift, uint32_t blendAfter) {
    journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
    ASSERT_TRUE(journal->BeginScene());
    Quad(*journal, 2 + shift, 2, 4, 0xFFFFFFFF);
    journal->SetRenderState(gfx::RS_ALPHABLENDENABLE, blendAfter);
    Quad(*journal, 56 - shift, 40, 4, 0xFFFFFFFF);
    journal->EndScene();
    journal->Present(false);
  };
  frame(0, 1);
  recording->ClearTrace();
  frame(1, 0);
  const std::vector<RecordedCall>& calls = recording->calls;
  std::vector<size_t> clips, draws, blends;
  for (size_t i = 0; i < calls.size(); ++i) {
    const RecordedCall& c = calls[i];
    if (c.kind == RecordedCall::Kind::Clip && c.value) clips.push_back(i);
    if (c.kind == RecordedCall::Kind::Draw) draws.push_back(i);
    if (c.kind == RecordedCall::Kind::RenderState && c.state == gfx::RS_ALPHABLENDENABLE) blends.push_back(i);
  }
  ASSERT_EQ(clips.size(), 2u) << "one pass for each corner";
  EXPECT_LT(calls[clips[0]].rect.right, calls[clips[1]].rect.left);
  // Each pass draws only what touches its rectangle, and sets only the states its draws need:
  // the first draws with the frame's start state, which it never leaves, the second after the
  // change before it, which the device then keeps for the next frame.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_LT(draws[0], clips[1]);
  EXPECT_GT(draws[1], clips[1]);
  ASSERT_EQ(blends.size(), 1u);
  EXPECT_EQ(calls[blends[0]].value, 0u);
  EXPECT_GT(blends[0], clips[1]);
  EXPECT_LT(blends[0], draws[1]);
  EXPECT_EQ(recording->GetRenderState(gfx::RS_ALPHABLENDENABLE), 0u);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::EndScene), 1);
  // The damage told is the box around both.
  EXPECT_EQ(journal->LastDamage().left, calls[clips[0]].rect.left);
  EXPECT_EQ(journal->LastDamage().right, calls[clips[1]].rect.right);
}

// A particle born between two windows shifts every draw after it by one: only its own box is
// redrawn, not the windows drawn after it; and one gone again redraws only where it was.
TEST_F(Journal, ADrawAddedOrLeftOutDamagesOnlyItsOwnBox) {
  const auto frame = [this](bool withParticle) {
    journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
    ASSERT_TRUE(journal->BeginScene());
    Quad(*journal, 2, 2, 10, 0xFF808080);
    if (withParticle) Quad(*journal, 30, 20, 3, 0xFFFFFFFF);
    for (int w = 0; w < 5; ++w) Quad(*journal, 4.0f + 10.0f * static_cast<float>(w), 36, 8, 0xFF404040);
    journal->EndScene();
    journal->Present(false);
  };
  frame(false);
  frame(true);
  RECT damage = journal->LastDamage();
  EXPECT_EQ(damage.left, 29);
  EXPECT_EQ(damage.top, 19);
  EXPECT_EQ(damage.right, 35);
  EXPECT_EQ(damage.bottom, 25);
  frame(false);
  damage = journal->LastDamage();
  EXPECT_EQ(damage.left, 29);
  EXPECT_EQ(damage.bottom, 25);
}

// A run of moving particles, some longer than the pairing looks ahead, then one born or gone before
// the windows: the pairing finds where the frames agree again, so the windows after the run are not
// redrawn, and the born or gone particle is.
TEST_F(Journal, AParticleRunOfAnyLengthDamagesOnlyTheParticlesAndNotTheWindowsAfter) {
  struct Case {
    int particles;
    bool born;  // else gone
  };
  for (const Case& c : {Case{3, true}, Case{23, true}, Case{24, false}, Case{25, true}, Case{60, true}, Case{60, false},
                        Case{90, false}}) {
    const auto frame = [&](float shift, bool withExtra) {
      journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
      ASSERT_TRUE(journal->BeginScene());
      for (int k = 0; k < c.particles; ++k) {
        Quad(*journal, 2.0f + static_cast<float>(k % 30) * 2.0f + shift, 2.0f + static_cast<float>(k / 30) * 4.0f, 1,
             0xFFFFFFFF);
      }
      if (withExtra) Quad(*journal, 30, 20, 3, 0xFFFFFFFF);
      for (int w = 0; w < 5; ++w) Quad(*journal, 4.0f + 10.0f * static_cast<float>(w), 36, 8, 0xFF404040);
      journal->EndScene();
      journal->Present(false);
    };
    journal->ForgetPresentedFrame();
    frame(0, !c.born);
    frame(0.5f, c.born);
    ASSERT_TRUE(journal->LastPresentChanged()) << c.particles;
    bool extra = false;
    for (const RECT& r : journal->LastDamageRects()) {
      EXPECT_LT(r.bottom, 35) << c.particles << ": the windows are not redrawn";
      extra = extra || (r.left <= 29 && r.right >= 35 && r.top <= 19 && r.bottom >= 25);
    }
    EXPECT_TRUE(extra) << c.particles << ": the particle born or gone is redrawn";
  }
}

TEST_F(Journal, TheFrameAfterAForgottenPictureIsDrawnWhole) {
  CursorFrame(40, 30);
  journal->ForgetPresentedFrame();
  recording->ClearTrace();
  CursorFrame(40, 30);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 1);
  const RECT damage = journal->LastDamage();
  EXPECT_EQ(damage.right - damage.left, static_cast<LONG>(kJournalWidth));
  EXPECT_EQ(damage.bottom - damage.top, static_cast<LONG>(kJournalHeight));
}

TEST_F(Journal, StatesOfASkippedFrameReachTheDevice) {
  gfx::Surface texture(4, 4, gfx::kFormatA8R8G8B8);
  auto frame = [&](bool leaveStates) {
    journal->SetTexture(0, nullptr);
    journal->SetRenderState(gfx::RS_FOGENABLE, 0);
    journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
    Quad(*journal, 10, 10, 20, 0xFF808080);
    if (leaveStates) {
      // After its last draw: the picture is the last one, the states are new for the next frame.
      journal->SetRenderState(gfx::RS_FOGENABLE, 1);
      journal->SetTexture(0, &texture);
    }
    journal->Present(false);
  };
  frame(false);
  frame(true);
  ASSERT_EQ(journal->SkippedPresents(), 1u);
  EXPECT_EQ(recording->GetRenderState(gfx::RS_FOGENABLE), 1u);
  EXPECT_EQ(recording->GetTexture(0), &texture);
}

TEST_F(Journal, AWatchedSurfaceWrittenBeforeThePresentDrawsTheHeldPartFirst) {
  auto texture = std::make_unique<gfx::Surface>(4, 4, gfx::kFormatA8R8G8B8);
  CursorFrame(40, 30);
  recording->ClearTrace();
  journal->SetTexture(0, texture.get());
  Quad(*journal, 0, 0, 8, 0xFFFFFFFF);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 0);  // held
  gfx::Surface::Locked locked;
  ASSERT_TRUE(texture->Lock(0, nullptr, locked));
  texture->Unlock(0);  // written: what was held is drawn now, with the pixels it was drawn with
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 1);
  Quad(*journal, 8, 8, 8, 0xFFFFFFFF);  // the rest of the frame goes straight through
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 2);
  journal->SetTexture(0, nullptr);
  // A destroyed surface does the same.
  auto second = std::make_unique<gfx::Surface>(4, 4, gfx::kFormatA8R8G8B8);
  journal->Present(false);
  recording->ClearTrace();
  journal->SetTexture(0, second.get());
  Quad(*journal, 0, 0, 8, 0xFFFFFFFF);
  journal->SetTexture(0, nullptr);
  second.reset();
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 1);
  journal->Present(false);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 1);
}

TEST_F(Journal, ReadBackSeesTheHeldClearsAndATargetDrawsAsItComes) {
  CursorFrame(40, 30);
  journal->Clear({0, 0, 8, 8}, gfx::CLEAR_TARGET, 0xFF00FF00, 1, 0);
  gfx::Surface picture(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8);
  ASSERT_TRUE(journal->ReadRenderTarget(picture));
  EXPECT_EQ(picture.ReadPixel(0, 2, 2) & 0xFFFFFF, 0x00FF00u);
  journal->Present(false);

  recording->ClearTrace();
  std::unique_ptr<gfx::OffscreenTarget> target = journal->CreateRenderTarget(8, 8);
  ASSERT_NE(target, nullptr);
  journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
  ASSERT_TRUE(journal->SetRenderTarget(target.get()));
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Clear), 1);  // the held clear went first
  Quad(*journal, 0, 0, 4, 0xFFFFFFFF);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 1);
  ASSERT_TRUE(journal->SetRenderTarget(nullptr));
  journal->Present(false);
  EXPECT_TRUE(journal->LastPresentChanged());
}

// A measurement (the texel calibration's passes) is read back, never compared: what was held goes
// first, every call from then on reaches the device as it is made, the present shows the frame and
// counts as changed, and the frames after it are compared again as usual.
TEST_F(Journal, AMeasurementGoesStraightThroughToItsPresent) {
  CursorFrame(40, 30);
  journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
  Quad(*journal, 10, 10, 20, 0xFF808080);
  recording->ClearTrace();
  journal->BeginMeasurement();
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Clear), 1);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 1);
  for (int pass = 0; pass < 2; ++pass) {
    journal->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
    EXPECT_EQ(Count(*recording, RecordedCall::Kind::Clear), 2 + pass);
    ASSERT_TRUE(journal->BeginScene());
    journal->SetRenderState(gfx::RS_ALPHABLENDENABLE, static_cast<uint32_t>(pass));
    EXPECT_EQ(recording->GetRenderState(gfx::RS_ALPHABLENDENABLE), static_cast<uint32_t>(pass));
    for (int cell = 0; cell < 12; ++cell) {
      Quad(*journal, static_cast<float>(cell % 4 * 4), static_cast<float>(cell / 4 * 4), 4, 0xFFFFFFFF);
      EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 2 + pass * 12 + cell);
    }
    journal->EndScene();
    gfx::Surface picture(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8);
    ASSERT_TRUE(journal->ReadRenderTarget(picture));
  }
  // Asked in the middle, it stays as it came: the frame after it draws as usual.
  journal->TakeFrameChanged();
  journal->SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
  CursorFrame(40, 30);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 1);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Draw), 27);
  EXPECT_TRUE(journal->LastPresentChanged());
  EXPECT_TRUE(journal->TakeFrameChanged());

  // The next frame is drawn whole (nothing described the measured one); the one after it is the
  // same picture, and left out.
  recording->ClearTrace();
  CursorFrame(40, 30);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 1);
  const RECT damage = journal->LastDamage();
  EXPECT_EQ(damage.right - damage.left, static_cast<LONG>(kJournalWidth));
  CursorFrame(40, 30);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 1);
  EXPECT_EQ(journal->SkippedPresents(), 1u);
  CursorFrame(20, 30);
  EXPECT_EQ(Count(*recording, RecordedCall::Kind::Present), 2);
}

// A run of frames of clears of random boxes and colours, some repeated as they were: the picture in
// memory after every present equals that of the same frames drawn on a device without the journal.
TEST(JournalPictures, EqualThoseOfTheBareDeviceOverManyFrames) {
  RecordingDevice bare;
  OpenDevice(bare);
  auto inner = std::make_unique<RecordingDevice>();
  FrameJournal journal(std::move(inner));
  OpenDevice(journal);
  std::mt19937 random(38);
  struct Box {
    RECT rect;
    uint32_t color;
  };
  std::vector<Box> frame;
  int skipped = 0, cut = 0;
  for (int n = 0; n < 300; ++n) {
    // Most frames change one box of the last, some nothing, some grow or shrink the list.
    const unsigned what = random() % 10;
    if (frame.empty() || what == 0) {
      frame.clear();
      for (int i = 0; i < 6; ++i) frame.push_back({{0, 0, 1, 1}, 0});
    }
    if (what >= 2) {
      Box& box = frame[random() % frame.size()];
      const LONG x = static_cast<LONG>(random() % kJournalWidth), y = static_cast<LONG>(random() % kJournalHeight);
      box.rect = {x, y, x + 1 + static_cast<LONG>(random() % 20), y + 1 + static_cast<LONG>(random() % 20)};
      box.color = 0xFF000000 | static_cast<uint32_t>(random());
    }
    if (what == 9) frame.push_back({{5, 5, 9, 9}, 0xFF123456});
    // Boxes born and gone in the middle of the list, as particles are.
    if (what >= 2 && random() % 4 == 0) {
      const LONG x = static_cast<LONG>(random() % kJournalWidth), y = static_cast<LONG>(random() % kJournalHeight);
      frame.insert(frame.begin() + static_cast<long>(random() % (frame.size() + 1)),
                   {{x, y, x + 3, y + 3}, 0xFF000000 | static_cast<uint32_t>(random())});
    }
    if (what >= 2 && frame.size() > 2 && random() % 4 == 0) {
      frame.erase(frame.begin() + static_cast<long>(random() % frame.size()));
    }
    for (gfx::IDevice* device : {static_cast<gfx::IDevice*>(&bare), static_cast<gfx::IDevice*>(&journal)}) {
      device->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0xFF000000, 1, 0);
      for (const Box& box : frame) device->Clear(box.rect, gfx::CLEAR_TARGET, box.color, 1, 0);
      device->Present(false);
    }
    skipped += journal.LastPresentChanged() ? 0 : 1;
    const RECT damage = journal.LastDamage();
    cut += journal.LastPresentChanged() && (damage.right - damage.left) * (damage.bottom - damage.top) <
                                               static_cast<LONG>(kJournalWidth * kJournalHeight);
    ASSERT_TRUE(SamePicture(bare, journal)) << "frame " << n;
  }
  // The run took both shortcuts often.
  EXPECT_GT(skipped, 10);
  EXPECT_GT(cut, 100);
}

// Frames that write surfaces to the screen (a background whole, a colour-keyed picture at a place)
// under a moving cursor: held like draws, they leave out the presents of repeated frames, and the
// pictures equal those of the bare device, also when a surface changes between frames or after its
// write and before the present (the held write then shows what it wrote).
TEST(JournalPictures, WrittenSurfacesEqualThoseOfTheBareDevice) {
  RecordingDevice bare;
  OpenDevice(bare);
  FrameJournal journal(std::make_unique<RecordingDevice>());
  OpenDevice(journal);
  gfx::Surface background(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8);
  gfx::Surface picture(8, 8, gfx::kFormatX8R8G8B8);
  picture.SetColorKey(0, 0);
  for (uint32_t y = 0; y < kJournalHeight; ++y) {
    for (uint32_t x = 0; x < kJournalWidth; ++x) background.WritePixel(0, x, y, 0xFF000000 | (x * 4) << 8 | y * 5);
  }
  for (uint32_t y = 0; y < 8; ++y) {
    for (uint32_t x = 0; x < 8; ++x) picture.WritePixel(0, x, y, (x + y) % 3 ? 0xFFC08040 : 0);
  }
  auto paint = [](gfx::Surface& surface, uint32_t x, uint32_t y, uint32_t color) {
    gfx::Surface::Locked locked;
    const RECT box{static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x + 1), static_cast<LONG>(y + 1)};
    ASSERT_TRUE(surface.Lock(0, &box, locked));
    std::memcpy(locked.bits, &color, sizeof color);
    surface.Unlock(0);
  };
  struct Step {
    LONG cursor;      // the cursor box's left and top
    LONG pictureX;    // where the keyed picture goes
    int paintBefore;  // 1: a background pixel changes before the frame, 2: the picture's
    bool paintAfter;  // a background pixel changes after the write, before the present
    bool skipped;     // the journal leaves the present out
  };
  const Step steps[] = {
      {4, 20, 0, false, false}, {4, 20, 0, false, true},  {9, 20, 0, false, false}, {9, 20, 0, false, true},
      {9, 22, 0, false, false}, {9, 22, 1, false, false}, {9, 22, 0, false, true},  {9, 22, 2, false, false},
      {9, 22, 0, true, false},  {9, 22, 0, false, false}, {9, 22, 0, false, true},  {30, 40, 0, false, false},
  };
  uint32_t shade = 0x10;
  for (size_t n = 0; n < std::size(steps); ++n) {
    const Step& step = steps[n];
    if (step.paintBefore == 1) paint(background, 33, 17, 0xFF000000 | (shade += 0x20));
    if (step.paintBefore == 2) paint(picture, 3, 3, 0xFF00FF00 | (shade += 0x20));
    const uint64_t skippedBefore = journal.SkippedPresents();
    for (gfx::IDevice* device : {static_cast<gfx::IDevice*>(&bare), static_cast<gfx::IDevice*>(&journal)}) {
      device->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0xFF000000, 1, 0);
      const RECT from{0, 0, static_cast<LONG>(kJournalWidth), static_cast<LONG>(kJournalHeight)};
      ASSERT_TRUE(device->WriteRenderTarget(background, &from, &from, true));
      const RECT at{step.pictureX, 30, step.pictureX + 8, 38};
      ASSERT_TRUE(device->WriteRenderTarget(picture, nullptr, &at, true));
      device->Clear({step.cursor, step.cursor, step.cursor + 3, step.cursor + 3}, gfx::CLEAR_TARGET, 0xFFFFFFFF, 1, 0);
      // The bare device has written already; the journal draws what it holds before the change.
      if (step.paintAfter && device == &journal) paint(background, 5, 40, 0xFF000000 | (shade += 0x20));
      device->Present(false);
    }
    EXPECT_EQ(journal.SkippedPresents() - skippedBefore, step.skipped ? 1u : 0u) << "frame " << n;
    ASSERT_TRUE(SamePicture(bare, journal)) << "frame " << n;
  }
}

// Every way of changing a surface's pixels (or how its key reads them) after the journal has held
// its write to the screen and before the present: the held write is drawn first, so the picture is
// the bare device's, which wrote at once; the frame after shows the change on both.
TEST(JournalPictures, AHeldWriteIsDrawnBeforeAnyChangeOfItsSurface) {
  gfx::Surface spare(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8);
  ASSERT_TRUE(gfx::ColorFill(spare, nullptr, 0xFF20C020));
  const RECT corner{0, 0, 16, 16}, elsewhere{30, 20, 46, 36};
  struct Change {
    const char* name;
    void (*apply)(gfx::Surface& surface, const gfx::Surface& spare);
  };
  const Change changes[] = {
      {"lock",
       [](gfx::Surface& s, const gfx::Surface&) {
         gfx::Surface::Locked locked;
         const RECT box{2, 2, 3, 3};
         ASSERT_TRUE(s.Lock(0, &box, locked));
         std::memset(locked.bits, 0xEE, 4);
         s.Unlock(0);
       }},
      {"pixel",
       [](gfx::Surface& s, const gfx::Surface&) {
         // Pixel writers mark what they wrote once they are done.
         s.WritePixel(0, 7, 9, 0xFF0000EE);
         s.MarkDirty(0, RECT{7, 9, 8, 10});
       }},
      {"blit from another surface",
       [](gfx::Surface& s, const gfx::Surface& from) {
         ASSERT_TRUE(gfx::Blit(s, 0, nullptr, from, 0, nullptr, false));
       }},
      {"blit within the surface",
       [](gfx::Surface& s, const gfx::Surface&) {
         const RECT from{30, 20, 46, 36}, to{0, 0, 16, 16};
         ASSERT_TRUE(gfx::Blit(s, 0, &to, s, 0, &from, false));
       }},
      {"colour fill",
       [](gfx::Surface& s, const gfx::Surface&) { ASSERT_TRUE(gfx::ColorFill(s, nullptr, 0xFF4060A0)); }},
      {"colour key", [](gfx::Surface& s, const gfx::Surface&) { s.SetColorKey(0xFF000000, 0xFF00FFFF); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    RecordingDevice bare;
    OpenDevice(bare);
    FrameJournal journal(std::make_unique<RecordingDevice>());
    OpenDevice(journal);
    // Each device writes a background of its own: the bare device's changes after its present.
    gfx::Surface bareBackground(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8);
    gfx::Surface heldBackground(kJournalWidth, kJournalHeight, gfx::kFormatX8R8G8B8);
    for (gfx::Surface* background : {&bareBackground, &heldBackground}) {
      for (uint32_t y = 0; y < kJournalHeight; ++y) {
        for (uint32_t x = 0; x < kJournalWidth; ++x)
          background->WritePixel(0, x, y, 0xFF000000 | (x * 4) << 16 | y * 5);
      }
    }
    // Frame 0 is drawn, frame 1 alike would be skipped but for the change, frame 2 shows it.
    for (int frame = 0; frame < 3; ++frame) {
      for (gfx::IDevice* device : {static_cast<gfx::IDevice*>(&bare), static_cast<gfx::IDevice*>(&journal)}) {
        gfx::Surface& background = device == &bare ? bareBackground : heldBackground;
        device->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0xFF101010, 1, 0);
        ASSERT_TRUE(device->WriteRenderTarget(background, nullptr, nullptr, true));
        ASSERT_TRUE(device->WriteRenderTarget(background, &corner, &elsewhere, false));
        if (frame == 1 && device == &journal) change.apply(background, spare);
        device->Present(false);
        if (frame == 1 && device == &bare) change.apply(background, spare);
      }
      EXPECT_TRUE(SamePicture(bare, journal)) << "frame " << frame;
    }
    EXPECT_EQ(journal.SkippedPresents(), 0u);
  }
}

// The recording device's picture digests: the same with the journal in front (which leaves out the
// presents of unchanged frames) as without, once repeated pictures are taken as one.
TEST(JournalPictures, DigestsMatchTheBareDeviceOnceRepeatsAreDropped) {
  RecordingDevice bare;
  bare.digestPictures = true;
  OpenDevice(bare);
  auto inner = std::make_unique<RecordingDevice>();
  RecordingDevice* recorded = inner.get();
  recorded->digestPictures = true;
  FrameJournal journal(std::move(inner));
  journal.SetLeaveOutUntouched(false);  // each pass digested is the whole frame
  OpenDevice(journal);
  gfx::Surface texture(4, 4, gfx::kFormatA8R8G8B8);
  const float cursor[] = {3, 3, 3, 7, 7, 12, 12, 12, 20, 3};
  for (float x : cursor) {
    for (gfx::IDevice* device : {static_cast<gfx::IDevice*>(&bare), static_cast<gfx::IDevice*>(&journal)}) {
      device->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0, 1, 0);
      device->BeginScene();
      device->SetTexture(0, &texture);
      Quad(*device, 1, 1, 30, 0xFF8080FF);
      device->SetTexture(0, nullptr);
      Quad(*device, x, x, 5, 0xFFFFFFFF);
      device->EndScene();
      device->Present(false);
    }
  }
  std::vector<uint64_t> expected = bare.pictures;
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(recorded->pictures, expected);
  EXPECT_EQ(expected.size(), 5u);
}

// A journal for a device that rasterises nothing: a frame after one nobody asked about goes to the
// device as the bare device gets it, at once and in order, and counts as changed; a frame after
// one that was asked about is held and compared as usual. The pictures are the bare device's.
TEST(JournalWatchOnly, FramesNobodyAskedAboutGoStraightThroughAndCountAsChanged) {
  RecordingDevice bare;
  OpenDevice(bare);
  auto inner = std::make_unique<RecordingDevice>();
  RecordingDevice* recorded = inner.get();
  FrameJournal journal(std::move(inner));
  journal.SetWatchOnly(true);
  OpenDevice(journal);
  // Each device binds its own copy: a bind takes what was written since the last one.
  gfx::Surface bareTexture(4, 4, gfx::kFormatA8R8G8B8), journalTexture(4, 4, gfx::kFormatA8R8G8B8);
  gfx::Surface picture(8, 8, gfx::kFormatX8R8G8B8);
  struct Step {
    float cursor;        // where the moving quad goes
    bool repaint;        // the texture's pixels change before the frame
    bool forget;         // the window lost its picture before the frame
    bool ask;            // the loop asks after the frame
    bool changed;        // what the answer is (when asked)
    uint32_t blend = 0;  // the moving quad's blend switch
  };
  const Step steps[] = {
      {3, false, false, true, true},  // the first frame
      {3, false, false, true, false},
      {3, false, false, true, false},
      {7, false, false, true, true},
      {7, false, false, true, false},
      {7, false, false, false, false},  // not asked: the next frame goes straight through
      {7, false, false, true, true},
      {7, false, false, true, true},
      {7, false, false, true, false},
      {7, true, false, true, true},
      {7, false, false, true, false},
      {7, false, true, true, true},
      {7, false, false, true, false},
      {12, false, false, true, true},
      // The blend of the last quad changes before a frame that goes straight through.
      {12, false, false, false, false, 1},
      {12, false, false, true, true, 1},
      {12, false, false, true, true, 1},
      {12, false, false, true, false, 1},
      {12, false, false, true, true, 0},
      {12, false, false, true, false, 0},
  };
  uint32_t shade = 0xFF000010;
  for (size_t n = 0; n < std::size(steps); ++n) {
    const Step& step = steps[n];
    if (step.repaint) {
      shade += 0x20;
      ASSERT_TRUE(gfx::ColorFill(bareTexture, nullptr, shade));
      ASSERT_TRUE(gfx::ColorFill(journalTexture, nullptr, shade));
    }
    if (step.forget) journal.ForgetPresentedFrame();
    bare.ClearTrace();
    recorded->ClearTrace();
    for (gfx::IDevice* device : {static_cast<gfx::IDevice*>(&bare), static_cast<gfx::IDevice*>(&journal)}) {
      device->Clear({0, 0, kJournalWidth, kJournalHeight}, gfx::CLEAR_TARGET, 0xFF000000, 1, 0);
      const RECT at{40, 30, 48, 38};
      ASSERT_TRUE(device->WriteRenderTarget(picture, nullptr, &at, false));
      ASSERT_TRUE(device->BeginScene());
      device->SetTexture(0, device == &bare ? &bareTexture : &journalTexture);
      Quad(*device, 1, 1, 30, 0xFF8080FF);
      device->SetTexture(0, nullptr);
      device->SetRenderState(gfx::RS_ALPHABLENDENABLE, step.blend);
      Quad(*device, step.cursor, step.cursor, 5, 0xFFFFFFFF);
      device->SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
      device->EndScene();
      device->Present(false);
    }
    // Apart from which copy of the texture it names, the trace of a frame that went straight
    // through is the bare device's.
    if (n > 0 && !steps[n - 1].ask) {
      recorded->Name(&journalTexture, "texture");
      bare.Name(&bareTexture, "texture");
      EXPECT_EQ(recorded->Lines(), bare.Lines()) << "frame " << n;
    }
    ASSERT_TRUE(SamePicture(bare, journal)) << "frame " << n;
    if (step.ask) {
      EXPECT_EQ(journal.TakeFrameChanged(), step.changed) << "frame " << n;
    }
  }
  // The frames that were held and equal to the last were left out.
  EXPECT_GT(journal.SkippedPresents(), 0u);
}

}  // namespace
