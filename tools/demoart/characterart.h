#pragma once
// The demo's characters: body and head sprites of both sexes for the human novice (job 0) and the
// first small-race job (4218), the human jobs' layer orders, and the pictures of the character
// creation screens.
#include <string>

// data: the data folder; interface: its interface picture folder. False when a file cannot be
// written.
bool WriteCharacterArt(const std::string& data, const std::string& interface);
