#include "ui/draggeditem.h"

namespace {

UIDraggedItem* g_activeDrag = nullptr;

}  // namespace

UIDraggedItem* ActiveDrag() { return g_activeDrag; }

UIActiveDrag::UIActiveDrag() { g_activeDrag = this; }

UIActiveDrag::~UIActiveDrag() {
  if (g_activeDrag == this) g_activeDrag = nullptr;
}
