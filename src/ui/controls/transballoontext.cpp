#include "ui/controls/transballoontext.h"

void UITransBalloonText::SetText(const std::string& text, char) { m_text = text; }
