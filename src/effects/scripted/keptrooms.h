#pragma once
// The room of objects that a fight makes and ends by the thousand (scripted effects and their
// primitives): the room of one that ended is kept for the next one of the class made on its
// thread. Only rooms of the class's own size are kept (a derived class of another size takes fresh
// room). Under the address sanitizer every object takes fresh room, so that a use after its end is
// still caught.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KES_KEEP_ROOMS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KES_KEEP_ROOMS 0
#endif
#endif
#ifndef KES_KEEP_ROOMS
#define KES_KEEP_ROOMS 1
#endif

template <class T>
class KeptRooms {
 public:
  static void* Take(size_t size) {
    if (KES_KEEP_ROOMS && size == sizeof(T)) {
      if (FreeRoom* room = s_free) {
        s_free = room->next;
        return room;
      }
      // A kept room starts a cache line: the fields a step reads share the line of its first bytes.
      return ::operator new (size, std::align_val_t{kAlign});
    }
    return ::operator new(size);
  }
  static void Give(void* room, size_t size) {
    if (!room) return;
    if (KES_KEEP_ROOMS && size == sizeof(T)) {
      auto* kept = static_cast<FreeRoom*>(room);
      kept->next = s_free;
      s_free = kept;
      return;
    }
    ::operator delete(room);
  }

 private:
  static constexpr size_t kAlign = 64;
  struct FreeRoom {
    FreeRoom* next;
  };
  static inline thread_local FreeRoom* s_free = nullptr;
};
