#pragma once
// The demo's camera values (camerainfo.cpp): the chat line "camera" sends the speaker the camera
// packet's information switch (0x0A78 with mode 1), which shows the client's camera values window
// the first time and hides it the next, as the client keeps the switch.
#include <string>

#include "demoserver/connection.h"

namespace demoserver {

class DemoWorld;

inline constexpr const char* kCameraInfoLine = "camera";

// True when the line was the camera line (and its answer went out).
bool SwitchCameraInfoOnLine(DemoWorld& world, Connection& client, const std::string& line);

}  // namespace demoserver
