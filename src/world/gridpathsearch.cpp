#include "world/gridpathsearch.h"

#include <cmath>
#include <cstdlib>

#include "resources/attrres.h"
#include "world/cellpath.h"

namespace {

struct Step {
  int32_t dx, dy, direction, cost;
};
// The neighbours in the order they are tried.
constexpr Step kSteps[8] = {{1, -1, 5, 14}, {1, 0, 6, 10},  {1, 1, 7, 14},   {0, 1, 0, 10},
                            {-1, 1, 1, 14}, {-1, 0, 2, 10}, {-1, -1, 3, 14}, {0, -1, 4, 10}};
constexpr size_t kOpenReserve = 4096;
constexpr float kDiagonal = 1.414f;

bool Blocks(const CAttrCell* cell) { return !cell || cell->type == 1 || cell->type == 5; }

}  // namespace

CGridPathSearch::CGridPathSearch() { m_open.reserve(kOpenReserve); }

CGridPathSearch::~CGridPathSearch() = default;

int32_t CGridPathSearch::Estimate(int32_t x, int32_t y) const {
  return 10 * (std::abs(x - m_goalX) + std::abs(y - m_goalY));
}

int32_t CGridPathSearch::GetAttrWidth() const { return m_attr ? m_attr->GetGridWidth() : 0; }

int32_t CGridPathSearch::GetAttrHeight() const { return m_attr ? m_attr->GetGridHeight() : 0; }

bool CGridPathSearch::IsWalkable(int32_t x, int32_t y) const { return m_attr && m_attr->IsWalkableCell(x, y); }

void CGridPathSearch::Reset() {
  m_open.clear();
  m_nodeCount = 0;
  const size_t cells = static_cast<size_t>(GetAttrWidth()) * static_cast<size_t>(GetAttrHeight());
  if (m_cellStamp.size() != cells) {
    m_cellStamp.assign(cells, 0);
    m_cellNode.assign(cells, 0);
    m_searchStamp = 0;
  }
  // The unlimited store takes a node for every cell at most: sized before a search, never during one.
  if (m_unlimited && m_store.size() < cells + 1) m_store.resize(cells + 1);
  if (++m_searchStamp == 0) {
    std::fill(m_cellStamp.begin(), m_cellStamp.end(), 0u);
    m_searchStamp = 1;
  }
}

CGridPathSearch::Node* CGridPathSearch::GetNode(int32_t x, int32_t y) {
  const int32_t w = GetAttrWidth();
  if (x < 0 || y < 0 || x >= w || y >= GetAttrHeight()) return nullptr;
  const size_t key = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
  Node* node = nullptr;
  if (m_cellStamp[key] == m_searchStamp) {
    const int32_t i = m_cellNode[key];
    return m_unlimited ? &m_store[static_cast<size_t>(i)] : &m_pool[static_cast<size_t>(i)];
  }
  if (m_unlimited) {
    if (static_cast<size_t>(m_nodeCount) >= m_store.size()) return nullptr;
    node = &m_store[static_cast<size_t>(m_nodeCount)];
  } else {
    if (m_nodeCount >= kPoolSize) return nullptr;
    node = &m_pool[static_cast<size_t>(m_nodeCount)];
  }
  m_cellStamp[key] = m_searchStamp;
  m_cellNode[key] = m_nodeCount++;
  node->x = x;
  node->y = y;
  node->state = 0;
  node->heapIndex = -1;
  return node;
}

bool CGridPathSearch::CanStep(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, uint8_t mode) const {
  if (!m_attr) return false;
  const CAttrCell* target = m_attr->GetCell(toX, toY);
  if (!target || target->type == 1 || (target->type == 5 && mode != kModeEnterType5)) return false;
  if (fromX == toX || fromY == toY) return true;
  // No corner is cut past a blocked cell, whatever the mode.
  return !Blocks(m_attr->GetCell(fromX, toY)) && !Blocks(m_attr->GetCell(toX, fromY));
}

void CGridPathSearch::SiftUp(int32_t index) {
  Node* node = m_open[static_cast<size_t>(index)];
  while (index > 0) {
    const int32_t parent = (index - 1) / 2;
    Node* above = m_open[static_cast<size_t>(parent)];
    if (!(above->f > node->f)) break;
    m_open[static_cast<size_t>(index)] = above;
    above->heapIndex = index;
    index = parent;
  }
  m_open[static_cast<size_t>(index)] = node;
  node->heapIndex = index;
}

void CGridPathSearch::PushOpen(Node* node) {
  m_open.push_back(node);
  SiftUp(static_cast<int32_t>(m_open.size()) - 1);
}

