#pragma once
// The party recruitment store: advertisements, filters and the regions' map lists. Minimal form:
// the map lists stay empty.
class SeekPartyInfo {
 public:
  // Reads the regions and their maps from the client context's Lua state.
  void LoadMapList() {}
};
