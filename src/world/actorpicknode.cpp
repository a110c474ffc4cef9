#include "world/actorpicknode.h"

namespace {

// Pick coordinates cut toward zero, as screen pixels.
int32_t Whole(float v) {
  if (!(v > -1.0e9f && v < 1.0e9f)) return v > 0 ? 1000000000 : -1000000000;
  return static_cast<int32_t>(v);
}

}  // namespace

CActorPickNode::~CActorPickNode() = default;

void CActorPickNode::Build(int32_t depth, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Clear();
  m_left = left;
  m_top = top;
  m_right = right;
  m_bottom = bottom;
  if (depth <= 0) return;
  const int32_t midX = right / 2, midY = bottom / 2;
  const int32_t rects[4][4] = {{left, top, midX, midY},
                               {midX + 1, top, right, midY},
                               {midX + 1, midY + 1, right, bottom},
                               {left, midY + 1, midX, bottom}};
  for (int i = 0; i < 4; ++i) {
    m_children[i] = std::make_unique<CActorPickNode>();
    m_children[i]->Build(depth - 1, rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
  }
}

void CActorPickNode::AddObjectBySlot(const PickEntry& entry) {
  const PickEntry copy = entry;  // the entry may lie in a list that Slot grows
  Slot(copy.left, copy.top) = copy;
}

int CActorPickNode::PreferredChild(int32_t x, int32_t y) const {
  const bool right = x > m_right / 2, below = y > m_bottom / 2;
  return right && below ? 2 : right ? 1 : below ? 3 : 0;
}

CActorPickNode& CActorPickNode::LeafUnder(float left, float top) {
  const int32_t x = Whole(left), y = Whole(top);
  CActorPickNode* node = this;
  while (node->HasChildren()) node = node->m_children[node->PreferredChild(x, y)].get();
  return *node;
}

const PickEntry* CActorPickNode::Pick(float x, float y) const {
  if (HasChildren()) {
    const int preferred = PreferredChild(Whole(x), Whole(y));
    if (const PickEntry* hit = m_children[preferred]->Pick(x, y)) return hit;
    for (int i = 0; i < 4; ++i) {
      if (i == preferred) continue;
      if (const PickEntry* hit = m_children[i]->Pick(x, y)) return hit;
    }
    return nullptr;
  }
  const PickEntry* best = nullptr;
  float bestKey = 0;
  for (size_t i = 0; i < m_count; ++i) {
    const PickEntry& entry = m_entries[i];
    if (!(entry.left < x && x < entry.right && entry.top < y && y < entry.bottom)) continue;
    const float key = entry.keyB + entry.keyA;
    if (key > bestKey) {
      best = &entry;
      bestKey = key;
    }
  }
  return best;
}

void CActorPickNode::Clear() {
  m_count = 0;
  for (auto& child : m_children) child.reset();
}

CActorPickNode& ActorPickRoot() {
  static CActorPickNode root;
  return root;
}
