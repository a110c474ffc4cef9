#include "ui/scrollextent.h"

#include <algorithm>

ScrollExtent ComputeScrollExtent(int width, int height, int right, int bottom) {
  ScrollExtent e;
  e.viewWidth = width;
  e.viewHeight = height;
  if (width < right) {
    e.horizontalShown = true;
    e.viewHeight -= ScrollExtent::kBarThickness;
  }
  if (height < bottom) {
    e.verticalShown = true;
    e.viewWidth -= ScrollExtent::kBarThickness;
  }
  if (!e.horizontalShown && e.viewWidth < right) {
    e.horizontalShown = true;
    e.viewHeight = height - ScrollExtent::kBarThickness;
  }
  if (!e.verticalShown && e.viewHeight < bottom) {
    e.verticalShown = true;
    e.viewWidth = width - ScrollExtent::kBarThickness;
  }
  e.contentWidth = std::max(e.viewWidth, right);
  e.contentHeight = std::max(e.viewHeight, bottom);
  return e;
}

int ScrollOffsetBy(int& offset, int delta, int content, int view) {
  const int old = offset;
  offset = std::max(offset + delta, 0);
  offset = std::min(offset, std::max(content - view, 0));
  return offset - old;
}
