#pragma once
// The snapping groups of the main frame windows: the basic information window (id 0) is the
// anchor, a few others are members. Two registered windows are attached when an edge of one lies
// exactly on the opposite edge of the other and the edges overlap. Windows attached to the anchor,
// directly or through others, move with it, and a change of height moves the stack below (or
// above) by the difference. The window manager owns the one object.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class UIWindow;

struct SnapObject {
  static constexpr int kSideLeft = 0;
  static constexpr int kSideAbove = 1;
  static constexpr int kSideRight = 2;
  static constexpr int kSideBelow = 3;
  static constexpr int kSideCount = 4;
  static int Opposite(int side) { return (side + 2) % kSideCount; }

  explicit SnapObject(UIWindow* window) : m_window(window) {}
  virtual ~SnapObject() = default;
  // The side of this window that other touches (0 left, 1 above, 2 right, 3 below), or -1.
  int GetSide(const SnapObject& other) const;

  UIWindow* m_window;
  std::array<std::vector<SnapObject*>, kSideCount> m_neighbours;
  int32_t m_visited = 0;
};

class CSnapMgr {
 public:
  // The window ids handed over right after creation.
  static constexpr int32_t kAnchorId = 0;
  static constexpr std::array<int32_t, 8> kMemberIds = {8, 10, 11, 36, 139, 184, 321, 322};

  CSnapMgr() = default;
  virtual ~CSnapMgr();
  CSnapMgr(const CSnapMgr&) = delete;
  CSnapMgr& operator=(const CSnapMgr&) = delete;

  // The hand-over after a window was created by id: the anchor or a member, nothing for other ids
  // or while rectangle tracking is off.
  void OnWindowCreated(UIWindow* window, int32_t id);

  void RegisterAnchor(UIWindow* window);
  void Register(UIWindow* window);
  void Unregister(UIWindow* window);
  void Clear();
  bool IsRegistered(const UIWindow* window) const { return Find(window) != nullptr; }
  bool IsAnchor(const UIWindow* window) const { return m_anchor && window && m_anchor->m_window == window; }
  bool IsAttachedToAnchor(const UIWindow* window);
  bool AreAttached(const UIWindow* window, const UIWindow* other);

  void BeginGroupDrag(UIWindow* window);
  void GetGroupSnapOffset(UIWindow* window, int& dx, int& dy);
  void MoveGroup(UIWindow* window, int dx, int dy);
  void EndGroupDrag(UIWindow* window);
  void OnWindowResized(UIWindow* window, int dx, int dy, int side);

  const std::vector<std::unique_ptr<SnapObject>>& Objects() const { return m_objects; }

 private:
  SnapObject* Find(const UIWindow* window) const;
  void LinkNeighbours(SnapObject* object);
  void LinkAll();
  void ClearVisited();
  bool Reaches(SnapObject* from, const SnapObject* to);
  // The windows attached to the anchor, in list order.
  std::vector<UIWindow*> AnchorGroup();
  int ChainHeight(SnapObject* start, int side) const;
  bool IsAboveAnchor(SnapObject* object);
  void MoveWindowBy(UIWindow* window, int dx, int dy);

  SnapObject* m_anchor = nullptr;
  std::vector<std::unique_ptr<SnapObject>> m_objects;  // oldest first
};

CSnapMgr* InstanceCSnapMgr();
