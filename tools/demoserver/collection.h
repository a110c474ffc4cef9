#pragma once
// The demo's collection slot machine (collection.cpp): the chat line "collect" puts the player in
// the collecting skill's targeting (0x08B4); a monster clicked then opens the client's machine,
// whose spin (0x08B5) the server always answers with a win (0x08B6).

#include "demoserver/connection.h"

namespace demoserver {

class DemoWorld;

inline constexpr const char* kCollectLine = "collect";

void StartCollecting(DemoWorld& world, Connection& client);

}  // namespace demoserver
