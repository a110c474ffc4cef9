-- Styling shop look-ups.
function GetStylingShopInfo(kind)
	return StylingShopInfo[kind]
end
