#pragma once
// The world's walks over its objects step or draw each in turn, and each object's first touch (its
// class's table) misses the cache: many small objects take longer to reach than to step. Before
// each object's turn the walk asks the cache for the one a few places on, so that several are on
// their way at once. Only the list as it stands before the turn is read, and only an address is
// asked for: an object removed meanwhile is never touched.

// How many places ahead: far enough to overlap several fetches, near enough to be in time.
inline constexpr int kObjectPrefetchAhead = 4;

template <class ObjectListIterator>
inline void PrefetchObjectAhead(ObjectListIterator it, ObjectListIterator end) {
  // The places written out: each one load and one test (a counted loop takes two more a place,
  // and the walks run it for every object).
  static_assert(kObjectPrefetchAhead == 4, "the places below are written out");
  if (++it == end || ++it == end || ++it == end || ++it == end) return;
  __builtin_prefetch(*it);
}
