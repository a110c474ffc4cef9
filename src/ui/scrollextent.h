#pragma once
// The extent rules of a scroll container: which bars a content needs in a window, the view left
// beside them and the scrollable ranges; and one scroll step kept inside its range.
struct ScrollExtent {
  static constexpr int kBarThickness = 13;
  int viewWidth = 0;
  int viewHeight = 0;
  int contentWidth = 0;
  int contentHeight = 0;
  bool horizontalShown = false;
  bool verticalShown = false;
  int HorizontalRange() const { return contentWidth - viewWidth; }
  int VerticalRange() const { return contentHeight - viewHeight; }
};

// For a window of that size whose visible content reaches right and bottom. A bar narrows the view
// for the other, so a second pass may show the other bar too.
ScrollExtent ComputeScrollExtent(int width, int height, int right, int bottom);

// Moves offset by delta, kept in 0 .. content - view; answers how far it really moved.
int ScrollOffsetBy(int& offset, int delta, int content, int view);
