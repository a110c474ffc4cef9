#pragma once
// The feature states the game mode owns without naming them in its class: each family keeps its
// struct in a header of its own and reaches it through GameModePart<T>(mode). A part is made on its
// first use and lives as long as the mode object, so every map visit (a new mode) starts with fresh
// parts, as with the mode's own members.
#include <memory>
#include <vector>

class CGameMode;

class GameModePartStore {
 public:
  GameModePartStore() = default;
  GameModePartStore(const GameModePartStore&) = delete;
  GameModePartStore& operator=(const GameModePartStore&) = delete;

  // The mode's part of the type, made (value-initialised) on first use.
  template <typename T>
  T& Get() {
    const void* const key = &kPartKey<T>;
    for (Entry& entry : m_parts) {
      if (entry.key == key) return *static_cast<T*>(entry.part.get());
    }
    m_parts.push_back(Entry{key, Owned(new T(), [](void* part) { delete static_cast<T*>(part); })});
    return *static_cast<T*>(m_parts.back().part.get());
  }

 private:
  // One address per part type, the same in every file.
  template <typename T>
  static constexpr char kPartKey = 0;
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Entry {
    const void* key;
    Owned part;
  };
  std::vector<Entry> m_parts;
};

// The mode's store (gamemodeapi.cpp); parts are a cache of the mode's state, so a const mode hands
// them out as well.
GameModePartStore& GameModeParts(const CGameMode& mode);

template <typename T>
T& GameModePart(const CGameMode& mode) {
  return GameModeParts(mode).Get<T>();
}
