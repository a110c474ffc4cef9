// The MPEG audio module: MPEG audio to PCM through FFmpeg's decoder, once, when a sound effect
// loads (the mixer plays only plain samples). Built as its own shared object, loaded on first use.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/mpeg_module.h"

namespace {

struct CodecContextFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct ParserFree {
  void operator()(AVCodecParserContext* p) const { av_parser_close(p); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// The bytes of an ID3v2 tag at the start (its size is stored in 7-bit bytes), or 0.
size_t Id3TagSize(const uint8_t* data, size_t size) {
  if (size < 10 || std::memcmp(data, "ID3", 3) != 0) return 0;
  for (int i = 6; i < 10; ++i) {
    if (data[i] & 0x80) return 0;
  }
  size_t body = (size_t{data[6]} << 21) | (size_t{data[7]} << 14) | (size_t{data[8]} << 7) | data[9];
  size_t footer = (data[5] & 0x10) ? 10 : 0;
  return std::min(size, 10 + body + footer);
}

int16_t ToInt16(float sample) {
  if (!(sample == sample)) return 0;  // NaN
  float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
  return static_cast<int16_t>(std::lrint(scaled));
}

class MpegDecoder {
 public:
  explicit MpegDecoder(size_t maxSampleBytes) : m_maxSampleBytes(maxSampleBytes) {}

  bool Open() {
    // A file that does not decode fails its load with the client's own message; the library's
    // per-frame complaints would only repeat it.
    av_log_set_level(AV_LOG_FATAL);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MP3);
    if (!codec) return false;
    m_parser.reset(av_parser_init(codec->id));
    m_context.reset(avcodec_alloc_context3(codec));
    m_packet.reset(av_packet_alloc());
    m_frame.reset(av_frame_alloc());
    return m_parser && m_context && m_packet && m_frame && avcodec_open2(m_context.get(), codec, nullptr) == 0;
  }

  // Cuts the bytes into frames and decodes them; a damaged frame is skipped, as players do.
  bool Decode(const uint8_t* data, size_t size) {
    if (size > 0x7FFFFFFF) return false;
    // The parser reads a little past what it is given.
    std::vector<uint8_t> padded(size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    std::memcpy(padded.data(), data, size);
    const uint8_t* p = padded.data();
    size_t left = size;
    for (;;) {
      const int chunk = static_cast<int>(std::min<size_t>(left, 1 << 20));
      uint8_t* out = nullptr;
      int outSize = 0;
      const int used = av_parser_parse2(m_parser.get(), m_context.get(), &out, &outSize, left ? p : nullptr, chunk,
                                        AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
      if (used < 0) return false;
      p += used;
      left -= static_cast<size_t>(used);
      if (outSize > 0 && !SendPacket(out, outSize)) return false;
      if (left == 0 && outSize == 0) break;  // the parser gave its last frame
    }
    return SendPacket(nullptr, 0);  // drains the decoder
  }

  bool Finish(KesMpegPcm& out) {
    if (m_samples.empty() || m_channels <= 0 || m_rate <= 0) return false;
    auto* samples = static_cast<int16_t*>(std::malloc(m_samples.size() * sizeof(int16_t)));
    if (!samples) return false;
    std::memcpy(samples, m_samples.data(), m_samples.size() * sizeof(int16_t));
    out = KesMpegPcm{samples, m_samples.size(), m_channels, m_rate};
    return true;
  }

 private:
  bool SendPacket(uint8_t* data, int size) {
    AVPacket* packet = nullptr;
    if (data) {
      packet = m_packet.get();
      packet->data = data;
      packet->size = size;
    }
    int sent = avcodec_send_packet(m_context.get(), packet);
    if (sent < 0 && sent != AVERROR_INVALIDDATA && sent != AVERROR_EOF) return false;
    for (;;) {
      int got = avcodec_receive_frame(m_context.get(), m_frame.get());
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
      if (got == AVERROR_INVALIDDATA) continue;
      if (got < 0) return false;
      bool kept = KeepFrame(*m_frame);
      av_frame_unref(m_frame.get());
      if (!kept) return false;
    }
  }

  bool KeepFrame(const AVFrame& frame) {
    const int channels = frame.ch_layout.nb_channels;
    if (channels <= 0 || channels > 2 || frame.sample_rate <= 0 || frame.nb_samples < 0) return false;
    if (m_channels == 0) {
      m_channels = channels;
      m_rate = frame.sample_rate;
    } else if (channels != m_channels || frame.sample_rate != m_rate) {
      return false;
    }
    const size_t count = static_cast<size_t>(frame.nb_samples) * static_cast<size_t>(channels);
    if ((m_samples.size() + count) * sizeof(int16_t) > m_maxSampleBytes) return false;
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    for (int i = 0; i < frame.nb_samples; ++i) {
      for (int c = 0; c < channels; ++c) {
        const int plane = planar ? c : 0;
        const int index = planar ? i : i * channels + c;
        const uint8_t* base = frame.extended_data[plane];
        switch (av_get_packed_sample_fmt(format)) {
          case AV_SAMPLE_FMT_FLT: m_samples.push_back(ToInt16(reinterpret_cast<const float*>(base)[index])); break;
          case AV_SAMPLE_FMT_S16: m_samples.push_back(reinterpret_cast<const int16_t*>(base)[index]); break;
          case AV_SAMPLE_FMT_S32:
            m_samples.push_back(static_cast<int16_t>(reinterpret_cast<const int32_t*>(base)[index] >> 16));
            break;
          default: return false;
        }
      }
    }
    return true;
  }

  std::unique_ptr<AVCodecParserContext, ParserFree> m_parser;
  std::unique_ptr<AVCodecContext, CodecContextFree> m_context;
  std::unique_ptr<AVPacket, PacketFree> m_packet;
  std::unique_ptr<AVFrame, FrameFree> m_frame;
  std::vector<int16_t> m_samples;
  size_t m_maxSampleBytes;
  int m_channels = 0;
  int m_rate = 0;
};

}  // namespace

extern "C" [[gnu::visibility("default")]] int kes_mpeg_decode(const uint8_t* data, size_t size, size_t maxSampleBytes,
                                                              KesMpegPcm* out) {
  if (!data || !out || size == 0 || size > 0x7FFFFFFF) return 0;
  const size_t skip = Id3TagSize(data, size);
  MpegDecoder decoder(maxSampleBytes);
  if (!decoder.Open()) return 0;
  if (!decoder.Decode(data + skip, size - skip)) return 0;
  return decoder.Finish(*out) ? 1 : 0;
}

extern "C" [[gnu::visibility("default")]] void kes_mpeg_free(KesMpegPcm* pcm) {
  if (!pcm) return;
  std::free(pcm->samples);
  pcm->samples = nullptr;
  pcm->count = 0;
}
