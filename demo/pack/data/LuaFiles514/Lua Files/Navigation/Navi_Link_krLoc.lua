-- Links: map, id, type, value, name, second name, x, y, destination map, its x and y.
Navi_Link = {
	{ "demofield", 30001, 200, 0, "House door", "house_door", 20, 20, "demo_house", 10, 10 },
}
