-- New garment layer order, small garments, male characters.
_New_SmallLayerDir_male = {}
