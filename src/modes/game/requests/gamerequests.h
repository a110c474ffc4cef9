#pragma once
// The game mode's requests by id (1 to 315): each family registers the entries of its ids from its
// own file. An id that no family registers is passed on to the base mode.
#include <cstdint>
#include <initializer_list>

class CGameMode;

using GameRequest = intptr_t (*)(CGameMode& mode, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);

struct GameRequestRow {
  int id;
  GameRequest run;
};

inline constexpr int kGameRequestCount = 315;

// Registers the rows (ids outside 1..315 are refused); answers how many were taken.
int RegisterGameRequests(std::initializer_list<GameRequestRow> rows);
// The entry of an id, or null (pass it on).
GameRequest FindGameRequest(int id);

#define REGISTER_GAME_REQUESTS(family, ...) \
  [[maybe_unused]] static const int kGameRequests##family = RegisterGameRequests(__VA_ARGS__)
