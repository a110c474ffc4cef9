#pragma once
#include <string>

// The achievement window's pictures in the interface's "achievement_re" folder: the header strip,
// the category tree's tabs, the list rows with their marks and icons, the detail pane with its
// stamp, reward pictures and receive button, the overview page and the thin scroll bar.
bool WriteAchievementArt(const std::string& interface);
