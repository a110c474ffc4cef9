#include "core/shell/errorbox.h"

#include <cstdio>
#include <string>

#include "3dlib/graphicsdevice.h"
#include "core/syslib/mainthread.h"
#include "platform/msgbox.h"

int ShowErrorBox(const char* text, UINT style) {
  if (!IsMainThread()) {
    // A reader on the map loader thread: the display and the box belong to the main thread.
    std::string copy = text ? text : "";
    RunOnMainThread([copy, style] { ShowErrorBox(copy.c_str(), style); });
    return IDOK;
  }
  InstanceCGraphicsDevice()->FlipToGdi();
  return MessageBoxA(nullptr, text, "Error", style);
}

int ShowNumberErrorBox(int number) {
  char text[24];
  std::snprintf(text, sizeof(text), "%d\n", number);
  return ShowErrorBox(text, MB_OK);
}
