-- Garment layer order, large garments, male characters.
BigLayerDir_male = {}
