// Decoding a 1024 x 768 picture through CBitmapRes against the bare decode of the same file into a
// plain buffer (libpng and libjpeg-turbo in their native RGB layout; for BMP the plain loop that
// turns the stored rows into 32-bit pixels). Both run in every iteration, so the "ratio" counter
// compares them under the same conditions; the target is at most 1.3.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>

#include "bench_target.h"
#include "resources/bitmapres.h"
#include "support/image_writers.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// A picture with smooth regions, edges and some noise, as interface art and loading screens have.
const std::vector<uint32_t>& Picture() {
  static const std::vector<uint32_t> pixels = [] {
    std::vector<uint32_t> p(size_t{kWidth} * kHeight);
    std::mt19937 random(11);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint32_t noise = random() % 24;
        uint32_t r = (x * 255 / kWidth + noise) & 0xFF, g = (y * 255 / kHeight) & 0xFF;
        uint32_t b = ((x / 64 + y / 64) % 2 ? 200 : 40) + noise / 4;
        p[static_cast<size_t>(y) * kWidth + x] = kestest::Rgb(r, g, b);
      }
    }
    return p;
  }();
  return pixels;
}

void BarePng(const kestest::Bytes& file, std::vector<uint8_t>& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  png_image_begin_read_from_memory(&image, file.data(), file.size());
  image.format = PNG_FORMAT_RGB;
  out.resize(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, out.data(), 0, nullptr);
}

void BareJpeg(const kestest::Bytes& file, std::vector<uint8_t>& out) {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), file.size());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.resize(size_t{info.output_width} * info.output_height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.data() + size_t{info.output_scanline} * info.output_width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

void BareBmp(const kestest::Bytes& file, std::vector<uint32_t>& out) {
  out.resize(size_t{kWidth} * kHeight);
  const size_t stride = (size_t{kWidth} * 3 + 3) & ~size_t{3};
  for (int r = 0; r < kHeight; ++r) {
    const uint8_t* src = file.data() + 54 + r * stride;
    uint32_t* dst = out.data() + static_cast<size_t>(kHeight - 1 - r) * kWidth;
    for (int x = 0; x < kWidth; ++x, src += 3) dst[x] = 0xFF000000u | (src[2] << 16) | (src[1] << 8) | src[0];
  }
}

double DecodeSeconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Compare(benchmark::State& state, const char* name, const kestest::Bytes& file, const std::function<void()>& bare) {
  CBitmapRes image;
  double bareTotal = 0, resTotal = 0;
  for (auto _ : state) {
    bareTotal += DecodeSeconds(bare);
    resTotal += DecodeSeconds([&] {
      if (!image.DecodeImage(name, file.data(), static_cast<uint32_t>(file.size()), false))
        state.SkipWithError("decode");
    });
    benchmark::DoNotOptimize(image.GetData());
  }
  double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bareTotal / n * 1e3;
  state.counters["res_ms"] = resTotal / n * 1e3;
  TargetReport(state).AtMost("ratio", resTotal / bareTotal, 1.3);
}

void BM_Png(benchmark::State& state) {
  static const kestest::Bytes file = kestest::MakePngRgb(kWidth, kHeight, Picture());
  std::vector<uint8_t> out;
  Compare(state, "pic.png", file, [&] { BarePng(file, out); });
}

void BM_Jpeg(benchmark::State& state) {
  static const kestest::Bytes file = kestest::MakeJpeg(kWidth, kHeight, Picture(), 90);
  std::vector<uint8_t> out;
  Compare(state, "pic.jpg", file, [&] { BareJpeg(file, out); });
}

void BM_Bmp24(benchmark::State& state) {
  static const kestest::Bytes file = kestest::MakeBmp24(kWidth, kHeight, Picture());
  std::vector<uint32_t> out;
  Compare(state, "pic.bmp", file, [&] { BareBmp(file, out); });
}

}  // namespace

BENCHMARK(BM_Png)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bmp24)->Unit(benchmark::kMillisecond);
