#pragma once
// Skeletal models. Minimal form: the runtime is unavailable, so no file loads.

class C3dGrannyModelRes {
 public:
  static bool LoadFile(const char* fileName, int kind, int index) {
    (void)fileName, (void)kind, (void)index;
    return false;
  }
};
