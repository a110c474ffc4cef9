#pragma once
// What a server's own packets may name as the next server: checked before anything connects or
// looks a name up.
#include <string_view>

// A host text of letters, digits, '.', '-' and ':' only: anything else (a space, a control byte, a
// '%') never reaches the resolver.
bool IsPlainHostText(std::string_view host);
// A dotted IPv4 address of one machine elsewhere: four numbers 0..255, the first neither 0 (on
// Linux 0.0.0.0 reaches this machine) nor 224 or above (multicast, reserved, broadcast).
bool IsUnicastIPv4(std::string_view dotted);
