#pragma once
// The pictures of the mail windows: every one lies in the mail system's own interface folder.
#include <cstdint>
#include <string>

class CBitmapRes;

namespace ksdexpictures {

// The colour key the mail windows clear to (magenta).
inline constexpr uint32_t kColourKey = 0xFF00FF;

// "유저인터페이스\basic_interface\ksdexsystem\renewal\" + name.
std::string Path(const std::string& name);
// That picture loaded, or null.
CBitmapRes* Picture(const std::string& name);

}  // namespace ksdexpictures
