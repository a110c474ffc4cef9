#pragma once
// The shape of the client's manager singletons: a static CreateInstance that builds the one
// instance (false when it exists already or cannot be built), DestroyInstance that deletes it, and
// GetInstance behind the InstanceC... accessors. A class that does not derive from it is held the
// same way through CSingleton<Class>. Which manager exists when is decided by one table in app
// (app/singletons.cpp): nothing creates a manager on first use.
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
  // Installs an instance that a test built its own way (see AdoptInstance).
  static bool AdoptInstanceForTest(T* instance) { return AdoptInstance(instance); }

 protected:
  CSingleton() = default;
  ~CSingleton() = default;

  // For a class whose instance another object makes: takes it over. False when one exists already
  // or there is none to take (an instance given then is deleted).
  static bool AdoptInstance(T* instance) {
    if (s_instance || !instance) {
      delete instance;
      return false;
    }
    s_instance = instance;
    return true;
  }
  // For a destructor that may run without DestroyInstance: no pointer is left to a deleted instance.
  static void ForgetInstance(const T* instance) {
    if (s_instance == instance) s_instance = nullptr;
  }

 private:
  static inline T* s_instance = nullptr;
  static inline bool s_failCreation = false;
};
