#include "core/shell/errorbox.h"

#include <cstdio>
#include <string>

#include "core/shell/shelldisplay.h"
#include "core/syslib/mainthread.h"
#include "platform/log.h"
#include "platform/msgbox.h"

namespace {

thread_local int t_boxesAsLogLines = 0;

}  // namespace

ErrorBoxesAsLogLines::ErrorBoxesAsLogLines() { ++t_boxesAsLogLines; }
ErrorBoxesAsLogLines::~ErrorBoxesAsLogLines() { --t_boxesAsLogLines; }

int ShowErrorBox(const char* text, UINT style) {
  if (t_boxesAsLogLines > 0) {
    std::string line = text ? text : "";
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    plat::LogTrace("error box shown before: %s", line.c_str());
    return IDOK;
  }
  if (!IsMainThread()) {
    // A reader on the map loader thread: the display and the box belong to the main thread.
    std::string copy = text ? text : "";
    RunOnMainThread([copy, style] { ShowErrorBox(copy.c_str(), style); });
    return IDOK;
  }
  ShellDisplay().FlipToGdi();
  return MessageBoxA(nullptr, text, "Error", style);
}

int ShowNumberErrorBox(int number) {
  char text[24];
  std::snprintf(text, sizeof(text), "%d\n", number);
  return ShowErrorBox(text, MB_OK);
}
