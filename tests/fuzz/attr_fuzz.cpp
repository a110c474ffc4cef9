// Cell attribute files: the grid must fit the input, and every query must stay inside the grid. The
// grid is then searched for paths, laid under a ground and a scene tree, and its overlays drawn in
// one recorded frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "resources/attrres.h"
#include "world/cellpath.h"
#include "world/gridpathsearch.h"
#include "world/ground.h"
#include "world/scenequadnode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  C3dAttr attr;
  if (!attr.Parse(data, size)) return 0;
  const int w = attr.GetGridWidth(), h = attr.GetGridHeight();
  volatile float sum = 0;
  for (int y = -1; y <= h && y < 64; ++y) {
    for (int x = -1; x <= w && x < 64; ++x) {
      sum = sum + attr.GetHeight(x * 5.0f - w * 2.5f + 2.5f, y * 5.0f - h * 2.5f + 2.5f);
      sum = sum + static_cast<float>(attr.GetCellTypeAt(x * 5.0f - w * 2.5f, y * 5.0f - h * 2.5f));
      sum = sum + (attr.IsWalkableCell(x, y) ? 1.0f : 0.0f);
      CRay ray{{x * 5.0f - w * 2.5f, 100.0f, y * 5.0f - h * 2.5f}, {0.1f, -1.0f, 0.2f}};
      sum = sum + attr.IntersectRayCell(ray, x, y);
    }
  }
  // A parsed side can be as large as INT32_MAX when the other is 0, so the margin is added in 64 bits.
  const auto past = [](int side) { return static_cast<int32_t>(std::min<int64_t>(int64_t{side} + 3, INT32_MAX)); };
  const int32_t rect[4] = {-3, -3, past(w), past(h)};
  float min, max;
  attr.GetHeightRange(rect, min, max);

  CGridPathSearch search;
  search.SetAttr(&attr);
  CCellPath path;
  for (const uint8_t mode : {uint8_t{0}, CGridPathSearch::kModeEnterType5}) {
    if (search.FindPath(100, 0, 0, 8, 8, w - 1, h - 1, 150, path, mode)) {
      float x, y;
      int32_t direction;
      uint32_t next;
      path.GetTimedPathPoint(150, x, y, direction);
      path.GetStepAt(150, next, x, y);
    }
  }
  CFrameRenderer* renderer = FuzzFrameRenderer();
  C3dGround15 ground;
  ground.SetSize(w / 2, h / 2);
  ground.SetAttr(&attr);
  ground.BuildLightGrid();
  const CMatrix view = FuzzCameraView();
  for (int i = -1; i < 5; ++i) {
    ground.RenderGridCell(view, w / 2 + i, h / 2 - i, 0x80FFFFFF);
    ground.RenderCellSprite(view, w / 2 - i, h / 2 + i, 0x80FFFFFF, nullptr);
  }
  CSceneQuadNode root;
  root.m_min = {w * -2.5f, 0, h * -2.5f};
  root.m_max = {w * 2.5f - 1, 0, h * 2.5f - 1};
  root.Subdivide(0);
  CSceneQuadNode::SetAttrRects(&root, &attr, 0);
  CSceneQuadNode::UpdateBounds(&root, 0);
  FuzzDrawFrame(renderer);
  return 0;
}
