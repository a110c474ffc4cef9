-- Garment layer order, small garments, male characters.
SmallLayerDir_male = {}
