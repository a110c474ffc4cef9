#include "modes/game/requests/gamerequests.h"

#include <array>
#include <cstddef>

#include "core/shell/gamerequestids.h"

namespace {

std::array<GameRequest, kGameRequestCount>& Table() {
  static std::array<GameRequest, kGameRequestCount> table{};
  return table;
}

// Ids that belong to the game mode but do nothing.
intptr_t ReqNone(CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

}  // namespace

int RegisterGameRequests(std::initializer_list<GameRequestRow> rows) {
  int taken = 0;
  for (const GameRequestRow& row : rows) {
    if (row.id < 1 || row.id > kGameRequestCount || !row.run) continue;
    Table()[static_cast<size_t>(row.id - 1)] = row.run;
    ++taken;
  }
  return taken;
}

GameRequest FindGameRequest(int id) {
  if (static_cast<uint32_t>(id - 1) >= static_cast<uint32_t>(kGameRequestCount)) return nullptr;
  return Table()[static_cast<size_t>(id - 1)];
}

namespace {

int RegisterRequestsDoingNothing() {
  int taken = RegisterGameRequests({{kReqOnOff, &ReqNone}});
  for (int id : kReqIdsDoingNothing) taken += RegisterGameRequests({{id, &ReqNone}});
  return taken;
}

[[maybe_unused]] const int kGameRequestsNone = RegisterRequestsDoingNothing();

}  // namespace
