#pragma once
// The chat layout that outlives the chat window: one record per tab (the attached list) and per
// detached chat window, the flag that lets them be dragged off and on, read from the layout script
// at start-up and written back when the chat window goes. Keys are the list positions, so they stay
// contiguous when a record goes; both lists together hold at most ten records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ChatSubWndInfo {
  // Option k (1..22) is byte k - 1: whether the window shows lines of kind k - 1.
  static constexpr int kOptionCount = 22;
  std::string name;
  std::array<uint8_t, kOptionCount> options{};
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  // Whether a line of this kind shows here (kinds outside 0..21 never do by option).
  bool ShowsKind(int32_t kind) const {
    return kind >= 0 && kind < kOptionCount && options[static_cast<size_t>(kind)] != 0;
  }
};

struct ChatLayoutState {
  static constexpr size_t kMaxRecords = 10;
  static constexpr std::string_view kAttachedState = "On";

  std::vector<ChatSubWndInfo> attached;  // tabs, by tab index
  std::vector<ChatSubWndInfo> detached;  // detached windows, by key
  uint8_t canDragWnd = 0;

  size_t Count() const { return attached.size() + detached.size(); }
  bool IsFull() const { return Count() >= kMaxRecords; }
  // "On" is the attached list, any other state the detached one.
  std::vector<ChatSubWndInfo>& ListOfState(std::string_view tabState) {
    return tabState == kAttachedState ? attached : detached;
  }
  // The record joins its list under the next key: that key, or -1 when ten are held already.
  int32_t Add(std::string_view tabState, ChatSubWndInfo record) {
    if (IsFull()) return -1;
    std::vector<ChatSubWndInfo>& list = ListOfState(tabState);
    list.push_back(std::move(record));
    return static_cast<int32_t>(list.size() - 1);
  }
  // Option k (1..22) of the record of that key becomes 1 for a non-zero value, else 0; a key the
  // list does not hold or an option outside 1..22 changes nothing.
  bool SetOption(std::string_view tabState, int32_t key, int32_t option, int32_t value) {
    std::vector<ChatSubWndInfo>& list = ListOfState(tabState);
    if (key < 0 || static_cast<size_t>(key) >= list.size()) return false;
    if (option < 1 || option > ChatSubWndInfo::kOptionCount) return false;
    list[static_cast<size_t>(key)].options[static_cast<size_t>(option - 1)] = value != 0 ? 1 : 0;
    return true;
  }
  void Reset() { *this = ChatLayoutState(); }
};

// The context's m_chatLayout, null before the context is made (contextaccess.cpp).
ChatLayoutState* ContextChatLayout();
