#pragma once
// Rich-text documents: UITextViewEX shows a document whose lines (ending at "<\end>") are made of
// UIString runs. A run that begins with '<' has a tag part up to the first '>' whose words set an
// item picture ("image"), a colour ("color"), a link target ("link"), a font ("font", "bold",
// "size"); its shown text is what follows up to the next '<'. A click on a run with a link shows the
// monster it names beside the quest window; one with a picture describes the item.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindow.h"

class UIString : public UIWindow {
 public:
  static constexpr int kFontHeight = 12;
  static constexpr int kPictureSize = 24;
  static constexpr int kTextTopBesidePicture = 7;
  static constexpr int kLinkRed = 10;
  static constexpr int kLinkGreen = 10;
  static constexpr int kLinkBlue = 255;

  void OnDraw() override;
  void OnLButtonUp(int x, int y) override;
  void OnSetCursor(int x, int y) override;

  // Creates the run at the size given, then sizes it to what it shows: 5 x 5 for a line feed, the
  // text's size, or the text's width + 24 by 24 beside a picture.
  void SetContent(int width, int height, const std::string& run);
  // Reads a run: with trim, leading blanks and tabs go first.
  void ParseRichText(const std::string& run, bool trim);
  uint32_t GetColor() const;

  int32_t m_join = 1;
  std::string m_link;
  int32_t m_red = 0;
  int32_t m_green = 0;
  int32_t m_blue = 0;
  int32_t m_fontSize = 0;
  std::string m_picture;  // an item number as decimal text
  std::string m_fontName;
  std::string m_text;

 private:
  CItemRecord m_shownItem;  // the record the item description is given
};

class UITextViewEX : public UITextViewer {
 public:
  static constexpr int kRowHeight = 21;
  static constexpr int kFirstLineY = 7;
  static constexpr int kRunGap = 5;
  static constexpr int kPictureRaise = 7;

  ~UITextViewEX() override;

  void Init(int x, int y, int width, int height, int transparent) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void ResetContent() override;
  // Scrolling counts document lines.
  void UpdateScrollBar() override;

  // Message 29's work: the old runs go, the document is read into lines of runs.
  void SetDocument(const std::string& text);
  // Hides the runs of lines above the view and places the others.
  void LayoutRuns();

  const std::vector<std::vector<UIString*>>& GetDocumentLines() const { return m_docLines; }

 private:
  void DeleteStrings();

  std::vector<UIString*> m_strings;  // children
  std::vector<std::vector<UIString*>> m_docLines;
};
