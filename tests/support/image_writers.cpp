#include "support/image_writers.h"

#include <jpeglib.h>
#include <png.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "core/file/diskpath.h"
#include "core/lebytes.h"
#include "core/pack/hpakwriter.h"
#include "resources/imagelimits.h"

namespace kestest {

namespace {

uint8_t R(uint32_t c) { return static_cast<uint8_t>(c >> 16); }
uint8_t G(uint32_t c) { return static_cast<uint8_t>(c >> 8); }
uint8_t B(uint32_t c) { return static_cast<uint8_t>(c); }
uint8_t A(uint32_t c) { return static_cast<uint8_t>(c >> 24); }

size_t Stride(size_t rowBytes) { return (rowBytes + 3) & ~size_t{3}; }

Bytes BmpHeaders(int width, int height, size_t paletteCount, size_t pixelBytes, const BmpOptions& o) {
  Bytes out;
  size_t offset = o.pixelOffset >= 0 ? static_cast<size_t>(o.pixelOffset) : 54 + paletteCount * 4;
  LEWriter w(out);
  w.Bytes("BM", 2);
  w.U32(static_cast<uint32_t>(offset + pixelBytes));
  w.U32(0);
  w.U32(static_cast<uint32_t>(offset));
  w.U32(40);
  w.U32(static_cast<uint32_t>(width));
  w.U32(static_cast<uint32_t>(o.height ? o.height : height));
  w.U16(1);
  w.U16(o.bits);
  w.U32(o.compression);
  w.U32(static_cast<uint32_t>(pixelBytes));
  w.U32(2835);
  w.U32(2835);
  w.U32(o.paletteCount);
  w.U32(0);
  return out;
}

// Appends the pixel rows at the stated offset (padding or cutting the bytes between).
void PlaceRows(Bytes& out, size_t headerEnd, const BmpOptions& o, const Bytes& rows) {
  size_t offset = o.pixelOffset >= 0 ? static_cast<size_t>(o.pixelOffset) : headerEnd;
  if (offset > out.size()) out.resize(offset, 0);
  out.insert(out.end(), rows.begin(), rows.end());
}

Bytes IndexRowsBottomUp(int width, int height, const std::vector<uint8_t>& indices) {
  Bytes rows;
  size_t stride = Stride(width);
  for (int y = height - 1; y >= 0; --y) {
    size_t start = rows.size();
    rows.insert(rows.end(), indices.begin() + static_cast<size_t>(y) * width,
                indices.begin() + static_cast<size_t>(y + 1) * width);
    rows.resize(start + stride, 0);
  }
  return rows;
}

}  // namespace

Bytes MakeBmp24(int width, int height, const std::vector<uint32_t>& pixels, const BmpOptions& options) {
  Bytes rows;
  size_t stride = Stride(static_cast<size_t>(width) * 3);
  for (int y = height - 1; y >= 0; --y) {
    size_t start = rows.size();
    for (int x = 0; x < width; ++x) {
      uint32_t c = pixels[static_cast<size_t>(y) * width + x];
      rows.insert(rows.end(), {B(c), G(c), R(c)});
    }
    rows.resize(start + stride, 0);
  }
  Bytes out = BmpHeaders(width, height, 0, rows.size(), options);
  PlaceRows(out, 54, options, rows);
  return out;
}

Bytes MakeBmp8(int width, int height, const std::vector<uint32_t>& palette, const std::vector<uint8_t>& indices,
               const BmpOptions& options) {
  BmpOptions o = options;
  o.bits = 8;
  size_t count = o.paletteCount ? o.paletteCount : 256;
  Bytes rows = IndexRowsBottomUp(width, height, indices);
  Bytes out = BmpHeaders(width, height, count, rows.size(), o);
  for (size_t i = 0; i < count; ++i) {
    uint32_t c = i < palette.size() ? palette[i] : 0;
    out.insert(out.end(), {B(c), G(c), R(c), 0});
  }
  PlaceRows(out, out.size(), o, rows);
  return out;
}

Bytes MakeDisguisedBmp24(int width, int height, const std::vector<uint32_t>& pixels) {
  Bytes out(std::begin(imagefmt::kDisguisedSignature), std::end(imagefmt::kDisguisedSignature));
  LEWriter(out).U32(imagefmt::EncodeDisguisedSize(width, height));
  out.push_back(0);
  Bytes p, q;
  for (uint32_t c : pixels) {
    p.insert(p.end(), {G(c), R(c)});
    q.push_back(B(c));
  }
  out.insert(out.end(), p.begin(), p.end());
  out.insert(out.end(), q.begin(), q.end());
  return out;
}

Bytes MakeDisguisedBmp8(int width, int height, const std::vector<uint32_t>& palette,
                        const std::vector<uint8_t>& indices) {
  Bytes out(std::begin(imagefmt::kDisguisedSignature), std::end(imagefmt::kDisguisedSignature));
  LEWriter w(out);
  w.U32(imagefmt::EncodeDisguisedSize(width, height));
  w.U8(1);
  w.U32(static_cast<uint32_t>(palette.size()));
  Bytes a, b;
  for (uint32_t c : palette) {
    a.insert(a.end(), {G(c), B(c)});
    b.insert(b.end(), {0x5A, R(c)});
  }
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  Bytes rows = IndexRowsBottomUp(width, height, indices);
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

Bytes MakeTga(int width, int height, int bits, const std::vector<uint32_t>& pixels, bool runLength) {
  Bytes out(18, 0);
  out[2] = runLength ? 10 : 2;
  StoreLE16(out.data() + 12, static_cast<uint16_t>(width));
  StoreLE16(out.data() + 14, static_cast<uint16_t>(height));
  out[16] = static_cast<uint8_t>(bits);
  std::vector<uint32_t> order;  // bottom row first
  for (int y = height - 1; y >= 0; --y)
    order.insert(order.end(), pixels.begin() + static_cast<size_t>(y) * width,
                 pixels.begin() + static_cast<size_t>(y + 1) * width);
  auto put = [&](uint32_t c) {
    out.insert(out.end(), {B(c), G(c), R(c)});
    if (bits == 32) out.push_back(A(c));
  };
  if (!runLength) {
    for (uint32_t c : order) put(c);
    return out;
  }
  for (size_t i = 0; i < order.size();) {
    size_t run = 1;
    while (i + run < order.size() && run < 128 && order[i + run] == order[i]) ++run;
    if (run > 1) {
      out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
      put(order[i]);
      i += run;
      continue;
    }
    size_t raw = 1;
    while (i + raw < order.size() && raw < 128 && (i + raw + 1 >= order.size() || order[i + raw] != order[i + raw + 1]))
      ++raw;
    out.push_back(static_cast<uint8_t>(raw - 1));
    for (size_t k = 0; k < raw; ++k) put(order[i + k]);
    i += raw;
  }
  return out;
}

namespace {

void PngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  const size_t at = out->size();
  out->resize(at + length);
  std::memcpy(out->data() + at, data, length);
}

Bytes WritePng(int width, int height, int colourType, const std::vector<Bytes>& rows,
               const std::vector<png_color>& palette = {}, const Bytes& alphas = {}) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("png write failed");
  png_set_write_fn(png, &out, PngWriteToVector, nullptr);
  png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  png_write_info(png, info);
  for (const Bytes& row : rows) png_write_row(png, row.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

namespace {

// The rows of a picture with `channels` bytes a pixel (R G B, then A when there are four), each row
// sized once: the walks turn whole screens into pictures, and a byte at a time adds up there.
std::vector<Bytes> PixelRows(int width, int height, const std::vector<uint32_t>& pixels, size_t channels) {
  std::vector<Bytes> rows(static_cast<size_t>(height), Bytes(static_cast<size_t>(width) * channels));
  for (int y = 0; y < height; ++y) {
    uint8_t* out = rows[static_cast<size_t>(y)].data();
    const uint32_t* in = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x, out += channels) {
      const uint32_t c = in[x];
      out[0] = R(c);
      out[1] = G(c);
      out[2] = B(c);
      if (channels == 4) out[3] = A(c);
    }
  }
  return rows;
}

}  // namespace

Bytes MakePngRgba(int width, int height, const std::vector<uint32_t>& pixels) {
  return WritePng(width, height, PNG_COLOR_TYPE_RGB_ALPHA, PixelRows(width, height, pixels, 4));
}

Bytes MakePngRgb(int width, int height, const std::vector<uint32_t>& pixels) {
  return WritePng(width, height, PNG_COLOR_TYPE_RGB, PixelRows(width, height, pixels, 3));
}

Bytes MakePngPalette(int width, int height, const std::vector<uint32_t>& paletteArgb, const std::vector<uint8_t>& indices) {
  std::vector<png_color> palette;
  Bytes alphas;
  for (uint32_t c : paletteArgb) {
    palette.push_back({R(c), G(c), B(c)});
    alphas.push_back(A(c));
  }
  std::vector<Bytes> rows(height);
  for (int y = 0; y < height; ++y)
    rows[y].assign(indices.begin() + static_cast<size_t>(y) * width, indices.begin() + static_cast<size_t>(y + 1) * width);
  return WritePng(width, height, PNG_COLOR_TYPE_PALETTE, rows, palette, alphas);
}

namespace {

Bytes WriteJpeg(int width, int height, const std::vector<uint32_t>& pixels, int quality, J_COLOR_SPACE space,
                int progression = 0) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  for (int i = 0; i < info.num_components; ++i) {
    info.comp_info[i].h_samp_factor = 1;
    info.comp_info[i].v_samp_factor = 1;
  }
  // 1: the library's progression; 2: a scan per coefficient and component.
  std::vector<jpeg_scan_info> scans;
  if (progression == 1) jpeg_simple_progression(&info);
  if (progression == 2) {
    jpeg_scan_info dc{};
    dc.comps_in_scan = info.num_components;
    for (int c = 0; c < info.num_components; ++c) dc.component_index[c] = c;
    scans.push_back(dc);
    for (int c = 0; c < info.num_components; ++c) {
      for (int k = 1; k < 64; ++k) {
        jpeg_scan_info ac{};
        ac.comps_in_scan = 1;
        ac.component_index[0] = c;
        ac.Ss = ac.Se = k;
        scans.push_back(ac);
      }
    }
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  Bytes row(static_cast<size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x) {
      uint32_t c = pixels[static_cast<size_t>(info.next_scanline) * width + x];
      row[x * 3] = R(c);
      row[x * 3 + 1] = G(c);
      row[x * 3 + 2] = B(c);
    }
    JSAMPROW rowPointer = row.data();
    jpeg_write_scanlines(&info, &rowPointer, 1);
  }
  jpeg_finish_compress(&info);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

}  // namespace

Bytes MakeJpeg(int width, int height, const std::vector<uint32_t>& pixels, int quality) {
  return WriteJpeg(width, height, pixels, quality, JCS_RGB);
}

Bytes MakeProgressiveJpeg(int width, int height, const std::vector<uint32_t>& pixels, bool manyScans) {
  return WriteJpeg(width, height, pixels, 90, JCS_RGB, manyScans ? 2 : 1);
}

Bytes MakeJpegYcc(int width, int height, const std::vector<uint32_t>& pixels) {
  return WriteJpeg(width, height, pixels, 100, JCS_YCbCr);
}

namespace {

// Packs codes least significant bit first.
class BitWriter {
 public:
  void Put(int code, int width) {
    for (int i = 0; i < width; ++i) {
      if (m_bit == 0) m_out.push_back(0);
      m_out.back() |= static_cast<uint8_t>(((code >> i) & 1) << m_bit);
      m_bit = (m_bit + 1) & 7;
    }
  }
  Bytes Take() { return std::move(m_out); }

 private:
  Bytes m_out;
  int m_bit = 0;
};

}  // namespace

Bytes PackCodes(const std::vector<std::pair<int, int>>& codesAndWidths) {
  BitWriter bits;
  for (auto [code, width] : codesAndWidths) bits.Put(code, width);
  return bits.Take();
}

Bytes LzwEncode(int minCodeSize, const std::vector<uint8_t>& indices) {
  const int clear = 1 << minCodeSize, end = clear + 1;
  BitWriter bits;
  std::map<std::pair<int, int>, int> dictionary;
  int encoderNext = clear + 2;
  // The decoder adds an entry for every code after the first one since a clear; its code width
  // follows its own next free code, which trails the encoder's by one.
  int decoderNext = clear + 2, width = minCodeSize + 1;
  bool first = true;
  auto emit = [&](int code) {
    bits.Put(code, width);
    if (!first && decoderNext < 4096) {
      if (++decoderNext == (1 << width) && width < 12) ++width;
    }
    first = false;
  };
  auto reset = [&] {
    bits.Put(clear, width);
    dictionary.clear();
    encoderNext = decoderNext = clear + 2;
    width = minCodeSize + 1;
    first = true;
  };
  reset();
  if (indices.empty()) {
    bits.Put(end, width);
    return bits.Take();
  }
  int current = indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    int c = indices[i];
    auto it = dictionary.find({current, c});
    if (it != dictionary.end()) {
      current = it->second;
      continue;
    }
    emit(current);
    if (encoderNext < 4096) {
      dictionary[{current, c}] = encoderNext++;
    } else {
      reset();
    }
    current = c;
  }
  emit(current);
  bits.Put(end, width);
  return bits.Take();
}

GifWriter::GifWriter(int width, int height, const std::vector<uint32_t>& globalTable, uint8_t background) {
  const char* magic = "GIF89a";
  m_bytes.assign(magic, magic + 6);
  LEWriter w(m_bytes);
  w.U16(static_cast<uint16_t>(width));
  w.U16(static_cast<uint16_t>(height));
  size_t n = 2;
  int bitsMinus1 = 0;
  while (n < globalTable.size()) n <<= 1, ++bitsMinus1;
  m_bytes.push_back(globalTable.empty() ? 0 : static_cast<uint8_t>(0x80 | bitsMinus1));
  m_bytes.push_back(background);
  m_bytes.push_back(0);
  Table(globalTable);
}

void GifWriter::Table(const std::vector<uint32_t>& table) {
  if (table.empty()) return;
  size_t n = 2;
  while (n < table.size()) n <<= 1;
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = i < table.size() ? table[i] : 0;
    m_bytes.insert(m_bytes.end(), {R(c), G(c), B(c)});
  }
}

