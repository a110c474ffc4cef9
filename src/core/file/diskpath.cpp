#include "core/file/diskpath.h"

#include <vector>

#include "platform/codepage.h"
#include "platform/pathcase.h"

namespace {

// "a/b/../c" becomes "a/c": the resources name the client folder's skins from their own folder
// ("data\texture\..\..\skin\..."), whose folders need not exist on disk. Leading ".." stay.
std::string CollapseParentFolders(const std::string& path) {
  if (path.find("..") == std::string::npos) return path;
  const bool absolute = !path.empty() && path[0] == '/';
  std::vector<std::string> parts;
  size_t start = absolute ? 1 : 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else if (!(part == ".." && absolute && parts.empty())) {
      parts.push_back(std::move(part));
    }
    start = slash + 1;
  }
  std::string out = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return out;
}

}  // namespace

std::string DiskNameOf(const std::string& name) {
  std::string path = plat::Cp949ToUtf8(name);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return CollapseParentFolders(path);
}

std::string DiskPathOf(const std::string& name) { return plat::ResolvePathCase(DiskNameOf(name)); }

std::string DataNameOf(const std::string& diskPath) {
  std::string name = plat::Utf8ToCp949(diskPath);
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}
