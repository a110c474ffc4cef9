#pragma once
// Fixtures for the pack archives, the file system and the configuration: test bytes, archives
// written with the client's own pack writer, and the process-wide state reset around a test.
#include <cstdint>
#include <string>
#include <vector>

#include "core/pack/hpakwriter.h"
#include "platform/msgbox.h"

namespace kestest {

// Deterministic bytes: text-like (compressible) or noise.
std::vector<uint8_t> TestBytes(size_t size, uint32_t seed, bool compressible = true);

// Adds data to the writer (the archive built with flags as given).
void AddBytes(CHPakWriter& writer, const std::string& name, const std::vector<uint8_t>& data, uint8_t flags);
void AddText(CHPakWriter& writer, const std::string& name, const std::string& text, uint8_t flags = 1);

// Empties the process-wide file system and clears the read-folder switch, on entry and on exit.
class ScopedFileSystem {
 public:
  ScopedFileSystem();
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
};

// Message boxes answered and recorded for the scope.
class ScopedMessageBoxes {
 public:
  ScopedMessageBoxes();
  ~ScopedMessageBoxes();
  ScopedMessageBoxes(const ScopedMessageBoxes&) = delete;
  ScopedMessageBoxes& operator=(const ScopedMessageBoxes&) = delete;
  // The texts of the boxes shown since the last call.
  std::vector<std::string> TakeTexts();

 private:
  plat::ScriptedMessageBox m_boxes;
};

}  // namespace kestest
