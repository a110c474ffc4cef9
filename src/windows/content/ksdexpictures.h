#pragma once
// What the mail windows share: their pictures in the mail system's own interface folder, their
// message texts and notices, their text buttons, the requests that name one mail, and the row of
// five attachments the letter and the compose window draw and hit-test alike.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"

class CBitmapRes;
class UIBasicButton;
class UIFrameWnd;
class UIWindow;

namespace ksdexpictures {

// The colour key the mail windows clear to (magenta).
inline constexpr uint32_t kColourKey = 0xFF00FF;
// The chat notices of the mail, RGB(255,255,100).
inline constexpr uint32_t kNoticeColour = 0x64FFFF;
inline constexpr int kItemSlots = 5;

// "유저인터페이스\basic_interface\ksdexsystem\renewal\" + name.
std::string Path(const std::string& name);
// That picture loaded, or null.
CBitmapRes* Picture(const std::string& name);
// The message's text, empty for none.
const char* Text(int id);
// The message as a chat line in the colour.
void Notice(int id, uint32_t colour = kNoticeColour);
// A request naming one mail: id, the 64-bit mail id, the tab.
void SendMailRequest(uint16_t packetId, int64_t mailId, int32_t tab);
// A basic button of the width at (x, y) with the message's caption, added to the window.
UIBasicButton* AddTextButton(UIWindow& window, int32_t id, int x, int y, int width, int caption);
// The five slot shadows at y 319 and the items' icons at y 309 (faded while stretched is set).
void DrawItemRow(UIFrameWnd& window, const std::vector<CItemRecord>& items, bool faded);
// The item of the row under a point, or -1.
int ItemAt(int x, int y, size_t itemCount);
// The balloon over the item of the row under a point (none for an empty place or an item without
// a number): its display name, or with its option count for an identified item with options, in
// the item's name colour, above its slot.
void ShowItemBalloon(UIFrameWnd& window, const std::vector<CItemRecord>& items, int x, int y);
// The balloon's text for an item.
std::string ItemBalloonText(const CItemRecord& item);
// The filled mail slots of the client context, in slot order.
std::vector<CItemRecord> FilledMailSlots();

}  // namespace ksdexpictures
