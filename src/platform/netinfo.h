#pragma once
// What the login tells the server about this machine: a network card's hardware address and the
// local host's own address.
#include <cstdint>
#include <string>

namespace plat {

// The hardware address of the first network card that has one (the loopback device has none);
// false when no card can be listed.
bool FirstAdapterHardwareAddress(uint8_t out[6]);
// The first IPv4 address that the local host name resolves to, as dotted text; false when the
// name cannot be had or resolved.
bool LocalHostIPv4(std::string& dottedAddress);

}  // namespace plat
