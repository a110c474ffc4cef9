// The MPEG module's video side: a video held in memory, demuxed and decoded by FFmpeg, its frames
// converted to BGRA by libswscale and its sound to 16-bit PCM. Video files are outside input: only
// the containers and codecs the client's videos use are let through, the container is told by the
// content (never by the name) and the frame size is bounded.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/samplefmt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <string>

#include "platform/mpeg_module.h"

namespace {

constexpr char kAllowedFormats[] = "avi,bink";
constexpr char kAllowedCodecs[] = "rawvideo,binkvideo,pcm_s16le,pcm_u8,binkaudio_rdft,binkaudio_dct";
constexpr int kIoBufferSize = 1 << 15;
// Sound decoded ahead of its playing is dropped past this many samples (some ten seconds).
constexpr size_t kMaxQueuedSamples = size_t{48000} * 2 * 10;

bool IsAllowedVideoCodec(AVCodecID id) { return id == AV_CODEC_ID_RAWVIDEO || id == AV_CODEC_ID_BINKVIDEO; }
bool IsAllowedSoundCodec(AVCodecID id) {
  return id == AV_CODEC_ID_PCM_S16LE || id == AV_CODEC_ID_PCM_U8 || id == AV_CODEC_ID_BINKAUDIO_RDFT ||
         id == AV_CODEC_ID_BINKAUDIO_DCT;
}

struct MemoryReader {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t position = 0;
};

int ReadMemory(void* opaque, uint8_t* buffer, int count) {
  auto* reader = static_cast<MemoryReader*>(opaque);
  const size_t left = reader->size - reader->position;
  if (left == 0) return AVERROR_EOF;
  const size_t n = std::min(left, static_cast<size_t>(std::max(count, 0)));
  std::memcpy(buffer, reader->data + reader->position, n);
  reader->position += n;
  return static_cast<int>(n);
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
  auto* reader = static_cast<MemoryReader*>(opaque);
  if (whence & AVSEEK_SIZE) return static_cast<int64_t>(reader->size);
  int64_t base = 0;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<int64_t>(reader->position); break;
    case SEEK_END: base = static_cast<int64_t>(reader->size); break;
    default: return -1;
  }
  if (offset > static_cast<int64_t>(reader->size) || offset < -static_cast<int64_t>(reader->size)) return -1;
  const int64_t target = base + offset;
  if (target < 0 || target > static_cast<int64_t>(reader->size)) return -1;
  reader->position = static_cast<size_t>(target);
  return target;
}

int16_t SampleToInt16(float sample) {
  if (!(sample == sample)) return 0;  // NaN
  return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

void Describe(char* why, size_t whySize, const char* text) {
  if (why && whySize > 0) std::snprintf(why, whySize, "%s", text);
}

struct CodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FramePtrFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketPtrFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};

}  // namespace

struct KesVideo {
  MemoryReader reader;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  std::unique_ptr<AVCodecContext, CodecFree> picture;
  std::unique_ptr<AVCodecContext, CodecFree> sound;
  std::unique_ptr<AVFrame, FramePtrFree> decoded;  // the frame being received
  std::unique_ptr<AVFrame, FramePtrFree> shown;    // the last whole frame
  std::unique_ptr<AVFrame, FramePtrFree> soundFrame;
  std::unique_ptr<AVPacket, PacketPtrFree> packet;
  SwsContext* scaler = nullptr;
  // The picture format the scaler was made for: it is made again only when that changes. The
  // library's own cached context was found changed and made anew at every frame of these videos.
  AVPixelFormat scalerFormat = AV_PIX_FMT_NONE;
  int pictureStream = -1;
  int soundStream = -1;
  int width = 0;
  int height = 0;
  int soundChannels = 0;
  int soundRate = 0;
  int64_t frameLengthMs = 40;
  int64_t framesDecoded = 0;
  bool haveShown = false;
  bool drained = false;  // every packet read and the end sent to the picture decoder
  std::deque<int16_t> samples;

