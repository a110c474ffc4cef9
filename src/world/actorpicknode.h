#pragma once
// The picking tree: which actor, item or skill object lies under the mouse, in screen space. While
// the scene is drawn every drawn object registers the screen rectangle of its sprite as a pick
// entry; the game mode then asks the tree for the entry under the pointer. One process-wide node,
// a quadtree over the screen rectangle, built at each map load and cleared before each frame's
// drawing (Clear also drops the children, so later entries all go to the root's own list).
#include <cstdint>
#include <memory>
#include <vector>

struct PickEntry {
  float left = 0, top = 0;
  float keyA = 0;
  float right = 0, bottom = 0;
  float keyB = 0;
  int32_t objectId = 0;  // the actor's server id
  int32_t kind = 0;
  int32_t type = 0;
  int32_t value = 0;

  // Widens each side shorter than `least` about its centre, so that small sprites stay clickable.
  void GrowTo(float least) {
    if (const float w = right - left; w < least) {
      left -= (least - w) / 2;
      right += (least - w) / 2;
    }
    if (const float h = bottom - top; h < least) {
      top -= (least - h) / 2;
      bottom += (least - h) / 2;
    }
  }
};

class CActorPickNode {
 public:
  CActorPickNode() = default;
  virtual ~CActorPickNode();
  CActorPickNode(const CActorPickNode&) = delete;
  CActorPickNode& operator=(const CActorPickNode&) = delete;

  // Clears the node, sets its rectangle (inclusive) and, at depth > 0, makes the four children split
  // at half the right and bottom bounds: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
  void Build(int32_t depth, int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Files a copy of the entry in the leaf under its top-left corner. Entries are kept by value, so
  // that a frame's hundreds of entries cost no allocation once the lists have grown.
  void AddObject(const PickEntry& entry) {
    // A cleared tree (every frame's) has no children: its entries go straight to its own list.
    if (!HasChildren()) [[likely]] {
      m_entries.push_back(entry);
      return;
    }
    AddObjectToLeaf(entry);
  }
  // The entry under (x, y), strictly inside, with the greatest key sum above 0 (the first added on
  // ties); a hit in the preferred child wins over a better one elsewhere. Null when none.
  const PickEntry* Pick(float x, float y) const;
  // Drops the entries (the list keeps its room) and deletes the children.
  void Clear();

  bool HasChildren() const { return m_children[0] != nullptr; }
  const CActorPickNode* Child(int i) const { return m_children[i].get(); }
  size_t EntryCount() const { return m_entries.size(); }

  int32_t m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;

 private:
  int PreferredChild(int32_t x, int32_t y) const;
  void AddObjectToLeaf(const PickEntry& entry);

  std::unique_ptr<CActorPickNode> m_children[4];
  std::vector<PickEntry> m_entries;
};

// The process's picking tree.
CActorPickNode& ActorPickRoot();
