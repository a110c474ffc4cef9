#pragma once
// Files and folders of the operating system, by UTF-8 path. (Data-file names of the game, CP949
// with '\', are turned into such paths by the client's file system, not here.)
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace plat {

bool PathExists(const std::string& path);  // a file, a folder or a symbolic link
bool IsDirectory(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool CreateDirectory(const std::string& path);
// Creates a folder and its missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);
bool RenamePath(const std::string& from, const std::string& to);
// Deletes a file, or a folder with everything in it. Symbolic links are removed, never followed.
bool DeletePathRecursive(const std::string& path);
bool DeleteFile(const std::string& path);
// Gives the owner write permission (the read-only flag of a file cleared).
bool MakeWritable(const std::string& path);
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);
// The folder of the running executable.
std::string ExecutableFolder();
// The full path of the running executable.
std::string ExecutablePath();

struct DirEntry {
  std::string name;
  bool isDirectory = false;  // a real folder, not a link to one
  bool isSymlink = false;
};
// The entries of a folder ("." and ".." left out), in the order the system gives them; false when
// the folder cannot be listed.
bool ListDirectory(const std::string& path, std::vector<DirEntry>& entries);

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
// Copies a regular file to a new file; never replaces anything at the target (a file, a folder or a
// link there makes it answer false), so a copy into the user's own files cannot overwrite them.
// A copy that fails half way removes what it wrote.
bool CopyFileIfAbsent(const std::string& from, const std::string& to);
// The client's cache folder (what it can measure again when lost): $XDG_CACHE_HOME/kestrune, else
// ~/.cache/kestrune; empty when neither can be named.
std::string UserCacheFolder();
// The first count bytes of a file (fewer when it is shorter) and its whole size; false when it is
// no regular file or cannot be read.
bool ReadFileHead(const std::string& path, size_t count, std::vector<uint8_t>& bytes, uint64_t& fileSize);
// Writes a temporary file beside the target ("<target>.tmp.<process>.<count>", never shared with
// another writer), flushes it to disk and renames it over the target, so readers see either the old
// or the new content. crashAfterBytes makes the write stop after that many bytes and leave the
// temporary file behind, as a process killed mid-write would (tests).
bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                         size_t crashAfterBytes = std::numeric_limits<size_t>::max());
// Appends to the end of a file, creating it when missing, in one write with O_APPEND so lines of two
// writers never interleave and what was there is never rewritten. False when the file cannot be
// opened or not all bytes were written (the bytes that were are kept: logs lose at most the tail).
// A file made owner-only can be read by no other user (logs holding private talk).
enum class NewFileAccess { kShared, kOwnerOnly };
bool AppendToFile(const std::string& path, const void* data, size_t size,
                  NewFileAccess access = NewFileAccess::kShared);
// Creates the file with the bytes only when nothing of that name is there, a link included (none is
// followed): what is there is never touched. kExists when the name is taken; a write that fails
// removes the file it made.
enum class NewFileResult { kCreated, kExists, kFailed };
NewFileResult CreateNewFile(const std::string& path, const void* data, size_t size,
                            NewFileAccess access = NewFileAccess::kShared);

// The same in pieces, for files too large to build in memory first: appends are buffered into the
// temporary file, Commit flushes it to disk and renames it over the target. A writer that is
// destroyed without a successful Commit removes its temporary file and leaves the target as it was.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once anything has failed (the temporary file could not be made, a write failed).
  bool Ok() const { return m_fd >= 0 && m_ok; }
  bool Append(const void* data, size_t size);
  bool Commit();

 private:
  bool FlushBuffer();
  bool WriteAll(const uint8_t* data, size_t size);

  std::string m_path;
  std::string m_temp;
  int m_fd = -1;
  bool m_ok = true;
  bool m_committed = false;
  std::vector<uint8_t> m_buffer;
};

}  // namespace plat
