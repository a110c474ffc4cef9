#pragma once
// The line of a pop-up menu (window 18) as its owner keeps it: the text the menu shows and the
// command the owner runs when the line is chosen. Windows of every family build their menus of it.
#include <cstdint>
#include <string>
#include <utility>

struct PopupMenuEntry {
  PopupMenuEntry() = default;
  PopupMenuEntry(std::string text, int32_t id) : m_text(std::move(text)), m_id(id) {}
  bool operator==(const PopupMenuEntry&) const = default;

  std::string m_text;
  int32_t m_id = 0;
};
