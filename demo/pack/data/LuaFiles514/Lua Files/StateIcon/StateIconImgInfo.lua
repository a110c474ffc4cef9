-- Status icon image files by drawing pass, then status id; a status the list does not name is drawn
-- with the client's own image.
StateIconImgList = {
	-- Pass 2: the demo's experience bonus (status 700) has its own image.
	[2] = { [700] = "effect\\demo_exp.tga" },
}
