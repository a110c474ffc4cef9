-- Sprite names of the non-player character and monster jobs.
JobNameTable = {
	[jobtbl.JT_WARPNPC] = "WARPNPC",
	[jobtbl.JT_GUIDE] = "GUIDE",
	[jobtbl.JT_BLOBLET] = "BLOBLET",
	[jobtbl.JT_THORNBACK] = "THORNBACK",
}
