#include "demomessages.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace {

// The texts by message number from the list's lines; false at the first line that is not one.
bool ReadTexts(const std::string& source, std::map<int, std::string>& texts) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(source, bytes)) {
    std::fprintf(stderr, "demoart: cannot read %s\n", source.c_str());
    return false;
  }
  const std::string all(bytes.begin(), bytes.end());
  int lineNumber = 0;
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    char* numberEnd = nullptr;
    const long id = std::strtol(line.c_str(), &numberEnd, 10);
    const std::string text = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    // A '#' would end the message early in the table's format.
    if (tab == std::string::npos || numberEnd != line.c_str() + tab || id < 0 || id >= kMsgStringCount ||
        text.empty() || text.find('#') != std::string::npos || texts.count(static_cast<int>(id)) != 0) {
      std::fprintf(stderr, "demoart: %s:%d is not a new \"number<TAB>text\" line\n", source.c_str(), lineNumber);
      return false;
    }
    texts[static_cast<int>(id)] = plat::Utf8ToCp949(text);
  }
  return true;
}

}  // namespace

bool WriteDemoMessages(const std::string& data, const std::string& source) {
  std::map<int, std::string> texts;
  if (!ReadTexts(source, texts)) return false;
  const int last = texts.empty() ? -1 : texts.rbegin()->first;
  // One message a line, ended by '#', numbered from 0 in file order; CR LF like the other tables.
  std::string out = "// The demo's message table for the services other than Korea (written by demoart).\r\n";
  for (int id = 0; id <= last; ++id) {
    const auto it = texts.find(id);
    out += (it == texts.end() ? std::string("NO MSG") : it->second) + "#\r\n";
  }
  const std::string path = data + "/msgStringTable.txt";
  if (plat::WriteFileAtomically(path, out.data(), out.size())) return true;
  std::fprintf(stderr, "demoart: cannot write %s\n", path.c_str());
  return false;
}
