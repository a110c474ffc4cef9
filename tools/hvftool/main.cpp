// hvftool: creates, lists and extracts the client's pack archives (".hvf").
//
//   hvftool create [--v1 VERSION] [--compress] [--scramble whole|header]
//                  [--scramble-ext EXT=whole|header]... OUT.hvf DIR
//   hvftool list A.hvf
//   hvftool extract A.hvf DIR
//   hvftool cat A.hvf NAME
//
// Names inside an archive are CP949 with '\' separators, as the client looks them up; on disk they
// are UTF-8 with '/'.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/file/diskpath.h"
#include "core/file/memmapfile.h"
#include "core/pack/hpak.h"
#include "core/pack/hpakformat.h"
#include "core/pack/hpakwriter.h"
#include "core/text/textutil.h"
#include "platform/files.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "hvftool: %s\n", message.c_str());
  return 1;
}

int Usage() {
  std::fprintf(stderr,
               "usage: hvftool create [--v1 VERSION] [--compress] [--scramble whole|header]\n"
               "                      [--scramble-ext EXT=whole|header]... OUT.hvf DIR\n"
               "       hvftool list A.hvf\n"
               "       hvftool extract A.hvf DIR\n"
               "       hvftool cat A.hvf NAME\n");
  return 2;
}

bool ParseScramble(const std::string& word, uint8_t& flag) {
  if (word == "whole") flag = hpak::kFlagScrambled;
  else if (word == "header") flag = hpak::kFlagHeaderScrambled;
  else return false;
  return true;
}

// Every regular file under dir, as paths relative to it ('/' separators), sorted.
bool CollectFiles(const std::string& dir, const std::string& relative, std::vector<std::string>& files) {
  std::vector<plat::DirEntry> entries;
  if (!plat::ListDirectory(relative.empty() ? dir : dir + "/" + relative, entries)) return false;
  for (const plat::DirEntry& e : entries) {
    std::string path = relative.empty() ? e.name : relative + "/" + e.name;
    if (e.isSymlink) {
      std::fprintf(stderr, "hvftool: %s: symbolic link skipped\n", path.c_str());
    } else if (e.isDirectory) {
      if (!CollectFiles(dir, path, files)) return false;
    } else {
      files.push_back(path);
    }
  }
  if (relative.empty()) std::sort(files.begin(), files.end());
  return true;
}

int Create(const std::vector<std::string>& args) {
  CHPakWriter writer;
  uint8_t scramble = 0;
  bool compress = false;
  std::map<std::string, uint8_t> scrambleByExtension;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--compress") {
      compress = true;
    } else if (a == "--v1" && i + 1 < args.size()) {
      unsigned long version = std::strtoul(args[++i].c_str(), nullptr, 0);
      if (version < 0x0100 || version > 0x0103) return Fail("--v1 takes a version from 0x0100 to 0x0103");
      writer.SetVersion(static_cast<uint32_t>(version));
    } else if (a == "--scramble" && i + 1 < args.size()) {
      if (!ParseScramble(args[++i], scramble)) return Fail("--scramble takes whole or header");
    } else if (a == "--scramble-ext" && i + 1 < args.size()) {
      std::string option = args[++i];
      size_t eq = option.find('=');
      uint8_t flag = 0;
      if (eq == std::string::npos || !ParseScramble(option.substr(eq + 1), flag)) {
        return Fail("--scramble-ext takes EXT=whole or EXT=header");
      }
      std::string ext = LowerAscii(option.substr(0, eq));
      if (ext.empty() || ext[0] != '.') ext = "." + ext;
      scrambleByExtension[ext] = flag;
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 2) return Usage();
  const std::string& out = positional[0];
  const std::string& dir = positional[1];
  bool versionOne = hpak::IsVersionOne(writer.GetVersion());
  if (versionOne && (scramble || !scrambleByExtension.empty())) {
    std::fprintf(stderr, "hvftool: version-1 archives scramble by extension; --scramble ignored\n");
  }
  std::vector<std::string> files;
  if (!plat::IsDirectory(dir) || !CollectFiles(dir, "", files)) return Fail(dir + ": cannot list the folder");
  for (const std::string& file : files) {
    std::string name = DataNameOf(file);
    if (DiskNameOf(name) != file) {
      return Fail(file + ": the name has characters that CP949 cannot hold");
    }
    if (writer.HasName(name)) return Fail(file + ": another file has the same name but for letter case");
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(dir + "/" + file, bytes)) return Fail(file + ": cannot read");
    uint8_t flags = compress ? hpak::kFlagCompressed : 0;
    if (!versionOne) {
      size_t dot = file.rfind('.');
      auto byExt = dot == std::string::npos ? scrambleByExtension.end()
                                            : scrambleByExtension.find(LowerAscii(file.substr(dot)));
      flags |= byExt != scrambleByExtension.end() ? byExt->second : scramble;
    }
    if (!writer.AddEntry(name, bytes.data(), bytes.size(), flags)) return Fail(file + ": cannot compress");
  }
  if (!writer.Write(out)) return Fail(out + ": cannot write");
  return 0;
}

