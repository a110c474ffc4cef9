-- Styling shop look-ups.
function GetStylingShopInfo(kind)
	return StylingShopInfo[kind]
end

function StylingShop_GetSizeInTable(name)
	local goods = StylingShopInfo[name]
	if goods == nil then return 0 end
	return #goods
end

function StylingShop_GetGoods(name, sequence)
	local goods = StylingShopInfo[name]
	if goods == nil or goods[sequence] == nil then return 0 end
	return goods[sequence]
end

function StylingShop_GetSeqnumber_by_goods(name, value)
	local goods = StylingShopInfo[name]
	if goods == nil then return 0 end
	for sequence, each in ipairs(goods) do
		if each == value then return sequence end
	end
	return 0
end

function StylingShop_GetIsDoram_by_goods(name, item)
	return false
end

function StylingShop_GetIsColoring_by_goods(hairStyle)
	return true
end

function StylingShop_GetPayment_by_goods(name, value)
	local prices = StylingShopPrice[name]
	if prices == nil or prices[value] == nil then return 0, 0, 0 end
	local price = prices[value]
	return price[1], price[2], price[3]
end