GifWriter& GifWriter::GraphicControl(uint16_t delay, bool transparent, uint8_t transparentIndex) {
  m_bytes.insert(m_bytes.end(), {0x21, 0xF9, 4, static_cast<uint8_t>(transparent ? 1 : 0)});
  LEWriter(m_bytes).U16(delay);
  m_bytes.insert(m_bytes.end(), {transparentIndex, 0});
  return *this;
}

GifWriter& GifWriter::Netscape(uint16_t loops) {
  const char* id = "NETSCAPE2.0";
  m_bytes.insert(m_bytes.end(), {0x21, 0xFF, 11});
  m_bytes.insert(m_bytes.end(), id, id + 11);
  m_bytes.insert(m_bytes.end(), {3, 1});
  LEWriter(m_bytes).U16(loops);
  m_bytes.push_back(0);
  return *this;
}

GifWriter& GifWriter::Comment(const std::string& text) {
  m_bytes.insert(m_bytes.end(), {0x21, 0xFE, static_cast<uint8_t>(text.size())});
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
  m_bytes.push_back(0);
  return *this;
}

GifWriter& GifWriter::Image(int left, int top, int width, int height, const std::vector<uint8_t>& indices,
                            const std::vector<uint32_t>& localTable, int minCodeSize) {
  return RawImage(left, top, width, height, minCodeSize, LzwEncode(minCodeSize, indices), localTable);
}

