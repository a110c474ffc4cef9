// Path search on a 400 x 400 cell grid with obstacles: CGridPathSearch (with the navigation's
// unlimited store, so that long routes fit) against a plain A* of flat nodes and a
// std::priority_queue under the same rules (costs, estimate, neighbour order, blocked corners), on
// the same pairs of cells, short and long, in one run. Target: the search takes at most twice the
// plain one's time (counter search_over_plain <= 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

#include "bench_target.h"
#include "resources/attrres.h"
#include "support/map_writers.h"
#include "world/cellpath.h"
#include "world/gridpathsearch.h"

namespace {

constexpr int32_t kSide = 400;

uint32_t Hash(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  return v ^ (v >> 16);
}

// Blocked blocks of a few cells scattered over a fifth of the map, and walls with gaps.
C3dAttr* MakeGrid() {
  kestest::GatFile gat;
  gat.width = gat.height = kSide;
  gat.cells.assign(static_cast<size_t>(kSide) * kSide, {{0, 0, 0, 0}, 0});
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      const bool block = Hash(static_cast<uint32_t>((y / 3) * 1000 + x / 3)) % 100 < 18;
      const bool wall = (x % 50 == 25 && y % 40 > 5) || (y % 60 == 30 && x % 45 > 4);
      if (block || wall) gat.cells[static_cast<size_t>(y * kSide + x)].type = 1;
    }
  }
  const kestest::Bytes bytes = kestest::MakeGat(gat);
  auto* attr = new C3dAttr();
  attr->Parse(bytes.data(), bytes.size());
  return attr;
}

const C3dAttr& Grid() {
  static const C3dAttr* grid = MakeGrid();
  return *grid;
}

// The plain A*: every cell's node in one array, a binary heap of (f, cell) with stale entries left
// in it, the same rules as the client's search.
class PlainSearch {
 public:
  explicit PlainSearch(const C3dAttr& attr) : m_attr(attr), m_nodes(static_cast<size_t>(kSide) * kSide) {}

  bool Find(int32_t sx, int32_t sy, int32_t gx, int32_t gy, std::vector<int32_t>& path) {
    ++m_search;  // every node of an earlier search counts as unreached
    using Entry = std::pair<int32_t, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const auto estimate = [&](int32_t x, int32_t y) { return 10 * (std::abs(x - gx) + std::abs(y - gy)); };
    Node& start = At(Index(sx, sy));
    start.state = 1;
    start.f = estimate(sx, sy);
    open.push({start.f, Index(sx, sy)});
    static constexpr int32_t kSteps[8][3] = {{1, -1, 14}, {1, 0, 10},  {1, 1, 14},   {0, 1, 10},
                                             {-1, 1, 14}, {-1, 0, 10}, {-1, -1, 14}, {0, -1, 10}};
    while (!open.empty()) {
      const auto [f, at] = open.top();
      open.pop();
      Node& node = At(static_cast<size_t>(at));
      if (node.state != 1 || f != node.f) continue;
      const int32_t x = at % kSide, y = at / kSide;
      if (x == gx && y == gy) {
        path.clear();
        for (int32_t i = at; i >= 0; i = At(static_cast<size_t>(i)).parent) path.push_back(i);
        return true;
      }
      for (const auto& s : kSteps) {
        const int32_t nx = x + s[0], ny = y + s[1];
        if (!CanStep(x, y, nx, ny)) continue;
        Node& next = At(Index(nx, ny));
        const int32_t g = node.g + s[2];
        if (next.state != 0 && g >= next.g) continue;
        next = {g, g + estimate(nx, ny), at, 1, m_search};
        open.push({next.f, static_cast<int32_t>(Index(nx, ny))});
      }
      node.state = 2;
    }
    return false;
  }

