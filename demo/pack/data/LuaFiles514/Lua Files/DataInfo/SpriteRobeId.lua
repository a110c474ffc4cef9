-- Garment view ids.
SPRITE_ROBE_IDs = {
	ROBE_WINGS = 1,
	ROBE_CAPE = 2,
}
