#pragma once
// The tip files: the tips of the day and the guild tips, each a text of tips whose lines end in LF
// and whose last line ends in '#'. Read on first use and kept.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using TipLines = std::vector<std::string>;

// The tips of a file's bytes: lines end at LF or '#', and '#' ends a tip; what follows the last '#'
// is no tip.
std::vector<TipLines> SplitTipText(std::span<const uint8_t> text);
// The bytes as a file opened in text mode reads them: CR LF becomes LF.
std::string TextModeBytes(std::span<const uint8_t> bytes);

struct TipFileData {
  enum class Kind { TipOfTheDay, GuildTips };
  explicit TipFileData(Kind kind) : m_kind(kind) {}

  // Tip `index`, or the first for an index outside the tips; an empty tip when there is none.
  TipLines GetTip(int32_t index);
  int32_t GetTipCount();
  std::vector<TipLines> GetAllTips();

  // The file's name and how it is read, for the client's service type.
  struct Source {
    std::string name;
    bool textMode = false;  // read as a text file from the working folder, else byte for byte
  };
  Source SourceFor(int32_t serviceType) const;

 private:
  void Load();

  Kind m_kind;
  uint8_t m_loaded = 0;
  std::vector<TipLines> m_tips;
};

// Paces a caller by microseconds: the amounts add up and only whole milliseconds are slept; the rest
// and what the sleep overshot carry to the next call.
struct MicroSleeper {
  int32_t m_pending = 0;
  int32_t m_oversleep = 0;
  uint64_t m_frequency = 0;  // of the counter, read on the first call
  bool m_frequencyRead = false;

  void SleepMicroseconds(int32_t microseconds);
};
