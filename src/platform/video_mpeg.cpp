// Videos through the MPEG module, loaded the first time a video or an MPEG sound needs it.
#include <dlfcn.h>

#include <mutex>

#include "platform/clientmodule.h"
#include "platform/log.h"
#include "platform/mpeg_module.h"
#include "platform/video.h"

namespace plat {

namespace {

const KesVideoApi* LoadVideoApi() {
  static const KesVideoApi* api = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    std::string tried;
    const auto accept = [](void* handle) {
      auto entry = reinterpret_cast<KesVideoApiFn>(dlsym(handle, kVideoApiSymbol));
      api = entry ? entry(kVideoApiVersion) : nullptr;
      return api != nullptr;
    };
    if (!LoadClientModule(ClientModulePaths(kMpegModuleFile, KES_MPEG_MODULE_BUILT), accept,
                          "not the MPEG module of this client", tried)) {
      LogError("videos are unavailable: the module %s was not loaded:%s", kMpegModuleFile, tried.c_str());
    }
  });
  return api;
}

}  // namespace

std::unique_ptr<VideoStream> VideoStream::Open(const uint8_t* data, size_t size, std::string& why) {
  const KesVideoApi* api = LoadVideoApi();
  if (!api) {
    why = "the video module is not loaded";
    return nullptr;
  }
  KesVideoInfo info{};
  char reason[160] = {};
  KesVideo* video = api->open(data, size, &info, reason, sizeof(reason));
  if (!video) {
    why = reason[0] ? reason : "the video does not open";
    return nullptr;
  }
  std::unique_ptr<VideoStream> stream(new VideoStream(*api, video));
  stream->m_width = info.width;
  stream->m_height = info.height;
  stream->m_soundRate = info.soundRate;
  stream->m_soundChannels = info.soundChannels;
  return stream;
}

VideoStream::~VideoStream() { m_api.close(m_video); }

VideoStream::Step VideoStream::Next(int64_t& timeMs, int64_t& lengthMs) {
  const int got = m_api.next(m_video, &timeMs, &lengthMs);
  return got > 0 ? Step::Frame : got == 0 ? Step::End : Step::Error;
}

bool VideoStream::CopyFrame(uint8_t* out, int pitch, int rows) {
  return m_api.copyFrame(m_video, out, pitch, rows) != 0;
}

size_t VideoStream::TakeSound(int16_t* out, size_t maxSamples) { return m_api.takeSound(m_video, out, maxSamples); }

bool VideoStream::Rewind() { return m_api.rewind(m_video) != 0; }

}  // namespace plat
