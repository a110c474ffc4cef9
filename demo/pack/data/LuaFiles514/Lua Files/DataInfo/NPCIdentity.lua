-- Job ids of the non-player characters and monsters.
jobtbl = {
	JT_WARPNPC = 45,
	JT_GUIDE = 105,
	JT_BLOBLET = 1002,
	JT_THORNBACK = 1004,
}
