#include "demomessages.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace {

// The texts by message number. Written for the demo; a number missing here reads "NO MSG" as it
// does in a table without it.
const std::vector<std::pair<int, const char*>> kTexts = {
    {0, "Do you agree?"},
    {1, "Could not connect to the server."},
    {2, "The connection to the server was lost."},
    {4, "The server has closed."},
    {10, "That name is already taken."},
    {11, "The character could not be made."},
    {17, "Quit Kestrune?"},
    {19, "Delete this character?"},
    {20, "The name holds a word that is not allowed."},
    {21, "The name is too short."},
    {121, "Entering the map..."},
    {122, "Please wait..."},
    {123, "Making the character..."},
    {124, "Deleting the character..."},
    {190, "Only English letters and digits, please."},
    {199, "A name may not begin or end with a space."},
    {531, "The name is too long."},
    {2082, "Select a server"},
    {2083, "Select a zone"},
    {2174, "Turn left"},
    {2175, "Turn right"},
    {2368, "Make a character"},
    {2420, "This character's job does not fit its sex."},
    {2812, "A name cannot hold an item link."},
    {3339, "Reserve deletion"},
    {3340, "Cancel deletion"},
    {3341, "Start"},
    {3342, "Delete"},
    {3343, "Characters"},
    {3345, "Make"},
    {3346, "Hair style"},
    {3347, "Hair colour"},
    {3351, "Back"},
    {3355, "Make a character"},
    {3411, "Remember"},
    {3414, "Sign up"},
    {3431, "Opening"},
    {3432, "Go back to the login window?"},
};

}  // namespace

bool WriteDemoMessages(const std::string& data) {
  int last = 0;
  for (const auto& [id, text] : kTexts) last = std::max(last, id);
  std::vector<const char*> table(static_cast<size_t>(last) + 1, "NO MSG");
  for (const auto& [id, text] : kTexts) table[static_cast<size_t>(id)] = text;
  // One message a line, ended by '#', numbered from 0 in file order; CR LF like the other tables.
  std::string out = "// The demo's message table for the services other than Korea (written by demoart).\r\n";
  for (const char* text : table) out += std::string(text) + "#\r\n";
  const std::string path = data + "/msgStringTable.txt";
  if (plat::WriteFileAtomically(path, out.data(), out.size())) return true;
  std::fprintf(stderr, "demoart: cannot write %s\n", path.c_str());
  return false;
}
