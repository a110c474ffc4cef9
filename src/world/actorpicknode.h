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
  void GrowTo(float least) { Grow(left, top, right, bottom, least); }
  // The same for a rectangle not yet in an entry.
  static void Grow(float& left, float& top, float& right, float& bottom, float least) {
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
    if (PickEntry* room = NextRoom()) [[likely]] {
      *room = entry;
      return;
    }
    AddObjectBySlot(entry);
  }
  // The place AddObject files the next entry in when that is a cleared tree's list with room (every
  // frame's after the first few), counted, for the caller to write whole; else null, and the entry
  // goes through AddObject.
  PickEntry* NextRoom() {
    if (HasChildren() || m_count >= m_room) return nullptr;
    PickEntry* room = &m_entries[m_count++];
    if (!room) __builtin_unreachable();  // a list with room has its storage: no null to test for
    return room;
  }
  // A new entry, all zero, where AddObject files one whose top-left corner is (left, top), for the
  // caller to fill.
  PickEntry& NewEntry(float left, float top) {
    PickEntry& entry = Slot(left, top);
    entry = PickEntry{};
    return entry;
  }
  // The entry under (x, y), strictly inside, with the greatest key sum above 0 (the first added on
  // ties); a hit in the preferred child wins over a better one elsewhere. Null when none.
  const PickEntry* Pick(float x, float y) const;
  // Drops the entries (the list keeps its room) and deletes the children.
  void Clear();

  bool HasChildren() const { return m_children[0] != nullptr; }
  const CActorPickNode* Child(int i) const { return m_children[i].get(); }
  size_t EntryCount() const { return m_count; }
  // This node's own entries in the order filed (i below EntryCount()).
  const PickEntry& Entry(size_t i) const { return m_entries[i]; }

  int32_t m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;

 private:
  int PreferredChild(int32_t x, int32_t y) const;
  // AddObject into a leaf or a list that grows (out of line).
  void AddObjectBySlot(const PickEntry& entry);
  CActorPickNode& LeafUnder(float left, float top);
  // The place of a new entry whose top-left corner is (left, top), as it is: its caller writes all
  // of it. A cleared tree (every frame's) has no children: its entries go straight to its own list.
  PickEntry& Slot(float left, float top) { return (HasChildren() ? LeafUnder(left, top) : *this).Append(); }
  // The place at the end of the list: a cleared list's room is written over, and only a list longer
  // than any before grows.
  PickEntry& Append() {
    if (m_count < m_room) [[likely]] {
      return m_entries[m_count++];
    }
    ++m_count;
    PickEntry& entry = m_entries.emplace_back();
    m_room = m_entries.size();
    return entry;
  }

  std::unique_ptr<CActorPickNode> m_children[4];
  // The entries are the first m_count; the rest is room kept from earlier frames.
  std::vector<PickEntry> m_entries;
  size_t m_count = 0;
  size_t m_room = 0;  // m_entries.size(), kept: the list only grows, in Append
};

// The process's picking tree.
CActorPickNode& ActorPickRoot();
