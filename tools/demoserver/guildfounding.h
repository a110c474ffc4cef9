#pragma once
// The demo's guild founding: the chat line "found a guild" takes the player out of the demo guild,
// so that the guild key shows the guild guide; the founding request (0x0165) is answered with
// success (0x0167) and brings the demo guild back under the player.
#include "demoserver/connection.h"

namespace demoserver {

class DemoWorld;

inline constexpr const char* kFoundGuildLine = "found a guild";

void TakeOutOfDemoGuild(DemoWorld& world, Connection& client);

}  // namespace demoserver
