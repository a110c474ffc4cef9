-- Garment layer order, small garments, female characters.
SmallLayerDir_female = {}
