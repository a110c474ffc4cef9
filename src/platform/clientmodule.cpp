#include "platform/clientmodule.h"

#include <dlfcn.h>

#include "platform/files.h"

namespace plat {

std::vector<std::string> ClientModulePaths(const char* file, const char* builtPath) {
  return {ExecutableFolder() + "/" + file, std::string(builtPath)};
}

bool LoadClientModule(const std::vector<std::string>& paths, const std::function<bool(void*)>& accept,
                      const char* refusal, std::string& why) {
  for (const std::string& path : paths) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* error = dlerror();
      why += "\n  " + path + ": " + (error ? error : "not loaded");
      continue;
    }
    if (accept(handle)) return true;
    why += "\n  " + path + ": " + refusal;
    dlclose(handle);
  }
  return false;
}

}  // namespace plat
