#pragma once
// The look of a service's success on the player (serviceart.cpp): effect 154's gold burst
// "bs_refinesuccess.str" with its chime, which a made item and a refine show.
#include <string>

bool WriteServiceArt(const std::string& data);
