#pragma once
// The names of user-interface pictures: every one begins with the user-interface folder, and is
// loaded from the selected skin or the service's folders where they hold a copy.
#include <string>

// The user-interface folder that every interface picture's name begins with, and its length.
inline constexpr const char* kUIFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\";
inline constexpr int kUIFolderLength = 15;

// The interface picture `name` (a path under the folder) as a path beginning with the folder.
inline std::string UIFolderPath(const char* name) { return std::string(kUIFolder) + name; }

// The name under which an interface picture (a path beginning with kUIFolder) is loaded: the
// selected skin's copy while the game mode runs, else for services other than 0 the language
// folder's copy or the copy under "UI\", else the path itself.
const char* GetUIPath(const char* path);
