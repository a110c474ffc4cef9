#include "windows/character/secondpasswordeditwnd.h"

#include "network/packetids.h"
#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(UISecondPasswordEditWnd::kWindowId, UISecondPasswordEditWnd);

void UISecondPasswordEditWnd::SendEnterPin() { SendPinPacket(kPacket08BC, {0}); }
void UISecondPasswordEditWnd::SendNewPin() { SendPinPacket(kPacket08BA, {2}); }

WINDOW_MADE(kWindowIdSecondPasswordEdit, UISecondPasswordInputWnd::PlaceKeypad);
WINDOW_SHOW_STEP(kWindowIdSecondPasswordEdit, UISecondPasswordInputWnd::SetUpKeypad);
