#pragma once
// What the shop's item lists share: the sizes their grips allow, the saved rectangle's test, the
// price text of a row, the balloon text of an entry, the currency mark and word by service, the
// red chat line of a refusal and the refresh of another list window.
#include <cstdint>
#include <string>

class CItemRecord;
class UIWindows;
struct UIRectInfo;

namespace shoplist {

inline constexpr int kMinHeight = 120;
inline constexpr int kMaxHeight = 336;
inline constexpr int kFooterHeight = 29;
inline constexpr int kCashBalanceHeight = 20;
inline constexpr int32_t kMsgShopMode = 36;
inline constexpr int32_t kMsgTakeBack = 38;
inline constexpr int32_t kMsgShowItem = 24;
inline constexpr int32_t kPurchaseLimit = 30000;

// The rectangle a saved record that fails the test takes: the goods lists open on the left, the
// chosen lists (purchase, sale) beside them.
struct ListRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
inline constexpr ListRect kGoodsListRect = {0, 120, 280, 312};
inline constexpr ListRect kChosenListRect = {280, 280, 280, 152};

// Widths 248, 280 or 312; heights 120 to 312 in steps of 32.
int GripWidth(int requested);
int GripHeight(int requested);
// A record narrower than 280 or lower than 120, or not wholly on the screen, takes the defaults.
void FixSavedRect(UIRectInfo& rect, int x, int y, int width, int height);

// The number with thousands separators.
std::string Grouped(int64_t value);
// The one-letter mark and the word of the currency: Raru ("Z", "Raru") unless in cash mode.
std::string CurrencyMark(bool cashMode);
std::string CurrencyWord(bool cashMode);
// " 50 Z" for one price, " 50 -> 45 Z" when the price that applies differs.
std::string PriceText(const CItemRecord& entry, bool cashMode);
// The hover text of a shop entry in buy or sell mode, with the options' variants.
std::string BalloonText(const CItemRecord& entry, bool sellMode, bool cashMode, bool withOptions);
// The purchase and sell lists' hover text: the amount, the price and the currency word.
std::string ListBalloonText(const CItemRecord& entry, bool cashMode);

// The chat window is shown and the text (the message's, unless a literal is given) added in red.
void RedChatLine(int msgId, const char* literal = nullptr);
// The open window of the id rebuilds from the context (message 23).
void RefreshWindow(int id);
// The purchase and sell lists' close step: the mode hears that the shop closed.
bool CloseShopList(UIWindows& mgr, int id);

}  // namespace shoplist