GifWriter& GifWriter::RawImage(int left, int top, int width, int height, int minCodeSize, const Bytes& codeStream,
                               const std::vector<uint32_t>& localTable) {
  m_bytes.push_back(0x2C);
  LEWriter w(m_bytes);
  for (int v : {left, top, width, height}) w.U16(static_cast<uint16_t>(v));
  int bitsMinus1 = 0;
  for (size_t n = 2; n < localTable.size(); n <<= 1) ++bitsMinus1;
  m_bytes.push_back(localTable.empty() ? 0 : static_cast<uint8_t>(0x80 | bitsMinus1));
  Table(localTable);
  m_bytes.push_back(static_cast<uint8_t>(minCodeSize));
  for (size_t i = 0; i < codeStream.size(); i += 255) {
    size_t n = std::min<size_t>(255, codeStream.size() - i);
    m_bytes.push_back(static_cast<uint8_t>(n));
    m_bytes.insert(m_bytes.end(), codeStream.begin() + i, codeStream.begin() + i + n);
  }
  m_bytes.push_back(0);
  return *this;
}

GifWriter& GifWriter::Trailer() {
  m_bytes.push_back(0x3B);
  return *this;
}

Bytes MakeImf(float version, const ImfLayers& layers, int32_t lastLayerOverride) {
  Bytes out;
  LEWriter w(out);
  w.F32(version);
  w.U32(0);
  w.U32(static_cast<uint32_t>(lastLayerOverride != INT32_MIN ? lastLayerOverride
                                                                   : static_cast<int32_t>(layers.size()) - 1));
  for (const auto& layer : layers) {
    w.U32(static_cast<uint32_t>(layer.size()));
    for (const auto& action : layer) {
      w.U32(static_cast<uint32_t>(action.size()));
      for (const ImfMotion& m : action) {
        w.U32(static_cast<uint32_t>(m.priority));
        w.U32(static_cast<uint32_t>(m.x));
        w.U32(static_cast<uint32_t>(m.y));
      }
    }
  }
  return out;
}

Bytes Compress(const Bytes& bytes) {
  Bytes out;
  if (!CompressZlib(bytes.data(), bytes.size(), out)) throw std::runtime_error("compress");
  return out;
}

std::string WriteDataFile(const std::string& root, const std::string& name, const Bytes& bytes) {
  const std::string relative = "data/" + DiskNameOf(name);
  std::filesystem::create_directories(root + "/data");
  std::filesystem::path path = std::filesystem::path(root + "/" + relative).lexically_normal();
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
  return path.string();
}

}  // namespace kestest
