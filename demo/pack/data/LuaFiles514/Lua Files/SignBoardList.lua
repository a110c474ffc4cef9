-- Sign boards over non-player characters: map, cell x, cell y, height, kind (1 a picture of the
-- interface folder, 2 a sprite, 3 a text), picture, text and text colour. The first entry holds
-- the defaults of what the others leave out.
SignBoardList = {
	{ "", 0, 0, 0, 3, "signboard\\pond_icon.bmp", "", "255,255,255" },
	{ "demofield", 16, 14, 6, 3, nil, "Pond", "#3050FF" },
	{ "demofield", 13, 12, 8, 1, "signboard\\maren_sign.bmp", nil, nil },
}
