#include "ui/listpackethook.h"

UIListPacketHook ListPacketHook;
