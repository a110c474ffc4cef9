#pragma once
// The world's walks over its objects step or draw each in turn. Between two walks the frame's other
// work (the hits' digits, the filed quads) pushes the list out of the cache, and a list is reached
// one place after the other: each place's link and each object's first touch (its class's table)
// would wait on memory in turn. So each walk notes where it met every object (the place of its link
// and the object), and the next walk asks the cache for those a few turns before its own turn
// comes: the two walks of a tick meet the same objects in the same order, and one tick's draw
// and the next tick's step nearly so. The notes are only ever asked for, never read through: a
// note of an object gone since costs one useless fetch.
#include <cstddef>
#include <cstdint>
#include <vector>

// Where a walk met one object: its link's place in the list and the object.
struct ObjectWalkNote {
  uintptr_t link = 0;
  const void* object = nullptr;
};

// How many turns ahead: far enough to overlap several fetches, near enough to be in time.
inline constexpr size_t kObjectPrefetchAhead = 8;

// Asks the cache for the link and the place noted that many turns after `turn`, when there is
// such a note. Always inline: a call of its own would look free of effects to the compiler, which
// then leaves the call, and the asking with it, out.
[[gnu::always_inline]] inline void AskForNotedAhead(const std::vector<ObjectWalkNote>& notes, size_t turn) {
  if (turn + kObjectPrefetchAhead >= notes.size()) return;
  const ObjectWalkNote& note = notes[turn + kObjectPrefetchAhead];
  // The link's first bytes hold its way on.
  __builtin_prefetch(reinterpret_cast<const void*>(note.link));
  __builtin_prefetch(note.object);
}

// The place of the link that holds a list's element: the element lies after the link's two ways.
template <class Element>
inline uintptr_t ListLinkOf(const Element& element) {
  return reinterpret_cast<uintptr_t>(&element) - 2 * sizeof(void*);
}

// Writes the note of the walk's `place`th turn over the last walk's.
inline void NoteTurn(std::vector<ObjectWalkNote>& notes, size_t place, const ObjectWalkNote& note) {
  if (place < notes.size()) {
    notes[place] = note;
  } else {
    notes.push_back(note);
  }
}

// The notes of the last walk, read ahead of the turns of this one, and this walk's written over
// them as it goes (never ahead of what it reads).
class ObjectWalkNotes {
 public:
  explicit ObjectWalkNotes(std::vector<ObjectWalkNote>& notes) : m_notes(notes), m_known(notes.size()) {}
  ObjectWalkNotes(const ObjectWalkNotes&) = delete;
  ObjectWalkNotes& operator=(const ObjectWalkNotes&) = delete;
  // The walk's end: the notes are those of the objects it kept.
  ~ObjectWalkNotes() { m_notes.resize(m_kept); }

  // Before the turn of the walk's `turn`th object: asks for the link and object noted that many
  // turns on by the last walk (this one's notes never reach past its turn).
  [[gnu::always_inline]] void AskAhead(size_t turn) const {
    if (turn + kObjectPrefetchAhead < m_known) AskForNotedAhead(m_notes, turn);
  }
  // Notes an object the walk keeps, met at the link holding `value` (the list's element); its
  // class's table lies at its start.
  template <class Element>
  void Keep(const Element& value) {
    NoteTurn(m_notes, m_kept++, {ListLinkOf(value), value});
  }

 private:
  std::vector<ObjectWalkNote>& m_notes;
  size_t m_known;
  size_t m_kept = 0;
};