CGridPathSearch::Node* CGridPathSearch::PopOpen() {
  Node* top = m_open.front();
  top->heapIndex = -1;
  Node* last = m_open.back();
  m_open.pop_back();
  if (m_open.empty()) return top;
  // The hole at the top sinks to the bottom along the smaller children (the right one on ties), and
  // the former last entry rises from there.
  const int32_t size = static_cast<int32_t>(m_open.size());
  int32_t hole = 0;
  for (int32_t child = 1; child < size; child = 2 * hole + 1) {
    if (child + 1 < size && !(m_open[static_cast<size_t>(child)]->f < m_open[static_cast<size_t>(child + 1)]->f)) {
      ++child;
    }
    m_open[static_cast<size_t>(hole)] = m_open[static_cast<size_t>(child)];
    m_open[static_cast<size_t>(hole)]->heapIndex = hole;
    hole = child;
  }
  m_open[static_cast<size_t>(hole)] = last;
  SiftUp(hole);
  return top;
}

bool CGridPathSearch::TryOpen(Node* parent, int32_t cost, int32_t x, int32_t y, int32_t direction) {
  const int32_t g = parent->g + cost;
  Node* node = GetNode(x, y);
  if (!node) return false;
  if (node->state == 0) {
    node->parent = parent;
    node->state = 1;
    node->g = g;
    node->f = g + Estimate(x, y);
    node->direction = direction;
    PushOpen(node);
    return true;
  }
  if (g >= node->g) return true;
  node->parent = parent;
  node->g = g;
  node->f = g + Estimate(x, y);
  node->direction = direction;
  if (node->state == 1) {
    SiftUp(node->heapIndex);
  } else {
    // A closed cell reached again more cheaply is opened again, and goes back on the open list to be
    // expanded anew.
    node->state = 1;
    PushOpen(node);
  }
  return true;
}

bool CGridPathSearch::FindPath(uint32_t startTime, int32_t startX, int32_t startY, int32_t startSubX, int32_t startSubY,
                               int32_t goalX, int32_t goalY, int32_t timePerCell, CCellPath& path, uint8_t mode) {
  m_goalX = goalX;
  m_goalY = goalY;
  if (startX == goalX && startY == goalY) return false;
  path.ResetCursor();
  Reset();
  // A goal off the grid is no cell a step enters: the search would take every cell it could reach
  // (or its whole pool) to fail.
  if (!m_attr || !m_attr->GetCell(goalX, goalY)) return false;
  Node* start = GetNode(startX, startY);
  if (!start) return false;
  start->state = 1;
  start->parent = nullptr;
  start->g = 0;
  start->f = Estimate(startX, startY);
  start->direction = 0;
  PushOpen(start);
  while (!m_open.empty()) {
    Node* node = PopOpen();
    if (node->x == goalX && node->y == goalY) {
      BuildPath(startTime, node, timePerCell, startX, startY, startSubX, startSubY, path);
      return true;
    }
    for (const Step& s : kSteps) {
      const int32_t x = node->x + s.dx, y = node->y + s.dy;
      if (CanStep(node->x, node->y, x, y, mode) && !TryOpen(node, s.cost, x, y, s.direction)) return false;
    }
    node->state = 2;
  }
  return false;
}

void CGridPathSearch::BuildPath(uint32_t startTime, const Node* goal, int32_t timePerCell, int32_t startX,
                                int32_t startY, int32_t startSubX, int32_t startSubY, CCellPath& path) const {
  size_t count = 0;
  for (const Node* n = goal; n; n = n->parent) ++count;
  path.m_steps.resize(count);
  size_t i = count;
  for (const Node* n = goal; n; n = n->parent) path.m_steps[--i] = {n->x, n->y, n->direction, 0};
  // The start step is reached by no step: it keeps the direction of the first.
  if (count > 1) path.m_steps[0].direction = path.m_steps[1].direction;
  const auto start = [](int32_t cell, int32_t sub) {
    return cell <= 0 ? static_cast<float>(sub) / 16 : static_cast<float>(cell) - 0.5f + static_cast<float>(sub) / 16;
  };
  path.SetStartX(start(startX, startSubX));
  path.SetStartY(start(startY, startSubY));
  if (count < 2) return;
  // A speed of 0 or less (a server's bad record) makes every step take no time.
  const int32_t perCell = std::max(timePerCell, 0);
  path.m_steps[0].time = startTime;
  path.m_steps[1].time = path.GetFirstStepTime(startTime, perCell);
  for (size_t k = 2; k < count; ++k) {
    const uint32_t step = path.m_steps[k].direction % 2 == 0
                              ? static_cast<uint32_t>(perCell)
                              : static_cast<uint32_t>(static_cast<float>(perCell) * kDiagonal);
    path.m_steps[k].time = path.m_steps[k - 1].time + step;
  }
}

bool CGridPathSearch::SelectMapAttr(const std::string& mapName) {
  auto it = m_attrCache.find(mapName);
  if (it == m_attrCache.end()) {
    auto attr = std::make_unique<C3dAttr>();
    // A grid whose file cannot be read stays empty: searches on it find nothing.
    attr->Load((mapName + ".gat").c_str());
    it = m_attrCache.emplace(mapName, std::move(attr)).first;
  }
  m_attr = it->second.get();
  return true;
}

void CGridPathSearch::ClearAttrCache() {
  for (const auto& entry : m_attrCache) {
    if (m_attr == entry.second.get()) m_attr = nullptr;
  }
  m_attrCache.clear();
}
