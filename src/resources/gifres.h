#pragma once
// Animated GIF images: every frame is kept as a full picture of the logical screen, and the current
// picture switches as the frames' delays pass (the cache calls UpdateAnimation once a frame).
// Non-GIF data goes to the bitmap decoders by the name's extension.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "resources/bitmapres.h"

// Where decoded colour indices go. Index p of the image (column p % imageWidth, row p / imageWidth)
// is stored at clip[row * clipWidth + column] when it lies inside the clip; indices beyond
// imageWidth * imageHeight are dropped.
struct CLzwTarget {
  uint32_t imageWidth = 0;
  uint32_t imageHeight = 0;
  uint32_t clipWidth = 0;
  uint32_t clipHeight = 0;
  uint8_t* clip = nullptr;
};

class CGifRes : public CBitmapRes {
 public:
  struct Frame {
    uint16_t delay = 0;  // hundredths of a second
    std::unique_ptr<uint32_t[]> canvas;
  };

  CRes* Clone() const override { return new CGifRes(); }
  void Reset() override;
  void UpdateAnimation() override;
  bool IsAnimated() override { return m_animated != 0; }
  // GIF data is decoded as GIF whatever the name says.
  bool DecodeImage(const char* name, const uint8_t* data, uint32_t size, bool only24x24) override;

  bool DecodeGif(const uint8_t* data, uint32_t size, bool only24x24);
  // One opaque white frame of that size.
  void MakeBlank(int width, int height);

  // Variable-length-code LZW of GIF89a. Returns the length of the last string written (> 0),
  // 0 when nothing was decoded, -1 for a malformed stream.
  static int DecodeLzw(int minCodeSize, const uint8_t* data, size_t count, CLzwTarget& out);

  size_t GetFrameCount() const { return m_frames.size(); }
  uint16_t GetFrameDelay(size_t frame) const { return frame < m_frames.size() ? m_frames[frame].delay : 0; }
  const uint32_t* GetFrameCanvas(size_t frame) const {
    return frame < m_frames.size() ? m_frames[frame].canvas.get() : nullptr;
  }
  int32_t GetLoopCount() const { return m_loopCount; }
  uint16_t GetCurrentFrame() const { return m_currentFrame; }
  bool HasChanged() const { return m_changed != 0; }

 private:
  std::vector<Frame> m_frames;
  int32_t m_loopCount = 0;  // the file's NETSCAPE value + 1, 0 when none (or 0)
  uint16_t m_currentFrame = 0;
  uint32_t m_lastSwitchTime = 0;
  uint8_t m_animated = 0;
  uint8_t m_changed = 0;
};
