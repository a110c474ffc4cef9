-- New garment layer order, small garments, female characters.
_New_SmallLayerDir_female = {}
