-- Garment sprite names by view id.
RobeNameTable = {
	[SPRITE_ROBE_IDs.ROBE_WINGS] = "wings",
	[SPRITE_ROBE_IDs.ROBE_CAPE] = "cape",
}
