#pragma once
// The item the game mode drags between windows: the fields a replay records of it and the window
// it was last dropped on.
#include "ui/uireplayrecords.h"

class UIWindow;

struct UIDraggedItem {
  UIItemEventFields fields;
  UIWindow* dropTarget = nullptr;  // never recorded
};
