#pragma once
// The shape of the client's manager singletons: a static CreateInstance that builds the one
// instance (false when it exists already or cannot be built), DestroyInstance that deletes it, and
// GetInstance behind the InstanceC... accessors.
#include <new>
#include <utility>

template <class T>
class CSingleton {
 public:
  template <class... Args>
  static bool CreateInstance(Args&&... args) {
    if (s_instance || s_failCreation) return false;
    s_instance = new (std::nothrow) T(std::forward<Args>(args)...);
    return s_instance != nullptr;
  }

  static void DestroyInstance() {
    T* instance = s_instance;
    s_instance = nullptr;
    delete instance;
  }

  static T* GetInstance() { return s_instance; }

  // Makes CreateInstance fail, as a failed allocation would (start-up failure tests).
  static void SetCreationFailsForTest(bool fails) { s_failCreation = fails; }

 protected:
  CSingleton() = default;
  ~CSingleton() = default;

 private:
  static inline T* s_instance = nullptr;
  static inline bool s_failCreation = false;
};
