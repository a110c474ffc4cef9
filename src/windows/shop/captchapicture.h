#pragma once
// The captcha pictures the server sends in pieces: a start packet names a 4-byte key and the size,
// data packets of the same key fill the buffer. The detector's picture (the check a suspected
// player answers) and the administrators' preview each keep one; the windows that show them read
// these, and the reporter window the suspects. One for the process: the detector survives map changes.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct CaptchaPicture {
  std::array<uint8_t, 4> key{};
  std::vector<uint8_t> buffer;  // zeroed to the announced size
  size_t received = 0;

  void ResetImage() { *this = CaptchaPicture(); }
  void BeginImage(size_t size) {
    buffer.assign(size, 0);
    received = 0;
  }
  // Adds a piece behind the received bytes; what would pass the announced size is dropped.
  void AppendImageData(std::span<const uint8_t> data);
  bool HasKey(std::span<const uint8_t> other) const;
};

struct CaptchaState {
  CaptchaPicture detector;
  CaptchaPicture preview;
  bool detectorStarted = false;
  uint8_t triesLeft = 0;
  uint32_t timeValue = 0;
  std::vector<uint32_t> suspects;  // the players the reporter window offers, as the server last listed
  void Reset() { *this = CaptchaState(); }
};
extern CaptchaState Captchas;
