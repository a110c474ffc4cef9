#pragma once
// Folder operations on data paths (CP949, '\' separators, case ignored as the data names do).
#include <list>
#include <string>
#include <vector>

// Deletes the files of a folder and of its sub-folders, then the folders. Symbolic links are
// deleted themselves, never followed.
void DeleteFilesRecursive(const char* folder);

// Appends the names (files and sub-folders, one level) that match folder + pattern ('*' and '?'
// wildcards, case ignored; "*.*" matches every name). Names come back in CP949.
void CollectFileNames(std::list<std::string>& names, const char* folder, const char* pattern);
void CollectFileNames(std::vector<std::string>& names, const char* folder, const char* pattern);

// Creates every missing folder of the path; false at the first one that cannot be created, and
// for an empty path.
bool MakeDirectories(const char* path);

// Windows wildcard matching on bytes ('*', '?'), ignoring the case of ASCII letters.
bool MatchWildcard(const char* pattern, const char* name);
