-- NPC distances: per map its NPCs, per NPC the links that arrive on its map and the cells from each
-- arrival to it, each list ending with 0, 0. Nothing arrives on the field.
Navi_NpcDistance = {
	{ "demofield", { { 10001, { { "NULL", 0, 0 } } } } },
}
