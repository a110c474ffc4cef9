#pragma once
// The frame journal: a device in front of another that holds a frame's clears and draws of the
// render area until the frame is presented, compares them with the frame before, and then redraws
// only the rectangle where the two differ, or nothing at all. An unchanged screen then costs its
// device nothing (no clear, no draw, no present), and a cursor that moves one step redraws a few
// hundred pixels instead of the whole screen, which is what a software rasteriser spends its time
// on.
//
// The rectangle is exact in what it leaves out: the journal pairs the frame's draws, clears and
// writes with the last frame's in order, passing over draws added or left out (however many: a
// window opened adds all of its draws at once); every pair that differs in anything (states, the
// pixels of the texels the draw reads, vertices) adds the boxes of both to the rectangle, and so
// does every draw without a partner. A pixel outside the rectangle is then touched by the same
// draws, in the same order, from the same start, in both frames. The device keeps its last picture
// (the OpenGL backend draws into a buffer of its own), so the journal has it draw the whole frame
// again cut to the rectangle.
//
// A write of a surface to the screen (the login background) is held like a draw, the surface
// watched as a texture is: its key is the surface's pixels and both boxes.
//
// What the journal cannot hold for later it lets through at once, and the rest of that frame with
// it (drawn whole): read-backs, render targets and viewports, writes while a render target is set,
// a watched surface destroyed, or written where held draws read it, before the present
// (gfx::Surface::SetWatcher; a sprite put into a free cell of a page is no such write). The frame
// after that one is compared as usual. Each present redrawn whole is counted and traced with its
// cause ("journal: whole frame (...)").
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/gfx_device.h"
#include "platform/gfx_framecalls.h"
#include "platform/gfx_journalpasses.h"

namespace gfx {

struct SurfaceTouch;

class FrameJournal final : public DeviceBase {
 public:
  explicit FrameJournal(std::unique_ptr<IDevice> inner);
  ~FrameJournal() override;
  FrameJournal(const FrameJournal&) = delete;
  FrameJournal& operator=(const FrameJournal&) = delete;

  IDevice& Inner() { return *m_inner; }
  // The rectangle the last present redrew (empty when it showed nothing new).
  RECT LastDamage() const { return m_lastDamage; }
  // The rectangles it redrew, which never overlap (none when it showed nothing new).
  const std::vector<RECT>& LastDamageRects() const { return m_lastDamageRects; }
  // Whether the last present showed a picture other than the one before.
  bool LastPresentChanged() const { return m_lastChanged; }
  // Whether a pass cut to a rectangle leaves out the clears, draws and writes apart from it (on by
  // default). Off, every pass gets the whole frame, as a device that digests what each pass drew
  // as the picture (the recording device) needs.
  void SetLeaveOutUntouched(bool on) { m_leaveOutUntouched = on; }
  // Presents that drew nothing new and were left out.
  uint64_t SkippedPresents() const { return m_skippedPresents; }
  // Presents that redrew the whole screen, and why the last of them did (a frame drawn as it came,
  // a last picture not known, or changes that cover the screen). Each is traced as well.
  uint64_t WholeFrames() const { return m_wholeFrames; }
  const std::string& LastWholeCause() const { return m_lastWholeCause; }
  // Whether the journal works only for a loop that asks whether frames change (off by default): a
  // frame after one that nobody asked about (TakeFrameChanged) goes straight to the device, not
  // held, marked or compared, and counts as changed. For a device that rasterises nothing (the
  // null device), where the journal's one use is that answer, asked by the login loop's sleep and
  // never by the game's loop.
  void SetWatchOnly(bool on);

  OpenError Open(const DisplayRequest& request) override;
  void Close() override;
  bool IsOpen() const override { return m_inner->IsOpen(); }
  uint32_t Width() const override { return m_inner->Width(); }
  uint32_t Height() const override { return m_inner->Height(); }
  PixelFormat DisplayFormat() const override { return m_inner->DisplayFormat(); }
  DeviceCaps Caps() const override { return m_inner->Caps(); }
  std::vector<PixelFormat> ZBufferFormats() const override { return m_inner->ZBufferFormats(); }
  std::vector<PixelFormat> TextureFormats() const override { return m_inner->TextureFormats(); }
  bool CreateZBuffer(const PixelFormat& format) override;
  void SetViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height, float minZ, float maxZ) override;

