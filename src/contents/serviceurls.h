#pragma once
// The web service's addresses are configuration: the data scripts keep them in global tables that
// the client reads through the script function "GetTableStringValueForC".
#include <string>

class CLuaBridge;

namespace serviceurls {

// The text under the key of the named table; false (the url untouched) when the call fails or
// gives no text.
bool Read(CLuaBridge* bridge, const char* table, const char* key, std::string& url);
// The client's main script state; null before the data scripts are loaded.
CLuaBridge* MainScripts();

}  // namespace serviceurls
