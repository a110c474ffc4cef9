#pragma once
// Bitmap images: BMP (24 and 8 bits, and the disguised layout), TGA (types 2 and 10), JPEG and PNG,
// decoded to 32-bit pixels 0xAARRGGBB, the top row first. The decoder follows the extension of the
// name, not the content. Every decoder reads outside bytes through bounds checks: a short or
// malformed file is refused, never read past.
#include <cstdint>
#include <memory>

#include "resources/res.h"

class CBitmapRes : public CRes {
 public:
  CBitmapRes() = default;
  ~CBitmapRes() override = default;

  CRes* Clone() const override { return new CBitmapRes(); }
  bool Load(const char* path) override;
  void Reset() override;

  // Picks the decoder by the extension of name (case ignored); any other extension shows
  // "Unsupport fileformat!". With only24x24, BMP and GIF pictures of any other size are refused.
  virtual bool DecodeImage(const char* name, const uint8_t* data, uint32_t size, bool only24x24);

  bool DecodeBmp(const uint8_t* data, uint32_t size, bool only24x24);
  bool DecodeTga(const uint8_t* data, uint32_t size);
  bool DecodeJpeg(const uint8_t* data, uint32_t size);
  bool DecodePng(const uint8_t* data, uint32_t size);

  // 0xFF0000 outside the picture.
  uint32_t GetPixel(int x, int y) const;
  // Kind 0: light grey; kinds 1, 2, 3: greyed and tinted red, green, blue. Magenta stays.
  bool MakeTintedCopy(int kind);
  void FreeTintedCopy() { m_tinted.reset(); }
  const uint32_t* GetTintedCopy() const { return m_tinted.get(); }

  int32_t GetWidth() const { return m_width; }
  int32_t GetHeight() const { return m_height; }
  const uint32_t* GetData() const { return m_data; }
  // 1 when the alpha bytes mean something (TGA and PNG).
  int32_t IsAlpha() const { return m_isAlpha; }

 protected:
  // Owned, uninitialised pixels of that size, with m_data pointing at them; false when too large.
  bool AllocPixels(uint32_t width, uint32_t height);

  int32_t m_isAlpha = 0;
  int32_t m_width = 0;
  int32_t m_height = 0;
  uint32_t* m_data = nullptr;  // the current picture (a GIF frame's canvas, or m_ownPixels)
  std::unique_ptr<uint32_t[]> m_ownPixels;
  std::unique_ptr<uint32_t[]> m_tinted;

 private:
  bool DecodeStandardBmp(const uint8_t* data, uint32_t size, bool only24x24);
  bool DecodeDisguisedBmp(const uint8_t* data, uint32_t size, bool only24x24);
};

// The 0xAARRGGBB value of an opaque colour.
inline uint32_t OpaqueRgb(uint32_t red, uint32_t green, uint32_t blue) {
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}