  ~KesVideo() {
    sws_freeContext(scaler);
    if (format) avformat_close_input(&format);
    if (io) {
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
  }
};

namespace {

std::unique_ptr<AVCodecContext, CodecFree> OpenDecoder(const AVStream* stream) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return nullptr;
  std::unique_ptr<AVCodecContext, CodecFree> context(avcodec_alloc_context3(codec));
  if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) return nullptr;
  context->thread_count = 1;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "codec_whitelist", kAllowedCodecs, 0);
  const int opened = avcodec_open2(context.get(), codec, &options);
  av_dict_free(&options);
  if (opened < 0) return nullptr;
  return context;
}

bool OpenContainer(KesVideo& video, char* why, size_t whySize) {
  // The content names its container; only the two allowed ones are tried.
  uint8_t probe[2048 + AVPROBE_PADDING_SIZE] = {};
  const size_t probeSize = std::min<size_t>(video.reader.size, 2048);
  std::memcpy(probe, video.reader.data, probeSize);
  if (probeSize >= 3 && std::memcmp(probe, "KB2", 3) == 0) {
    Describe(why, whySize, "a Bink 2 video, which has no decoder here");
    return false;
  }
  AVProbeData data{};
  data.filename = "";
  data.buf = probe;
  data.buf_size = static_cast<int>(probeSize);
  const AVInputFormat* container = av_probe_input_format(&data, 1);
  if (!container || (std::strcmp(container->name, "avi") != 0 && std::strcmp(container->name, "bink") != 0)) {
    Describe(why, whySize, "not a Bink or AVI video");
    return false;
  }
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
  if (!buffer) return false;
  video.io = avio_alloc_context(buffer, kIoBufferSize, 0, &video.reader, ReadMemory, nullptr, SeekMemory);
  if (!video.io) {
    av_free(buffer);
    return false;
  }
  video.format = avformat_alloc_context();
  if (!video.format) return false;
  video.format->pb = video.io;
  video.format->flags |= AVFMT_FLAG_CUSTOM_IO;
  video.format->format_whitelist = av_strdup(kAllowedFormats);
  video.format->codec_whitelist = av_strdup(kAllowedCodecs);
  if (avformat_open_input(&video.format, nullptr, container, nullptr) < 0) {
    video.format = nullptr;  // freed by the failed open
    Describe(why, whySize, "the video's container does not read");
    return false;
  }
  return true;
}

bool OpenPicture(KesVideo& video, char* why, size_t whySize) {
  video.pictureStream = av_find_best_stream(video.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (video.pictureStream < 0) {
    Describe(why, whySize, "the file has no picture stream");
    return false;
  }
  const AVStream* stream = video.format->streams[video.pictureStream];
  const AVCodecParameters* p = stream->codecpar;
  if (!IsAllowedVideoCodec(p->codec_id)) {
    Describe(why, whySize, "the picture is neither Bink 1 nor raw");
    return false;
  }
  if (p->width <= 0 || p->height <= 0 || p->width > plat::kMaxVideoSide || p->height > plat::kMaxVideoSide) {
    Describe(why, whySize, "the frames are empty or larger than 4096 x 4096");
    return false;
  }
  video.width = p->width;
  video.height = p->height;
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) {
    video.frameLengthMs = std::clamp<int64_t>(int64_t{1000} * rate.den / rate.num, 1, 10000);
  }
  video.picture = OpenDecoder(stream);
  if (!video.picture) {
    Describe(why, whySize, "the picture decoder does not open");
    return false;
  }
  return true;
}

