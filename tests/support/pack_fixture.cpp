#include "support/pack_fixture.h"

#include "core/config/clientinfo.h"
#include "core/file/filesystem.h"
#include "platform/pathcase.h"

namespace kestest {

std::vector<uint8_t> TestBytes(size_t size, uint32_t seed, bool compressible) {
  static const char* const kWords[] = {"sprite ", "action ", "palette\n", "poring ", "#", "1234 ", "map\r\n"};
  std::vector<uint8_t> bytes;
  bytes.reserve(size);
  uint32_t state = seed * 2654435761u + 1;
  while (bytes.size() < size) {
    state = state * 1664525u + 1013904223u;
    if (compressible) {
      for (const char* p = kWords[(state >> 16) % 7]; *p && bytes.size() < size; ++p) bytes.push_back(static_cast<uint8_t>(*p));
    } else {
      bytes.push_back(static_cast<uint8_t>(state >> 24));
    }
  }
  return bytes;
}

void AddBytes(CHPakWriter& writer, const std::string& name, const std::vector<uint8_t>& data, uint8_t flags) {
  writer.AddEntry(name, data.data(), data.size(), flags);
}

void AddText(CHPakWriter& writer, const std::string& name, const std::string& text, uint8_t flags) {
  writer.AddEntry(name, reinterpret_cast<const uint8_t*>(text.data()), text.size(), flags);
}

ScopedFileSystem::ScopedFileSystem() {
  InstanceCFileSystem()->RemoveAllPacks();
  ClientInfo.ReadFolder = false;
  plat::ForgetPathCaseCache();
}

ScopedFileSystem::~ScopedFileSystem() {
  InstanceCFileSystem()->RemoveAllPacks();
  ClientInfo.ReadFolder = false;
  plat::ForgetPathCaseCache();
}

ScopedMessageBoxes::ScopedMessageBoxes() { plat::SetMessageBoxService(&m_boxes); }
ScopedMessageBoxes::~ScopedMessageBoxes() { plat::SetMessageBoxService(nullptr); }

std::vector<std::string> ScopedMessageBoxes::TakeTexts() {
  std::vector<std::string> texts;
  for (const auto& shown : m_boxes.TakeShown()) texts.push_back(shown.text);
  return texts;
}

}  // namespace kestest
