-- Hair styles and colours of the styling shop: each table lists its goods by sequence number, and
-- the prices in raru (or a coupon and its box) of the goods that are sold.
StylingShopInfo = {
	HeadStyle = { 1, 2 },
	HeadPalette = { 1, 2, 3, 4 },
	BodyPalette = { 0, 1 },
	TopAccessory = {},
	MidAccessory = {},
	BottomAccessory = {},
	BodyStyle = { 0 },
	DoramHeadStyle = { 1, 2 },
	DoramBodyPalette = { 0 },
	DoramBodyStyle = { 0 },
}

StylingShopPrice = {
	HeadStyle = { [1] = { 600, 0, 0 }, [2] = { 500, 0, 0 } },
}
