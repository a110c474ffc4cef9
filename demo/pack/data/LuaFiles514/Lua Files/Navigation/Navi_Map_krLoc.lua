-- The maps of the demo: name, shown name, kind, width and height in cells. The house is reached by
-- the field's warp; the demo has no map of it to enter, only its grid.
Navi_Map = {
	{ "demofield", "Demo Field", 5001, 128, 128 },
	{ "demo_house", "Demo House", 5001, 20, 20 },
}
