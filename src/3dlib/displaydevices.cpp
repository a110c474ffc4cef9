#include "3dlib/displaydevices.h"

#include "platform/window.h"

int EnumerateDisplayDevices(int (*callback)(int device)) {
  const int count = plat::Window().GetDisplayCount();
  if (count <= 0) return -1;
  for (int device = 0; device < count; ++device) {
    if (callback) callback(device);
  }
  return 0;
}
