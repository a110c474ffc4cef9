#include "resources/rmares.h"

#include <cstdlib>
#include <sstream>

#include "core/file/file.h"
#include "core/shell/errorbox.h"
#include "core/text/tokenizer.h"

namespace {

int32_t ToInt(const std::string& text) { return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)); }

float ToFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Action numbers beyond this are refused: the actions of a model are a few dozen at most, and the
// number sizes a table.
constexpr int32_t kMaxActionNumber = 4095;

// "중복되는 액션이 있음" (a duplicate action) in the client's code page, CP949.
constexpr const char* kDuplicateActionText =
    "\xC1\xDF\xBA\xB9\xB5\xC7\xB4\xC2 \xBE\xD7\xBC\xC7\xC0\xCC \xC0\xD6\xC0\xBD";

}  // namespace

bool CRmaRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, 0)) return false;
  Parse(reinterpret_cast<const char*>(file.GetBuffer()), file.GetSize());
  return true;
}

void CRmaRes::Parse(const char* text, size_t length) {
  int32_t modelCounter = -1;
  std::istringstream in(std::string(text, length));
  CTokenizer tokens;
  while (tokens.ReadLine(in)) {
    if (tokens.size() > 0 && !tokens[0].empty()) ApplyLine(tokens, modelCounter);
  }
}

void CRmaRes::ApplyLine(const CTokenizer& tokens, int32_t& modelCounter) {
  const std::string& key = tokens[0];
  if (key == "#rsxname") {
    m_modelFiles.push_back(tokens[1]);
    ++modelCounter;
  } else if (key == "#action") {
    int32_t number = ToInt(tokens[1]);
    if (number < 0 || number > kMaxActionNumber) return;  // not a usable action number
    if (static_cast<size_t>(number) >= m_actions.size()) {
      m_actions.resize(static_cast<size_t>(number) + 1);
      m_actionModels.resize(static_cast<size_t>(number) + 1, 0);
    }
    Action& action = m_actions[static_cast<size_t>(number)];
    if (action.first != -1) ShowErrorBox(kDuplicateActionText, MB_OK);
    action.first = ToInt(tokens[3]);
    action.second = ToInt(tokens[4]);
    action.third = ToInt(tokens[2]);
    if (tokens.size() >= 6) {
      action.extra.clear();
      for (size_t i = 6; i < tokens.size(); ++i) action.extra.push_back(ToInt(tokens[i]));
    }
    m_actionModels[static_cast<size_t>(number)] = modelCounter;
  } else if (key == "#interiorzoom") {
    m_interiorZoom = ToFloat(tokens[1]);
  } else if (key == "#interioroffsetx") {
    m_interiorOffsetX = ToInt(tokens[1]);
  } else if (key == "#interioroffsety") {
    m_interiorOffsetY = ToInt(tokens[1]);
  } else if (key == "#interiorframes") {
    m_interiorFrames[0] = ToInt(tokens[1]);
    m_interiorFrames[1] = ToInt(tokens[2]);
  } else if (key == "#shadowzoom") {
    m_shadowZoom = ToFloat(tokens[1]);
  } else {
    ShowErrorBox("Syntax Error in Rma", MB_OK);
  }
}

void CRmaRes::Reset() {
  m_actions.clear();
  m_modelFiles.clear();
  m_actionModels.clear();
}
