#pragma once
// Image files written byte by byte (BMP, TGA, GIF with its own LZW encoder, layer order files) or
// through libpng and libjpeg-turbo, for the resource readers' tests, fuzz seeds and benchmarks.
#include <cstdint>
#include <string>
#include <vector>

namespace kestest {

using Bytes = std::vector<uint8_t>;

// A colour as the decoders give it: 0xAARRGGBB.
constexpr uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return Argb(0xFF, r, g, b); }

struct BmpOptions {
  int64_t pixelOffset = -1;  // -1: right after the headers (and palette)
  uint16_t bits = 24;
  int32_t height = 0;        // 0: the picture's height; negative for top-down
  uint32_t compression = 0;
  uint32_t paletteCount = 0; // 8 bits: the stored colour count (0 means 256)
};

// pixels: width x height colours, the top row first. 24 bits per pixel, rows padded to 4 bytes.
Bytes MakeBmp24(int width, int height, const std::vector<uint32_t>& pixels, const BmpOptions& options = {});
// indices into palette (at most 256 colours), the top row first.
Bytes MakeBmp8(int width, int height, const std::vector<uint32_t>& palette, const std::vector<uint8_t>& indices,
               const BmpOptions& options = {});
// The disguised layout: kind 0 (24 bits) or kind 1 (8 bits, palette and indices).
Bytes MakeDisguisedBmp24(int width, int height, const std::vector<uint32_t>& pixels);
Bytes MakeDisguisedBmp8(int width, int height, const std::vector<uint32_t>& palette,
                        const std::vector<uint8_t>& indices);

// TGA true-colour, 24 or 32 bits; type 10 is run-length coded (runs may cross rows).
Bytes MakeTga(int width, int height, int bits, const std::vector<uint32_t>& pixels, bool runLength);

// PNG: RGBA pixels written as colour type 6; palette images with optional per-entry alpha (tRNS).
Bytes MakePngRgba(int width, int height, const std::vector<uint32_t>& pixels);
Bytes MakePngRgb(int width, int height, const std::vector<uint32_t>& pixels);
Bytes MakePngPalette(int width, int height, const std::vector<uint32_t>& paletteArgb, const std::vector<uint8_t>& indices);
// JPEG of RGB pixels (alpha ignored), 4:4:4 sampling.
Bytes MakeJpeg(int width, int height, const std::vector<uint32_t>& pixels, int quality);
// The same with the pixels given as Y, Cb, Cr in the red, green and blue bytes, at quality 100: a
// block of one colour then decodes to exactly the RGB that libjpeg-turbo computes from them.
Bytes MakeJpegYcc(int width, int height, const std::vector<uint32_t>& pixels);

// Progressive JPEG of RGB pixels, 4:4:4: the library's usual ten scans, or with manyScans one scan
// for the DC coefficients and one for each AC coefficient of each component (190 scans, all valid).
Bytes MakeProgressiveJpeg(int width, int height, const std::vector<uint32_t>& pixels, bool manyScans);

// GIF LZW code stream (without sub-block framing) for indices.
Bytes LzwEncode(int minCodeSize, const std::vector<uint8_t>& indices);
// Codes of the given widths packed least significant bit first, as GIF stores them.
Bytes PackCodes(const std::vector<std::pair<int, int>>& codesAndWidths);

// A GIF89a file put together block by block.
class GifWriter {
 public:
  GifWriter(int width, int height, const std::vector<uint32_t>& globalTable = {}, uint8_t background = 0);
  GifWriter& GraphicControl(uint16_t delay, bool transparent, uint8_t transparentIndex);
  GifWriter& Netscape(uint16_t loops);
  GifWriter& Comment(const std::string& text);
  // An image with its indices LZW-coded (or given codes as they are).
  GifWriter& Image(int left, int top, int width, int height, const std::vector<uint8_t>& indices,
                   const std::vector<uint32_t>& localTable = {}, int minCodeSize = 8);
  GifWriter& RawImage(int left, int top, int width, int height, int minCodeSize, const Bytes& codeStream,
                      const std::vector<uint32_t>& localTable = {});
  GifWriter& Trailer();
  const Bytes& bytes() const { return m_bytes; }

 private:
  void Table(const std::vector<uint32_t>& table);
  Bytes m_bytes;
};

// A layer order file: layers[layer][action][motion] = {priority, x, y}.
struct ImfMotion {
  int32_t priority, x, y;
};
using ImfLayers = std::vector<std::vector<std::vector<ImfMotion>>>;
Bytes MakeImf(float version, const ImfLayers& layers, int32_t lastLayerOverride = INT32_MIN);

// The bytes as one zlib stream (the emblem file format).
Bytes Compress(const Bytes& bytes);

// Writes bytes to root/data/<name with '\' as '/'> (a CP949 name in UTF-8, as the file system
// looks it up), making folders; returns the full path.
std::string WriteDataFile(const std::string& root, const std::string& name, const Bytes& bytes);

}  // namespace kestest
