#pragma once
#include <string>

// Writes DATA_DIR/msgStringTable.txt, the message table the services other than Korea read, from the
// demo's English texts in the list at source (lines "number<TAB>text", '#' lines are comments):
// what the login road and the map entry show, "NO MSG" for the rest. False, with the reason on
// standard error, for a list it cannot read or use.
bool WriteDemoMessages(const std::string& data, const std::string& source);
