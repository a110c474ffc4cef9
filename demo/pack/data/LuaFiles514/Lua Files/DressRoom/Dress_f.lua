-- Dress room look-ups.
function GetDressList(job)
	return JobDressList[job]
end

-- The dress room's four lists: a name and an id for each index from 1; nothing past the last.
DressHeadPalettes = { { "Chestnut", 0 }, { "Ash", 1 }, { "Rose", 2 } }
DressHeadStyles = { { "Short", 0 }, { "Tied", 1 }, { "Long", 2 } }
DressBodyPalettes = { { "Plain", 0 }, { "Dyed", 1 } }

local function DressEntry(list, index)
	local entry = list and list[index]
	if entry == nil then
		return nil, 0
	end
	return entry[1], entry[2]
end

function _get_DressHeadPaletteList(sex, index)
	return DressEntry(DressHeadPalettes, index)
end

function _get_Headstylelist(sex, index)
	return DressEntry(DressHeadStyles, index)
end

function _get_DressBodyPaletteList(sex, index)
	return DressEntry(DressBodyPalettes, index)
end

function _get_dresslist(sex, job, index)
	return DressEntry(GetDressList(job), index)
end