  GFX_FRAME_CALL_OVERRIDES;
  void RestoreAllSurfaces() override;

  bool ReadRenderTarget(Surface& dst) override;
  bool WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) override;
  std::unique_ptr<OffscreenTarget> CreateRenderTarget(uint32_t width, uint32_t height) override;
  OffscreenTarget* GetRenderTarget() const override { return m_target; }
  bool SetRenderTarget(OffscreenTarget* target) override;
  bool CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) override;

  void PrepareTexture(Surface& surface) override { m_inner->PrepareTexture(surface); }
  std::string DriverName() const override { return m_inner->DriverName(); }
  bool TakeFrameChanged() override;
  void ForgetPresentedFrame() override;
  // The rest of the frame goes straight through, as a frame nobody asked about does; what is held
  // is drawn first.
  void BeginMeasurement() override;
  void SetPresentDamage(const RECT*, size_t) override {}  // the journal works the damage out itself

 private:
  // One call held for the present, in the order made.
  struct Command {
    enum class Op : uint8_t {
      RenderState,
      StageState,
      Texture,
      Transform,
      Light,
      LightEnable,
      Clear,
      Draw,
      DrawIndexed,
      Write,
      EndScene
    };
    Op op = Op::Draw;
    uint32_t a = 0, b = 0, c = 0;  // state and value, stage; clear flags, colour and stencil; colour key
    Surface* surface = nullptr;
    uint32_t type = 0, fvf = 0, count = 0, indexCount = 0;
    size_t at = 0;  // where its bytes start (vertices, then indices; a matrix, a light; a source box)
    RECT rect{};
    // The pixels a clear, draw or write may touch: a pass cut to a rectangle apart from them
    // leaves it out.
    RECT box{};
    float z = 0;
    bool Touches(const RECT& clip) const;
  };
  // What the comparison sees of a clear, draw or write: everything that decides its pixels, and
  // the pixels it may touch.
  struct Mark {
    uint64_t key = 0;
    RECT box{};
  };

  // The most rectangles a changed frame is redrawn in: changes far apart (an animation at one edge,
  // water at another, the particles of a cloud) redraw each where it is, not the box around them.
  // Each is a pass over the frame's calls that draws only what touches it.
  static constexpr size_t kMaxDamageRects = 16;
  static_assert(kMaxDamageRects <= JournalPasses::kMostPasses);

  bool Holding() const { return !m_passThrough && !m_direct && !m_target; }
  // Whether this frame's clears, draws and writes are marked for the comparison.
  bool Marking() const { return !m_passThrough; }
  int32_t PresentHeld(bool waitForVerticalBlank);
  // The present of a frame that went straight through, unmarked.
  int32_t PresentPassed(bool waitForVerticalBlank);
  // Whether the next frame goes straight through (the question may still hold it back).
  void ChooseNextFrame();
  // Draws what is held, whole, and lets the rest of the frame through.
  void Flush(const char* why);
  // The device's picture is no longer the one the last marks describe.
  void Unknown(const char* why);
  // A present that redraws the whole screen: counted and traced.
  void NoteWhole(const std::string& cause);
  void Replay(const RECT* clip);
  void DropHeld();
  void Run(const Command& command);
  // The rectangles where this frame's marks and the last frame's differ (none: the same picture).
  void Damage(std::vector<RECT>& rects);
  // Draws what is held once in each rectangle, from the states the frame began with. When it can
  // only draw it once in the box around them all and that box is the screen: why.
  const char* ReplayEach(const std::vector<RECT>& rects);
  // The passes of ReplayEach, one for each rectangle; false for a frame they cannot hold.
  bool PlanPasses(const std::vector<RECT>& rects);
  // One state of a pass's plan to the device.
  void SendState(uint32_t slot, uint64_t value);
  // The box cut to the screen, as the mark keeps it.
  RECT AddMark(uint64_t key, const RECT& box);
  // The key of the states and of the textures' pixels a draw may read.
  uint64_t TextureKey(uint32_t type, uint32_t fvf, const void* vertices, uint32_t count);
  // A surface's pixels as a key: redrawn to the same pixels it keeps its key.
  uint64_t ContentKey(const Surface& surface);
  // The texels of the first stage's texture a draw may read. A sprite put into a free cell of a
  // page that other draws read changes none of their texels, and so none of their keys.
  struct TexelPart {
    RECT texels{};  // of the first level, before the filter's texel on each side; may pass the edges
    uint32_t addressU = 0, addressV = 0;
    bool known = false;  // else it may read any
  };
  TexelPart ReadTexels(const Surface& texture, uint32_t type, uint32_t fvf, const void* vertices, uint32_t count) const;
  // The key of the pixels of those texels in every level (wrapped past an edge unless clamped),
  // kept until the surface changes.
  uint64_t PartKey(const Surface& surface, const TexelPart& part);
  RECT VertexBox(uint32_t fvf, const void* vertices, uint32_t count) const;
  RECT Screen() const;
  size_t Keep(const void* bytes, size_t size);
  Command& Hold(Command::Op op);
  // The key of every state from scratch, and one state's share changed in it.
  void RekeyStates();
  void ChangeState(uint64_t before, uint64_t after);
  void StartFrame();
  // The states the device holds, as those the next frame begins with.
  void TakeStartStates();
  void ForgetFrames();
  static void OnSurfaceTouched(Surface& surface, const SurfaceTouch& touch, void* context);
  // Whether no held draw or write reads the pixels the change touches.
  bool Unread(const Surface& surface, const SurfaceTouch& touch) const;

  std::unique_ptr<IDevice> m_inner;
  std::thread::id m_thread;
  std::vector<Command> m_commands;
  std::vector<uint8_t> m_bytes;
  std::vector<Mark> m_marks;
  std::vector<Mark> m_lastMarks;
  bool m_lastKnown = false;  // m_lastMarks describe the picture the device holds
  bool m_direct = false;     // this frame goes straight through
  OffscreenTarget* m_target = nullptr;
  uint64_t m_stateKey = 0;  // of every render and stage state, kept as they change
  // The states the frame began with; unknown when a texture bound then changed or went since.
  struct StartStates {
    bool known = false;
    uint32_t render[kRenderStateCount] = {};
    uint32_t stage[kStageCount][kStageStateCount] = {};
    Surface* textures[kStageCount] = {};
  };
  StartStates m_start;
  bool m_lastChanged = true;
  bool m_changedSinceTaken = true;
  RECT m_lastDamage{};
  std::vector<RECT> m_lastDamageRects;
  uint64_t m_skippedPresents = 0;
  uint64_t m_wholeFrames = 0;
  std::string m_lastWholeCause;
  const char* m_flushCause = "";
  const char* m_unknownCause = "nothing shown yet";
  // What the last comparison found: draws this frame added or changed, draws of the last frame
  // left out or changed, and the widest of their boxes.
  struct DamageCount {
    size_t added = 0;
    size_t gone = 0;
    RECT widest{};
  };
  DamageCount m_damageCount;
  JournalPasses m_passes;
  std::vector<JournalPasses::Step> m_passSteps;  // a restore between passes, or the last states
  // Kept from frame to frame, so that working out the damage allocates nothing.
  std::vector<RECT> m_damageBoxes;
  std::vector<RECT> m_damageCells;
  std::vector<RECT> m_damageDoubled;
  // Each frame's marks by a digest of key and box, with their places: where the pairing looks for
  // the next place the frames agree.
  std::vector<std::pair<uint64_t, uint32_t>> m_nowPlaces;
  std::vector<std::pair<uint64_t, uint32_t>> m_beforePlaces;
  // The part keys of each surface at its version (by address: a surface made where another was has
  // a version of its own, so an old entry never answers for it), found by a digest of the part.
  struct PartKeys {
    uint64_t version = 0;
    std::unordered_map<uint64_t, std::pair<TexelPart, uint64_t>> parts;
  };
  static constexpr size_t kMostPartKeys = 4096;
  static constexpr size_t kMostPartSurfaces = 1024;
  std::unordered_map<const Surface*, PartKeys> m_partKeys;
  // The textures and texels each held draw reads, and the surfaces held writes read (all of them).
  struct HeldRead {
    const Surface* surface;
    TexelPart part;
  };
  std::vector<HeldRead> m_heldReads;
  bool m_leaveOutUntouched = true;
  bool m_watchOnly = false;
  bool m_passThrough = false;        // this frame goes straight to the device, unmarked
  bool m_askedSincePresent = false;  // TakeFrameChanged was asked in the middle of this frame
  bool m_frameBegun = false;         // a clear, draw or write came since the last present
};

}  // namespace gfx
