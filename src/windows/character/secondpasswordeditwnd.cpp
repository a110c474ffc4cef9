#include "windows/character/secondpasswordeditwnd.h"

#include "network/packetids.h"
#include "ui/uiwindowfactory.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UISecondPasswordEditWnd::kWindowId, UISecondPasswordEditWnd);

void UISecondPasswordEditWnd::SendEnterPin() { dialogparts::SendPacket(PinPacket(kPacket08BC, {0})); }
void UISecondPasswordEditWnd::SendNewPin() { dialogparts::SendPacket(PinPacket(kPacket08BA, {2})); }

WINDOW_MADE(kWindowIdSecondPasswordEdit, UISecondPasswordInputWnd::PlaceKeypad);
WINDOW_SHOW_STEP(kWindowIdSecondPasswordEdit, UISecondPasswordInputWnd::SetUpKeypad);
