#pragma once
// Creating and destroying the manager singletons in their fixed orders.
#include <string>

struct CreateSingletonsResult {
  bool ok = false;
  std::string text;  // the failing step's text, or "good"
};

// Creates the singletons in order and stops at the first failure.
CreateSingletonsResult CreateSingletons();

// Shutdown, in three parts: the singletons that go first; waiting (at most 30 × 100 ms) for
// background work such as an account-settings upload; then the workers and the other singletons.
void DestroyFirstSingletons();
void WaitForBackgroundWork();
void DestroyRemainingSingletons();
