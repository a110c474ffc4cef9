-- New garment layer order, large garments, male characters.
_New_BigLayerDir_male = {}
