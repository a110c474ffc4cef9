#pragma once
// The party recruitment store: advertisements, filters and the regions' map lists. Filling the map
// lists is not built yet: they stay empty.
class SeekPartyInfo {
 public:
  // Reads the regions and their maps from the client context's Lua state.
  void LoadMapList() {}
};
