-- Garment layer order, large garments, female characters.
BigLayerDir_female = {}
