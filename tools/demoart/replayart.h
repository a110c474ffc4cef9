#pragma once
// The pictures of the replay windows under the interface folder's "replay_interface": the playback
// bar (its base, 197 x 138, and the play, pause, stop, end, faster and slower buttons, "_a" normal
// and "_b" pressed), the recording bar's buttons (start, stop, save, setup, close) and its five
// running lamps, and the file chooser's server-list button.
#include <string>

// False when a file cannot be written.
bool WriteReplayArt(const std::string& interface);
