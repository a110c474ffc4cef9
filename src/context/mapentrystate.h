#pragma once
// What map entry keeps across game modes for the whole run: the login mode marks the first map
// after a login (entry greets the player and asks the server for its first-map answers), and the
// tip box opens at most once per run.
#include <cstdint>

struct MapEntryStateData {
  uint8_t firstMapAfterLogin = 0;
  uint8_t tipBoxShown = 0;

  void Reset() { *this = MapEntryStateData(); }
};
extern MapEntryStateData MapEntryState;
