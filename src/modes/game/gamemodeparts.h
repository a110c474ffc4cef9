#pragma once
// The feature states the game mode owns without naming them in its class: each family keeps its
// struct in a header of its own and reaches it through GameModePart<T>(mode). A part is made on its
// first use and lives as long as the mode object, so every map visit (a new mode) starts with fresh
// parts, as with the mode's own members.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class CGameMode;

class GameModePartStore {
 public:
  GameModePartStore() = default;
  GameModePartStore(const GameModePartStore&) = delete;
  GameModePartStore& operator=(const GameModePartStore&) = delete;

  // The mode's part of the type, made (value-initialised) on first use. The frame's input and
  // drawing ask for parts every frame, so a part is found by its type's slot, not by a search.
  template <typename T>
  T& Get() {
    const size_t slot = SlotOf<T>();
    if (slot >= m_parts.size()) m_parts.resize(slot + 1);
    std::unique_ptr<Held>& held = m_parts[slot];
    if (!held) held = std::make_unique<HeldPart<T>>();
    return static_cast<HeldPart<T>&>(*held).part;
  }

 private:
  struct Held {
    virtual ~Held() = default;
  };
  template <typename T>
  struct HeldPart final : Held {
    T part{};
  };
  // Every part type takes the next free slot the first time any store asks for it; the slot is
  // the same for every store of the run.
  static size_t NextSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  template <typename T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  std::vector<std::unique_ptr<Held>> m_parts;
};

// The mode's store (gamemodeapi.cpp); parts are a cache of the mode's state, so a const mode hands
// them out as well.
GameModePartStore& GameModeParts(const CGameMode& mode);

template <typename T>
T& GameModePart(const CGameMode& mode) {
  return GameModeParts(mode).Get<T>();
}
