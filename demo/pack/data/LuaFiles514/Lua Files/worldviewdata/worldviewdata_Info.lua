-- How the world view draws: colours (red, green, blue and alpha) and fonts.
function Get_Worldview_info_BoxLine_Color()
	return 40, 40, 40
end

function Get_Worldview_info_SelectBox_Color()
	return 255, 230, 120, 140
end

function Get_Worldview_info_Run()
	return 120, 200, 255, 160
end

function Get_Worldview_info_Sreach_Alpha()
	return 200, 160, 170, 180, 190, 200, 200
end

function Get_Worldview_info_Sreach_Color(slot)
	if slot >= 10 then
		return 120, 220, 120
	end
	return 240, 120 + slot * 10, 80
end