// Opens an archive for reading; prints the error line itself.
bool OpenArchive(const std::string& path, CMemMapFile& file, CHPak& pak, std::vector<HPakRecord>& records) {
  if (!file.OpenDiskPath(path) && file.GetSize() == 0) {
    Fail(path + ": cannot open, or empty");
    return false;
  }
  if (!pak.ReadHeader(&file) || !CHPak::ListTable(&file, records)) {
    Fail(path + ": not a pack archive, or its header or table is damaged");
    return false;
  }
  return true;
}

bool ReadRecord(CHPak& pak, const std::string& name, std::vector<uint8_t>& data) {
  CHPakEntry entry;
  if (!pak.FindEntry(CResName(name.c_str()), &entry)) return false;
  data.assign(static_cast<size_t>(entry.m_realSize) + 8, 0);
  if (!pak.ReadEntry(entry, data.data())) return false;
  data.resize(static_cast<size_t>(entry.m_realSize));
  return true;
}

// A name that stays inside the target folder: relative, without empty, "." or ".." components.
bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

int List(const std::string& archive) {
  CMemMapFile file;
  CHPak pak;
  std::vector<HPakRecord> records;
  if (!OpenArchive(archive, file, pak, records)) return 1;
  std::printf("version 0x%04x, %zu entries\n", pak.GetVersion(), records.size());
  for (const HPakRecord& r : records) {
    std::printf("%10d %10d %10d  %u%s  %s\n", r.realSize, r.compressedSize, r.alignedSize, r.flags,
                r.readable ? "" : " (damaged)", DiskNameOf(r.name).c_str());
  }
  return 0;
}

int Extract(const std::string& archive, const std::string& dir) {
  CMemMapFile file;
  CHPak pak;
  std::vector<HPakRecord> records;
  if (!OpenArchive(archive, file, pak, records)) return 1;
  int status = 0;
  std::vector<uint8_t> data;
  for (const HPakRecord& r : records) {
    std::string relative = DiskNameOf(r.name);
    if (!IsSafeRelativePath(relative)) {
      status = Fail(relative + ": name leaves the target folder; skipped");
      continue;
    }
    if (!ReadRecord(pak, r.name, data)) {
      status = Fail(relative + ": entry damaged; skipped");
      continue;
    }
    std::string path = dir + "/" + relative;
    std::string parent = path.substr(0, path.rfind('/'));
    if (!plat::CreateDirectories(parent) || !plat::WriteFileAtomically(path, data.data(), data.size())) {
      status = Fail(path + ": cannot write");
    }
  }
  return status;
}

int Cat(const std::string& archive, const std::string& name) {
  CMemMapFile file;
  CHPak pak;
  std::vector<HPakRecord> records;
  if (!OpenArchive(archive, file, pak, records)) return 1;
  std::vector<uint8_t> data;
  CHPakEntry entry;
  std::string stored = DataNameOf(name);
  if (!pak.FindEntry(CResName(stored.c_str()), &entry)) return Fail(name + ": not in the archive");
  if (!ReadRecord(pak, stored, data)) return Fail(name + ": entry damaged");
  if (!data.empty() && std::fwrite(data.data(), 1, data.size(), stdout) != data.size()) return Fail("write failed");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  std::string command = args[0];
  args.erase(args.begin());
  if (command == "create") return Create(args);
  if (command == "list" && args.size() == 1) return List(args[0]);
  if (command == "extract" && args.size() == 2) return Extract(args[0], args[1]);
  if (command == "cat" && args.size() == 2) return Cat(args[0], args[1]);
  return Usage();
}
