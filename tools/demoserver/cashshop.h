#pragma once
// The demo's cash shop and styling shop (cashshop.cpp).
#include <string>

namespace demoserver {

class DemoWorld;
class Connection;
struct ActorData;
struct Player;

// The cash shop's lists at a player's entry: the tabs (0x08CA), the sale's start (0x09B2) and its
// stock (0x09C4).
void SendCashShopLists(DemoWorld& world, Connection& client);
// The actor's cash shop opens (0x0845 with its balances).
void OpenCashShopOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// The styling shop opens (0x0A38 kind 1).
void OpenStylingShop(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// "cashshop" or "styling" of the actor for every player on the map, at once (the control's
// "open ACTOR KIND"); the answer the control gives.
std::string OpenShopOnDemand(DemoWorld& world, const ActorData& actor, const std::string& kind);

}  // namespace demoserver
