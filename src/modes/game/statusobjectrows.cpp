// The status object row of a kind: kinds 0 to 64 have their own (statusobjectrowdata.cpp), any other
// kind is row 15, the plain sign.
#include "modes/game/statusobjects.h"

const StatusObjectRow& StatusObjectRowOf(int32_t kind) {
  constexpr int32_t kDefaultRow = 15;
  const bool known = kind >= 0 && static_cast<size_t>(kind) < kStatusObjectRows.size();
  return kStatusObjectRows[static_cast<size_t>(known ? kind : kDefaultRow)];
}
