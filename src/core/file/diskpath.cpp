#include "core/file/diskpath.h"

#include "platform/codepage.h"
#include "platform/pathcase.h"

std::string DiskNameOf(const std::string& name) {
  std::string path = plat::Cp949ToUtf8(name);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string DiskPathOf(const std::string& name) { return plat::ResolvePathCase(DiskNameOf(name)); }

std::string DataNameOf(const std::string& diskPath) {
  std::string name = plat::Utf8ToCp949(diskPath);
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}
