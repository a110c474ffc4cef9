-- The maps of the demo: name, shown name, kind, width and height in cells.
Navi_Map = {
	{ "demofield", "Demo Field", 0, 128, 128 },
}
