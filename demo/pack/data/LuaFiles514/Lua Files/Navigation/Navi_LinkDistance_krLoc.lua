-- Link distances: per map its links, per link the links and NPCs reached from it ("P" on foot, "E"
-- on the map it leads to), each list ending "NULL".
Navi_Distance = {
	{ "demofield", { { 30001, { { "NULL", 0, 0 } } } } },
}
