#pragma once
// The roulette the chat line "roulette" offers (roulette.cpp).
#include <string>

namespace demoserver {

class DemoWorld;
class Connection;

// Opens the roulette for the speaker when the line is the roulette's; false otherwise.
bool OpenRouletteOnLine(DemoWorld& world, Connection& client, const std::string& line);

}  // namespace demoserver
