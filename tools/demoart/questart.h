#pragma once
// The quest book's pictures under "renew_questui/" of the interface folder: the book's background
// per tab (its tab strip drawn in), the row backgrounds in three looks, the tracker and lock boxes
// in both states, the quest icon and the tracker check box.
#include <string>

// False when a file cannot be written.
bool WriteQuestBookArt(const std::string& interface);
