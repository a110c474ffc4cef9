#pragma once
// The presets of the chat sub-windows that the chat-layout script declares: one list for the
// attached windows ("On") and one for the detached ones (kept in MapChatScriptTables).
//
// The lists are kept; building windows from them is missing.
#include <array>
#include <cstdint>
#include <map>
#include <string>

struct SubChatPreset {
  static constexpr int kOptionCount = 22;  // options are numbered 1 to 22
  std::string name;
  std::array<uint8_t, kOptionCount> options{};
  int32_t values[4] = {};
};

struct SubChatPresetListsData {
  static constexpr size_t kMaxPresets = 10;  // both lists together
  std::map<int32_t, SubChatPreset> lists[2];  // by entry number
  size_t Count() const { return lists[0].size() + lists[1].size(); }
  // "On" chooses the first list, any other kind the second.
  std::map<int32_t, SubChatPreset>& ListOfKind(const std::string& kind) { return lists[kind == "On" ? 0 : 1]; }
};