 private:
  struct Node {
    int32_t g = 0, f = 0, parent = -1, state = 0;
    uint32_t search = 0;
  };
  Node& At(size_t i) {
    Node& n = m_nodes[i];
    if (n.search != m_search) n = {0, 0, -1, 0, m_search};
    return n;
  }
  static size_t Index(int32_t x, int32_t y) { return static_cast<size_t>(y) * kSide + static_cast<size_t>(x); }
  bool Blocks(int32_t x, int32_t y) const {
    const CAttrCell* c = m_attr.GetCell(x, y);
    return !c || c->type == 1 || c->type == 5;
  }
  bool CanStep(int32_t fx, int32_t fy, int32_t tx, int32_t ty) const {
    if (Blocks(tx, ty)) return false;
    return fx == tx || fy == ty || (!Blocks(fx, ty) && !Blocks(tx, fy));
  }
  const C3dAttr& m_attr;
  std::vector<Node> m_nodes;
  uint32_t m_search = 0;
};

struct Pair {
  int32_t sx, sy, gx, gy;
};

// Open cells, paired so that both searches find a way: short routes of a few cells and long ones
// across most of the map.
std::vector<Pair> Pairs(int32_t span, int count) {
  const C3dAttr& attr = Grid();
  PlainSearch plain(attr);
  std::vector<Pair> out;
  std::vector<int32_t> path;
  for (uint32_t i = 0; static_cast<int>(out.size()) < count && i < 100000; ++i) {
    const uint32_t h = Hash(i * 7919u + static_cast<uint32_t>(span));
    const int32_t sx = static_cast<int32_t>(h % kSide), sy = static_cast<int32_t>((h / kSide) % kSide);
    const uint32_t k = Hash(h);
    const int32_t gx = sx + static_cast<int32_t>(k % (2 * span + 1)) - span;
    const int32_t gy = sy + static_cast<int32_t>((k >> 12) % (2 * span + 1)) - span;
    if (!attr.IsWalkableCell(sx, sy) || !attr.IsWalkableCell(gx, gy) || (sx == gx && sy == gy)) continue;
    if (plain.Find(sx, sy, gx, gy, path)) out.push_back({sx, sy, gx, gy});
  }
  return out;
}

void BM_PathSearchAgainstPlainAStar(benchmark::State& state) {
  const int32_t span = static_cast<int32_t>(state.range(0));
  const std::vector<Pair> pairs = Pairs(span, 24);
  if (pairs.empty()) {
    state.SkipWithError("no pairs of open cells");
    return;
  }
  CGridPathSearch search;
  search.SetUnlimited(true);
  search.SetAttr(&Grid());
  PlainSearch plain(Grid());
  CCellPath path;
  std::vector<int32_t> plainPath;
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, theirs{};
  size_t steps = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const Pair& p : pairs) {
      if (!search.FindPath(1, p.sx, p.sy, 8, 8, p.gx, p.gy, 150, path, CGridPathSearch::kModeDefault)) std::abort();
      steps += path.m_steps.size();
    }
    const auto t1 = Clock::now();
    for (const Pair& p : pairs) {
      if (!plain.Find(p.sx, p.sy, p.gx, p.gy, plainPath)) std::abort();
    }
    const auto t2 = Clock::now();
    ours += t1 - t0;
    theirs += t2 - t1;
  }
  benchmark::DoNotOptimize(steps);
  const double oursUs = std::chrono::duration<double, std::micro>(ours).count() / state.iterations();
  const double theirsUs = std::chrono::duration<double, std::micro>(theirs).count() / state.iterations();
  state.counters["search_us"] = oursUs;
  state.counters["plain_us"] = theirsUs;
  state.counters["pairs"] = static_cast<double>(pairs.size());
  TargetReport(state).AtMost("search_over_plain", oursUs / theirsUs, 2.0);
}

BENCHMARK(BM_PathSearchAgainstPlainAStar)->Arg(12)->ArgName("short")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathSearchAgainstPlainAStar)->Arg(300)->ArgName("long")->Unit(benchmark::kMillisecond);

}  // namespace
