#pragma once
// The synthesis box's pictures in the interface folder's "rivero": its background
// "bg_rivero.bmp" (400 x 250), the cancel, make and move buttons in their four looks
// ("btn_cancel_out.bmp", "_over", "_press", "_dis", and likewise "btn_make_", "btn_moveitem_"), the
// slot's shadow, the notice's mark and the list's selection bar.
#include <string>

// False when a file cannot be written.
bool WriteRiveroBoxArt(const std::string& interface);
