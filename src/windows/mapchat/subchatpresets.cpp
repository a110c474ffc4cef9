#include "windows/mapchat/subchatpresets.h"

SubChatPresetListsData SubChatPresetLists;
