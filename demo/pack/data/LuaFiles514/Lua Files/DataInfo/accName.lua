-- Headgear sprite words by view id.
AccNameTable = {
	[ACCESSORY_IDs.ACCESSORY_RIBBON] = "_ribbon",
	[ACCESSORY_IDs.ACCESSORY_GLASS_CROWN] = "_glass_crown",
	[ACCESSORY_IDs.ACCESSORY_FEATHER_CAP] = "_feather_cap",
}
