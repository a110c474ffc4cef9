#pragma once
// Path search on a map's attribute grid: A* over the eight neighbours of each cell (10 a straight
// step, 14 a diagonal one, estimate 10 x (|dx| + |dy|), which makes the search greedy), written as a
// timed cell path. Cell types 1 and 5 block (5 can be entered straight in mode 12); a diagonal step
// never cuts a blocked corner.
//
// The instance that moves actors searches with a fixed pool of 149 nodes inside the object and
// allocates nothing while it searches: a search that needs more fails. The navigation's instance
// switches on the unlimited store and keeps the grids of other maps by name.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class C3dAttr;
class CCellPath;

class CGridPathSearch {
 public:
  static constexpr int32_t kPoolSize = 149;
  static constexpr uint8_t kModeEnterType5 = 12;
  // The mode of callers that are not actors.
  static constexpr uint8_t kModeDefault = 13;

  struct Node {
    int32_t x = 0;
    int32_t y = 0;
    Node* parent = nullptr;
    int32_t g = 0;
    int32_t f = 0;
    int32_t state = 0;  // 0 not reached, 1 open, 2 closed
    int32_t direction = 0;
    int32_t heapIndex = -1;  // the node's place in the open list while open
  };

  CGridPathSearch();
  ~CGridPathSearch();
  CGridPathSearch(const CGridPathSearch&) = delete;
  CGridPathSearch& operator=(const CGridPathSearch&) = delete;

  void SetAttr(const C3dAttr* attr) { m_attr = attr; }
  const C3dAttr* GetAttr() const { return m_attr; }
  // start sub-x and sub-y: the position inside the start cell in sixteenths (8, 8 the middle).
  bool FindPath(uint32_t startTime, int32_t startX, int32_t startY, int32_t startSubX, int32_t startSubY, int32_t goalX,
                int32_t goalY, int32_t timePerCell, CCellPath& path, uint8_t mode);
  bool CanStep(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, uint8_t mode) const;
  // The node of a cell, taken from the store on first use in a search; null when the pool is spent.
  Node* GetNode(int32_t x, int32_t y);
  // False only when no node is left.
  bool TryOpen(Node* parent, int32_t cost, int32_t x, int32_t y, int32_t direction);
  void PushOpen(Node* node);
  void Reset();
  bool IsWalkable(int32_t x, int32_t y) const;
  // Makes the cached grid of a map current, loading "<name>.gat" on first use.
  bool SelectMapAttr(const std::string& mapName);
  void ClearAttrCache();
  int32_t GetAttrWidth() const;
  int32_t GetAttrHeight() const;
  void BuildPath(uint32_t startTime, const Node* goal, int32_t timePerCell, int32_t startX, int32_t startY,
                 int32_t startSubX, int32_t startSubY, CCellPath& path) const;
  void SetUnlimited(bool unlimited) { m_unlimited = unlimited; }
  int32_t GetNodeCount() const { return m_nodeCount; }

 private:
  Node* PopOpen();
  void SiftUp(int32_t index);
  int32_t Estimate(int32_t x, int32_t y) const;

  const C3dAttr* m_attr = nullptr;
  int32_t m_goalX = 0;
  int32_t m_goalY = 0;
  int32_t m_nodeCount = 0;
  std::array<Node, kPoolSize> m_pool;
  std::map<std::string, std::unique_ptr<C3dAttr>> m_attrCache;
  bool m_unlimited = false;
  std::vector<Node> m_store;
  // The node index by cell: a node is the cell's while its stamp is the search's. Sized with the grid
  // before a search, never during one.
  std::vector<uint32_t> m_cellStamp;
  std::vector<int32_t> m_cellNode;
  uint32_t m_searchStamp = 0;
  std::vector<Node*> m_open;
};
