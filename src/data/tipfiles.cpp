#include "data/tipfiles.h"

#include "core/config/clientinfo.h"
#include "core/file/diskpath.h"
#include "core/file/file.h"
#include "data/datahooks.h"
#include "platform/clock.h"
#include "platform/files.h"

std::vector<TipLines> SplitTipText(std::span<const uint8_t> text) {
  std::vector<TipLines> tips;
  TipLines current;
  size_t lineStart = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '#') continue;
    current.emplace_back(reinterpret_cast<const char*>(text.data()) + lineStart, at - lineStart);
    lineStart = at + 1;
    if (text[at] == '#') {
      tips.push_back(std::move(current));
      current.clear();
    }
  }
  return tips;
}

std::string TextModeBytes(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') continue;
    text += static_cast<char>(bytes[at]);
  }
  return text;
}

TipFileData::Source TipFileData::SourceFor(int32_t serviceType) const {
  const DataHooks& hooks = GetDataHooks();
  if (m_kind == Kind::GuildTips) {
    if (serviceType == 0) return {"GuildTip.txt", true};
    return {hooks.localizePath("GuildTip.txt"), false};
  }
  if (serviceType == 0) return {"tipOfTheday.txt", true};
  if (serviceType == 19) return {hooks.firstLanguageChosen() ? "tipoftheday.txt" : "tipOfTheDay_Eng.txt", true};
  return {hooks.localizePath("tipofday.txt"), false};
}

void TipFileData::Load() {
  m_loaded = 1;
  const Source source = SourceFor(ClientInfo.ServiceType);
  if (source.textMode) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(DiskPathOf(source.name), bytes)) return;
    const std::string text = TextModeBytes(bytes);
    m_tips = SplitTipText({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return;
  }
  CFile file;
  if (!CFile::IsExist(source.name.c_str()) || !file.Open(source.name.c_str(), 0)) return;
  m_tips = SplitTipText({file.GetBuffer(), file.GetSize()});
}

TipLines TipFileData::GetTip(int32_t index) {
  if (!m_loaded) Load();
  // No tip at all answers an empty one rather than reading a first tip that is not there.
  if (m_tips.empty()) return {};
  if (index < 0 || index >= static_cast<int32_t>(m_tips.size())) index = 0;
  return m_tips[static_cast<size_t>(index)];
}

int32_t TipFileData::GetTipCount() {
  if (!m_loaded) Load();
  return static_cast<int32_t>(m_tips.size());
}

std::vector<TipLines> TipFileData::GetAllTips() {
  if (!m_loaded) Load();
  return m_tips;
}

void MicroSleeper::SleepMicroseconds(int32_t microseconds) {
  plat::IClock& clock = plat::Clock();
  if (!m_frequencyRead) {
    m_frequency = clock.CounterFrequency();
    m_frequencyRead = true;
  }
  // 32-bit as the totals always were: they wrap rather than overflow.
  m_pending = static_cast<int32_t>(static_cast<uint32_t>(m_pending) + static_cast<uint32_t>(microseconds));
  if (static_cast<int64_t>(m_pending) - m_oversleep <= 1000) return;
  m_pending = static_cast<int32_t>(static_cast<uint32_t>(m_pending) - static_cast<uint32_t>(m_oversleep));
  const uint64_t before = clock.CounterTicks();
  clock.Sleep(static_cast<uint32_t>(m_pending / 1000));
  const uint64_t slept = m_frequency ? (clock.CounterTicks() - before) * 1000000 / m_frequency : 0;
  m_oversleep = static_cast<int32_t>(static_cast<uint32_t>(slept) - static_cast<uint32_t>(m_pending));
  m_pending %= 1000;
}
