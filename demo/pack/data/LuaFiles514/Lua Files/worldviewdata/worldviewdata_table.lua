-- The maps of each world on its picture (left, top, right, bottom in picture pixels), by field id,
-- and the fields' own names and rectangles.
WorldViewTables = {
	DemoLandMaps = {
		{ 120, "demofield.rsw", 300, 210, 470, 340, "Demo Field", "" },
	},
	DemoLandFields = {
		{ 120, 280, 190, 490, 360, WorldViewText.DemoFields, "" },
	},
}