// A video whose sound cannot be played still plays, silent.
void OpenSound(KesVideo& video) {
  const int index = av_find_best_stream(video.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (index < 0) return;
  const AVCodecParameters* p = video.format->streams[index]->codecpar;
  if (!IsAllowedSoundCodec(p->codec_id) || p->sample_rate <= 0 || p->sample_rate > 192000) return;
  const int channels = p->ch_layout.nb_channels;
  if (channels < 1 || channels > 2) return;
  video.sound = OpenDecoder(video.format->streams[index]);
  if (!video.sound) return;
  video.soundStream = index;
  video.soundChannels = channels;
  video.soundRate = p->sample_rate;
}

void KeepSound(KesVideo& video, const AVFrame& frame) {
  const int channels = frame.ch_layout.nb_channels;
  if (channels != video.soundChannels || frame.nb_samples <= 0) return;
  const auto format = static_cast<AVSampleFormat>(frame.format);
  const bool planar = av_sample_fmt_is_planar(format) != 0;
  const AVSampleFormat packed = av_get_packed_sample_fmt(format);
  for (int i = 0; i < frame.nb_samples; ++i) {
    for (int c = 0; c < channels; ++c) {
      const uint8_t* base = frame.extended_data[planar ? c : 0];
      const int at = planar ? i : i * channels + c;
      int16_t value = 0;
      switch (packed) {
        case AV_SAMPLE_FMT_S16: value = reinterpret_cast<const int16_t*>(base)[at]; break;
        case AV_SAMPLE_FMT_U8: value = static_cast<int16_t>((base[at] - 128) << 8); break;
        case AV_SAMPLE_FMT_FLT: value = SampleToInt16(reinterpret_cast<const float*>(base)[at]); break;
        case AV_SAMPLE_FMT_S32: value = static_cast<int16_t>(reinterpret_cast<const int32_t*>(base)[at] >> 16); break;
        default: return;
      }
      video.samples.push_back(value);
    }
  }
  while (video.samples.size() > kMaxQueuedSamples) video.samples.pop_front();
}

void DecodeSound(KesVideo& video, const AVPacket& packet) {
  if (avcodec_send_packet(video.sound.get(), &packet) < 0) return;  // a bad sound packet is only silence
  while (avcodec_receive_frame(video.sound.get(), video.soundFrame.get()) == 0) {
    KeepSound(video, *video.soundFrame);
    av_frame_unref(video.soundFrame.get());
  }
}

// 1 with a new frame in `shown`, 0 for none yet, -1 for a frame the decoder refuses.
int ReceivePicture(KesVideo& video) {
  const int got = avcodec_receive_frame(video.picture.get(), video.decoded.get());
  if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return 0;
  if (got < 0) return -1;
  if (video.decoded->width != video.width || video.decoded->height != video.height) return -1;
  std::swap(video.decoded, video.shown);
  av_frame_unref(video.decoded.get());
  video.haveShown = true;
  ++video.framesDecoded;
  return 1;
}

int NextFrame(KesVideo* video, int64_t* timeMs, int64_t* lengthMs) {
  if (!video) return -1;
  for (;;) {
    const int received = ReceivePicture(*video);
    if (received < 0) return -1;
    if (received > 0) {
      const AVStream* stream = video->format->streams[video->pictureStream];
      int64_t time = (video->framesDecoded - 1) * video->frameLengthMs;
      const int64_t stamp = video->shown->best_effort_timestamp;
      if (stamp != AV_NOPTS_VALUE && stream->time_base.den > 0) {
        const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        time = av_rescale_q(stamp - start, stream->time_base, AVRational{1, 1000});
      }
      if (timeMs) *timeMs = std::max<int64_t>(time, 0);
      if (lengthMs) *lengthMs = video->frameLengthMs;
      return 1;
    }
    if (video->drained) return 0;
    const int read = av_read_frame(video->format, video->packet.get());
    if (read < 0) {
      // The end (or unreadable rest): the decoder gives what it still holds.
      video->drained = true;
      if (avcodec_send_packet(video->picture.get(), nullptr) < 0) return 0;
      continue;
    }
    const int index = video->packet->stream_index;
    int sent = 0;
    if (index == video->pictureStream) {
      sent = avcodec_send_packet(video->picture.get(), video->packet.get());
    } else if (index == video->soundStream) {
      DecodeSound(*video, *video->packet);
    }
    av_packet_unref(video->packet.get());
    if (sent < 0 && sent != AVERROR(EAGAIN)) return -1;
  }
}

KesVideo* OpenVideo(const uint8_t* data, size_t size, KesVideoInfo* info, char* why, size_t whySize) {
  Describe(why, whySize, "");
  if (!data || size == 0 || !info) {
    Describe(why, whySize, "the video is empty");
    return nullptr;
  }
  // A file that does not decode ends with the client's own message; the library's complaints
  // would only repeat it.
  av_log_set_level(AV_LOG_FATAL);
  std::unique_ptr<KesVideo> video(new (std::nothrow) KesVideo);
  if (!video) return nullptr;
  video->reader = MemoryReader{data, size, 0};
  if (!OpenContainer(*video, why, whySize) || !OpenPicture(*video, why, whySize)) return nullptr;
  OpenSound(*video);
  video->decoded.reset(av_frame_alloc());
  video->shown.reset(av_frame_alloc());
  video->soundFrame.reset(av_frame_alloc());
  video->packet.reset(av_packet_alloc());
  if (!video->decoded || !video->shown || !video->soundFrame || !video->packet) return nullptr;
  *info = KesVideoInfo{video->width, video->height, video->soundRate, video->soundChannels};
  return video.release();
}

void CloseVideo(KesVideo* video) { delete video; }

int CopyFrame(KesVideo* video, uint8_t* out, int pitch, int rows) {
  if (!video || !out || !video->haveShown || pitch < video->width * 4 || rows <= 0) return 0;
  const auto source = static_cast<AVPixelFormat>(video->shown->format);
  // The size is the stream's for the video's life: only the format can change.
  if (!video->scaler || video->scalerFormat != source) {
    sws_freeContext(video->scaler);
    video->scaler = sws_getContext(video->width, video->height, source, video->width, video->height, AV_PIX_FMT_BGRA,
                                   SWS_POINT, nullptr, nullptr, nullptr);
    video->scalerFormat = source;
  }
  if (!video->scaler) return 0;
  // The converter writes whole rows: a target of fewer rows takes the top part through a bounce.
  uint8_t* planes[4] = {out, nullptr, nullptr, nullptr};
  int pitches[4] = {pitch, 0, 0, 0};
  if (rows >= video->height) {
    return sws_scale(video->scaler, video->shown->data, video->shown->linesize, 0, video->height, planes, pitches) > 0
               ? 1
               : 0;
  }
  std::unique_ptr<uint8_t[]> whole(new (std::nothrow) uint8_t[static_cast<size_t>(pitch) * video->height]);
  if (!whole) return 0;
  planes[0] = whole.get();
  if (sws_scale(video->scaler, video->shown->data, video->shown->linesize, 0, video->height, planes, pitches) <= 0) {
    return 0;
  }
  std::memcpy(out, whole.get(), static_cast<size_t>(pitch) * rows);
  return 1;
}

size_t TakeSound(KesVideo* video, int16_t* out, size_t maxSamples) {
  if (!video || !out) return 0;
  const size_t n = std::min(maxSamples, video->samples.size());
  std::copy_n(video->samples.begin(), n, out);
  video->samples.erase(video->samples.begin(), video->samples.begin() + static_cast<std::ptrdiff_t>(n));
  return n;
}

int RewindVideo(KesVideo* video) {
  if (!video) return 0;
  if (av_seek_frame(video->format, video->pictureStream, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
      avformat_seek_file(video->format, -1, INT64_MIN, 0, 0, AVSEEK_FLAG_BYTE) < 0) {
    return 0;
  }
  avcodec_flush_buffers(video->picture.get());
  if (video->sound) avcodec_flush_buffers(video->sound.get());
  video->drained = false;
  video->framesDecoded = 0;
  return 1;
}

constexpr KesVideoApi kVideoApi{OpenVideo, CloseVideo, NextFrame, CopyFrame, TakeSound, RewindVideo};

}  // namespace

extern "C" [[gnu::visibility("default")]] const KesVideoApi* kes_video_api(uint32_t version) {
  return version == plat::kVideoApiVersion ? &kVideoApi : nullptr;
}
