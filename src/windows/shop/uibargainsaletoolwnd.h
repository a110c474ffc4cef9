#pragma once
// The bargain-sale tool (window 252): an operator looks an item up by its database name, and when
// the server knows it registers a limited-time sale of it (count, start, hours) or deletes the
// registered one. Every input error and every answer of the server (message 64) is written into
// the window's log; the form moves searching -> found -> registered -> deleted on those answers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIEditCtrl;
class UIStaticText;
class UITextViewer;

class UIBargainSaleToolWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdBargainSaleTool;
  static constexpr int32_t kCmdSearch = 304;
  static constexpr int32_t kCmdAdd = 448;
  static constexpr int32_t kCmdDelete = 194;
  // The server's answers: a1 the kind, a2 and a3 its values.
  static constexpr int kMsgAnswer = 64;
  static constexpr intptr_t kAnswerLookup = 0;
  static constexpr intptr_t kAnswerRegister = 1;
  static constexpr intptr_t kAnswerDelete = 2;
  // The boxes in their order; the sale fields are the six after the name.
  enum Box { kName, kCount, kMonth, kDay, kHour, kMinute, kHours, kBoxCount };
  static constexpr int kBoxBytes = 24;
  // The log takes its lines in pieces of this many bytes.
  static constexpr int kLogPieceBytes = 60;

  UIBargainSaleToolWnd() { m_enterCommandId = kCmdAdd; }

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The start of the sale from the boxes: now in local time with month, day, hour and minute
  // replaced (second 0), worked out in 64 bits.
  int64_t StartTimeFromBoxes() const;

  UIEditCtrl* BoxAt(Box box) const { return m_boxes[box]; }
  UIStaticText* ItemNumberText() const { return m_itemNumber; }
  UITextViewer* Log() const { return m_log; }
  UIBitmapButton* Button(int32_t id) const;
  int32_t Price() const { return m_price; }
  int64_t StartTime() const { return m_startTime; }

 private:
  void AddLogLine(const std::string& line);
  void LogAndSelect(int message, Box box);
  void Lookup();
  void Register();
  void Delete();
  void Close();
  void OnLookupAnswer(int32_t itemNumber, int32_t price);
  void OnRegisterAnswer(int32_t result);
  void OnDeleteAnswer(int32_t result);
  // Sale fields with their border and enabled, or borderless and disabled (emptied when asked).
  void SetSaleFieldsOpen(bool open, bool empty);
  void EnableButton(UIBitmapButton* button, bool enable);
  int32_t BoxNumber(Box box) const;
  int32_t ItemNumber() const;
  void Send(const std::vector<uint8_t>& packet);

  std::array<UIEditCtrl*, kBoxCount> m_boxes{};  // children
  UIStaticText* m_itemNumber = nullptr;
  UITextViewer* m_log = nullptr;
  UIBitmapButton* m_search = nullptr;
  UIBitmapButton* m_add = nullptr;
  UIBitmapButton* m_delete = nullptr;
  int32_t m_price = 0;
  // Seconds since 1970; the packet carries its low 32 bits.
  int64_t m_startTime = 0;
};
