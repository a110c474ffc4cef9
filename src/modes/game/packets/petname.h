#pragma once
// The own pet's name as the name packets tell it: kept in the client context and shown by an open
// pet window.
#include <cstdint>
#include <string>

// When the id is the player's own pet's, the context's pet name becomes the name and an open pet
// window shows it in its name box; any other id changes nothing.
void NoteOwnPetName(uint32_t id, const std::string& name);
