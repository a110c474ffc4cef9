#pragma once
// The bitmaps controls draw, by resource name: loaded through the resource cache, null when the
// name is empty or the picture cannot be loaded.
#include <string>

class CBitmapRes;

CBitmapRes* LoadControlBitmap(const std::string& name);
// The same after GetUIPath (the skin's or the language folder's copy first).
CBitmapRes* LoadUIBitmap(const std::string& name);
// The same, but null without asking the cache for a file that is not there, so that a picture
// found nowhere logs no load failure.
CBitmapRes* LoadUIBitmapIfPresent(const std::string& name);
// What the size setters use: through GetUIPath for service types other than 0, as given for 0.
CBitmapRes* LoadServiceBitmap(const std::string& name);

namespace ctrlbitmap {
// A bitmap's width and height; 0 for none.
int WidthOf(const CBitmapRes* bitmap);
int HeightOf(const CBitmapRes* bitmap);
}  // namespace ctrlbitmap
