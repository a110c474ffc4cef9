-- Party recruitment: region 1 is the search's any place, the regions an advertisement can name
-- are numbered from 2; each region's maps are numbered from 1, with the colour of the map's line as
-- red, green and blue.
PartyBookingRegion = {
	[1] = "All Regions",
	[2] = "Demo Land",
	[3] = "Far Coast",
}

PartyBookingMap = {
	[1] = {
		{ name = "All Maps", red = 255, green = 255, blue = 255 },
	},
	[2] = {
		{ name = "Demo Field", red = 255, green = 255, blue = 255 },
		{ name = "Demo Cave", red = 200, green = 160, blue = 90 },
	},
	[3] = {
		{ name = "Harbour", red = 120, green = 200, blue = 255 },
	},
}
