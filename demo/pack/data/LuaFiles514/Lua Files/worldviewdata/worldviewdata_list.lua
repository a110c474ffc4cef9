-- The worlds of the world view: name, map table, field table and picture (below the interface folder).
WorldViewList = {
	{ WorldViewText.DemoLand, "DemoLandMaps", "DemoLandFields", "worldview_interface\\wv_demoland.bmp" },
}
