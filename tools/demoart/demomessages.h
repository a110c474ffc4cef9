#pragma once
#include <string>

// Writes DATA_DIR/msgStringTable.txt, the message table the services other than Korea read: the
// demo's own English texts for what the login road and the map entry show, "NO MSG" for the rest.
bool WriteDemoMessages(const std::string& data);
