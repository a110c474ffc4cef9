-- NPCs: map, id, type, job, name, second name, x, y.
Navi_Npc = {
	{ "demofield", 10001, 101, 105, "Guide Maren", "guide_maren", 13, 12 },
}
