#pragma once
// Numbers of the connection and the replay files that are this client's own choice, kept in one place.
#include <cstddef>
#include <cstdint>

namespace net {

// Every byte queue of the connection starts at, and is reset to, this capacity.
constexpr int kQueueCapacity = 40960;
// One recv call takes at most this many bytes.
constexpr size_t kReceiveChunkBytes = 2048;
// One Poll takes at most this many received bytes (four largest packets), less the bytes still
// unread, so that a flooding server can neither hold the main thread nor grow the receive queue;
// the rest waits in the socket for the next frame.
constexpr size_t kMaxReceiveBytesPerPoll = 4 * 65536;
// A write-readiness check that keeps failing, or a send that keeps answering "try again", ends
// the send flush after this many attempts; the bytes stay queued for the next flush.
constexpr int kSendFlushMaxRetries = 16;
// The packet buffer of every reader: any packet fits, lengths being 16-bit.
constexpr size_t kPacketBufferSize = 65536;

// Replay files.
constexpr uint32_t kReplayMagic = 0x4B455305;         // written; a properly closed recording
constexpr uint32_t kReplayMagicRunning = 0x4A445205;  // a recording still running (also accepted)
constexpr int kReplayVersion = 5;
constexpr uint32_t kReplayBannerSize = 100;
constexpr uint32_t kReplayHeaderOffset = 100;
constexpr uint32_t kReplayHeaderSize = 12;
constexpr uint32_t kReplayDirectoryOffset = 112;
constexpr int kReplayDirectoryEntries = 25;
constexpr uint32_t kReplayDirectoryEntrySize = 10;
constexpr uint32_t kReplayDataOffset = 362;  // first byte behind the directory
constexpr uint16_t kReplayDirectoryEndSlot = 111;
constexpr uint32_t kReplayRecordHeaderSize = 10;
constexpr uint32_t kReplaySessionInfoSize = 254;
constexpr int kReplayOptionBytes = 30;
// Periodic header rewrites happen on every this-many-th request (one request per frame).
constexpr uint32_t kReplayRewriteInterval = 1200;
// The scrambling key of a file: recording date >> kReplayDateShift and recording time >>
// kReplayTimeShift (the time's low 8 bits are always zero).
constexpr int kReplayDateShift = 3;
constexpr int kReplayTimeShift = 8;
// A chunk read from a replay file is never larger than this (and never larger than the file).
constexpr uint32_t kReplayMaxChunkSize = 64u << 20;

}  // namespace net
