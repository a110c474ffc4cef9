-- Garment view ids.
SPRITE_ROBE_IDs = {}
