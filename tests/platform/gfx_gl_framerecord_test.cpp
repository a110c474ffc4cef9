// The frame recorder writes what the floor of the idle map's benchmark draws: each part's rows,
// every draw as the triangles the rasteriser gets, and only one frame in 64.
#include "platform/gfx_gl_framerecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using plat::gl::FrameRecorder;
using plat::gl::RecordedDrawState;

std::vector<std::string> Rows(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> rows;
  for (std::string line; std::getline(file, line);) rows.push_back(line);
  return rows;
}

// The x of each corner of a draw row, in order.
std::vector<float> CornerXs(const std::string& row) {
  std::istringstream fields(row);
  std::string word;
  for (int tab = 0; tab < 8 && std::getline(fields, word, '\t');) ++tab;
  std::vector<float> xs;
  for (std::string corner; std::getline(fields, corner, '\t');) xs.push_back(std::stof(corner));
  return xs;
}

std::vector<gfx::ScreenVertex> Corners(std::initializer_list<float> xs) {
  std::vector<gfx::ScreenVertex> corners;
  for (float x : xs) corners.push_back({x, 0, 0.5f, 1, 0xFFFFFFFF, 0xFF000000, 0, 0});
  return corners;
}

TEST(GlFrameRecord, WritesEachPartWithItsClearsAndTriangles) {
  kestest::TempDir folder;
  FrameRecorder recorder(folder.Path());
  const RECT part{2, 3, 40, 50};
  recorder.Clip(&part);
  recorder.Clear(3, 0xFF102030, 1);
  RecordedDrawState state;
  state.depthFunc = gfx::CMP_LESSEQUAL;
  state.alphaFunc = gfx::CMP_GREATEREQUAL;
  state.alphaRef = 207;
  const auto strip = Corners({0, 1, 2, 3});
  recorder.Draw(state, gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, strip.data(), 4, nullptr, 0);
  const auto fan = Corners({10, 11, 12, 13});
  const uint16_t picked[] = {3, 0, 1, 2};
  recorder.Draw(state, gfx::PT_TRIANGLEFAN, gfx::kFvfScreen, fan.data(), 4, picked, 4);
  recorder.Draw(state, gfx::PT_LINELIST, gfx::kFvfScreen, fan.data(), 2, nullptr, 0);  // no triangles: no row
  recorder.Present();

  const std::vector<std::string> rows = Rows(folder.File("frame-0.tsv"));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "rect\t2\t3\t40\t50");
  EXPECT_EQ(rows[1], "clear\t3\tff102030\t1");
  EXPECT_EQ(rows[2].substr(0, 20), "draw\t0 0\t4 0\t7 207\t0");
  // The strip's second triangle keeps the strip's winding; the fan follows its indices.
  EXPECT_EQ(CornerXs(rows[2]), (std::vector<float>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(CornerXs(rows[3]), (std::vector<float>{13, 10, 11, 13, 11, 12}));
}

TEST(GlFrameRecord, WritesOneFrameInSixtyFour) {
  kestest::TempDir folder;
  FrameRecorder recorder(folder.Path());
  const RECT part{0, 0, 8, 8};
  for (int frame = 0; frame < 130; ++frame) {
    recorder.Clip(&part);
    recorder.Present();
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"frame-0.tsv", "frame-128.tsv", "frame-64.tsv"}));
}

}  // namespace
