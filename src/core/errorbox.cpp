#include "core/errorbox.h"

#include <cstdio>

#include "3dlib/graphicsdevice.h"
#include "platform/msgbox.h"

int ShowErrorBox(const char* text, UINT style) {
  InstanceCGraphicsDevice()->FlipToGdi();
  return MessageBoxA(nullptr, text, "Error", style);
}

int ShowNumberErrorBox(int number) {
  char text[24];
  std::snprintf(text, sizeof(text), "%d\n", number);
  return ShowErrorBox(text, MB_OK);
}
