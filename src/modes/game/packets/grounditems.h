#pragma once
// An item on the ground as the ground-item packets tell it: the object of its id, made and added to
// the world's object and ground-item lists when missing, is handed the appear record.
#include "actors/item.h"

class CGameMode;

void PlaceGroundItem(CGameMode& mode, const ItemAppearRecord& record);
