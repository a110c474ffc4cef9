#pragma once
// The world's walks over its objects step or draw each in turn. Between two walks the frame's other
// work (the hits' digits, the filed quads) pushes the list out of the cache, and a list is reached
// one place after the other: each place's link and each object's first touch (its class's table)
// would wait on memory in turn. So each walk notes where it met every object (the place of its link
// and the object), and the next walk asks the cache for those a few turns before its own turn
// comes: the two walks of a tick meet the same objects in the same order, and one tick's draw
// and the next tick's step nearly so. The notes are asked for, never read through: a note of an
// object gone since costs one useless fetch. A note also tells whether its object draws nothing,
// so that the drawing walk passes such an object over without touching it, once the note is seen
// to be of the very object met (its element read from the link the walk is at).
#include <cstddef>
#include <cstdint>
#include <vector>

// Where a walk met one object: its link's place in the list (its lowest bit set for an object that
// draws nothing: a link's place is a multiple of a pointer's size) and the object.
struct ObjectWalkNote {
  uintptr_t link = 0;
  const void* object = nullptr;
};
inline constexpr uintptr_t kQuietObjectNote = 1;

// How many turns ahead: far enough to overlap several fetches, near enough to be in time.
inline constexpr size_t kObjectPrefetchAhead = 8;

// The place of the link that holds a list's element: the element lies after the link's two ways.
template <class Element>
inline uintptr_t ListLinkOf(const Element& element) {
  return reinterpret_cast<uintptr_t>(&element) - 2 * sizeof(void*);
}

// The notes of the last walk, read ahead of the turns of this one, and this walk's written over
// them as it goes (never ahead of what it reads). The place and length of the notes are held here,
// not read from the vector at each turn: the walk's calls (each object's step or drawing) could
// change any vector for all the compiler knows, and it would read them again after each.
class ObjectWalkNotes {
 public:
  explicit ObjectWalkNotes(std::vector<ObjectWalkNote>& notes)
      : m_notes(notes), m_data(notes.data()), m_known(notes.size()), m_room(notes.size()) {}
  ObjectWalkNotes(const ObjectWalkNotes&) = delete;
  ObjectWalkNotes& operator=(const ObjectWalkNotes&) = delete;
  // The walk's end: the notes are those of the objects it kept (a walk that stopped early leaves
  // the last walk's notes past its own).
  ~ObjectWalkNotes() {
    if (m_whole) m_notes.resize(m_kept);
  }

  // Before the turn of the walk's `turn`th object: asks for the link and object noted that many
  // turns on by the last walk (this one's notes never reach past its turn). Always inline: a call
  // of its own would look free of effects to the compiler, which then leaves the call, and the
  // asking with it, out.
  // A walk that passes over the objects noted as drawing nothing asks only for their links.
  [[gnu::always_inline]] void AskAhead(size_t turn, bool passingQuiet = false) const {
    if (turn + kObjectPrefetchAhead >= m_known) return;
    const ObjectWalkNote& note = m_data[turn + kObjectPrefetchAhead];
    __builtin_prefetch(reinterpret_cast<const void*>(note.link & ~kQuietObjectNote));
    if (!passingQuiet || !(note.link & kQuietObjectNote)) __builtin_prefetch(note.object);
  }
  // Before this walk notes its turn: true when the last walk noted the object met now (the link's
  // element) as one that draws nothing.
  [[gnu::always_inline]] bool NotedQuiet(size_t turn, const void* object) const {
    return turn < m_known && (m_data[turn].link & kQuietObjectNote) != 0 && m_data[turn].object == object;
  }
  // Notes an object the walk keeps, met at the link holding `value` (the list's element); its
  // class's table lies at its start.
  template <class Element>
  [[gnu::always_inline]] void Keep(const Element& value) {
    Keep(value, value);
  }
  // The same, with the place of the object that the next walk reads first.
  template <class Element>
  [[gnu::always_inline]] void Keep(const Element& value, const void* firstRead) {
    Note({ListLinkOf(value), firstRead});
  }
  // Keep(value), noting whether the object draws nothing.
  template <class Element>
  [[gnu::always_inline]] void KeepNotingQuiet(const Element& value, bool drawsNothing) {
    Note({ListLinkOf(value) | (drawsNothing ? kQuietObjectNote : 0), value});
  }
  // The walk stops before the list's end: the notes past its turns stay.
  void StopHere() { m_whole = false; }

 private:
  [[gnu::always_inline]] void Note(const ObjectWalkNote& note) {
    if (m_kept < m_room) {
      m_data[m_kept++] = note;
      return;
    }
    m_data = Grow(m_notes, note);
    m_room = m_notes.size();
    ++m_kept;
  }
  // A walk that keeps more objects than the last one noted: its notes grow by one, and may move.
  // Apart from the walk, so that the walk's own place and counts stay out of memory.
  [[gnu::noinline]] static ObjectWalkNote* Grow(std::vector<ObjectWalkNote>& notes, ObjectWalkNote note) {
    notes.push_back(note);
    return notes.data();
  }

  std::vector<ObjectWalkNote>& m_notes;
  ObjectWalkNote* m_data;
  size_t m_known;
  size_t m_room;
  size_t m_kept = 0;
  bool m_whole = true;
};
