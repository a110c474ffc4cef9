-- New garment layer order, large garments, female characters.
_New_BigLayerDir_female = {}
