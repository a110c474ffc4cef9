#include "context/actorpacketvalues.h"

ActorPacketValues ActorPackets;
