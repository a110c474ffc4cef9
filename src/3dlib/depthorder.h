#pragma once
// The back-to-front order of one sorted render list, kept from one frame to the next. The scene's
// producers file their polygons in nearly the same order every frame and their depths change
// little, so last frame's order is almost this frame's: the list is laid out in it and finished by
// insertion, which costs about one pass; an actor that left moves the places after it up, and they
// are found where they were. A list that changed much is sorted afresh. The order is the
// one of ascending key (smaller rhw is farther), equal keys in address order: a total order, so the
// result does not depend on the frame before.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RenderPoly;

struct DepthKeyedPoly {
  float key;
  RenderPoly* poly;
};

class CDepthOrder {
 public:
  // Sorts the list, filed this frame, into its drawing order and remembers it.
  void Sort(std::vector<DepthKeyedPoly>& list);
  // Insertion moves of the last Sort, and whether it gave up on them for a full sort.
  size_t LastMoves() const { return m_moves; }
  bool LastResorted() const { return m_resorted; }

 private:
  struct Entry {
    float key;
    uint32_t index;  // the polygon's place in the filing order
    RenderPoly* poly;
  };
  void LayOutAsBefore(const std::vector<DepthKeyedPoly>& list);
  // Where `gap` places of last frame's filing went missing this frame (an actor that left).
  size_t FindGap(const std::vector<DepthKeyedPoly>& list, size_t gap) const;
  bool InsertionSort(size_t budget);

  std::vector<uint32_t> m_lastOrder;  // filing places in drawing order, last frame
  std::vector<float> m_lastKeys;      // last frame's keys by filing place
  std::vector<Entry> m_work;
  size_t m_moves = 0;
  bool m_resorted = false;
};
