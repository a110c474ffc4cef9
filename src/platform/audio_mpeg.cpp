// MPEG audio through the MPEG audio module, loaded the first time a sound needs it (see
// mpeg_module.h for why it is a module). Without the module MPEG sounds do not load; everything
// else plays.
#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <string>

#include "platform/audio.h"
#include "platform/clientmodule.h"
#include "platform/log.h"
#include "platform/mpeg_module.h"

namespace plat {

namespace {

struct MpegModule {
  KesMpegDecodeFn decode = nullptr;
  KesMpegFreeFn free = nullptr;
};

const MpegModule& LoadMpegModule() {
  static MpegModule module;
  static std::once_flag once;
  std::call_once(once, [] {
    std::string tried;
    const auto accept = [](void* handle) {
      auto decode = reinterpret_cast<KesMpegDecodeFn>(dlsym(handle, kMpegDecodeSymbol));
      auto release = reinterpret_cast<KesMpegFreeFn>(dlsym(handle, kMpegFreeSymbol));
      if (!decode || !release) return false;
      module = MpegModule{decode, release};
      return true;
    };
    if (!LoadClientModule(ClientModulePaths(kMpegModuleFile, KES_MPEG_MODULE_BUILT), accept,
                          "not the MPEG audio module", tried)) {
      LogError("MPEG audio is unavailable: the module %s was not loaded:%s", kMpegModuleFile, tried.c_str());
    }
  });
  return module;
}

}  // namespace

bool DecodeMpegAudio(const uint8_t* data, size_t size, std::vector<uint8_t>& pcm) {
  if (!data || size == 0 || size > 0x7FFFFFFF) return false;
  const MpegModule& module = LoadMpegModule();
  if (!module.decode) return false;
  KesMpegPcm decoded{};
  if (!module.decode(data, size, kMaxDecodedWaveBytes, &decoded)) return false;
  if (decoded.count > kMaxDecodedWaveBytes / sizeof(int16_t) || decoded.channels < 1 || decoded.channels > 2 ||
      decoded.rate <= 0) {
    module.free(&decoded);
    return false;
  }
  const uint32_t bytes = static_cast<uint32_t>(decoded.count * sizeof(int16_t));
  pcm.assign(44 + static_cast<size_t>(bytes), 0);
  WritePcmHeader(pcm.data(), decoded.channels, decoded.rate, bytes);
  std::memcpy(pcm.data() + 44, decoded.samples, bytes);
  module.free(&decoded);
  return true;
}

}  // namespace plat
