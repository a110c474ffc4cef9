-- Window placement defaults of the demo: for the windows the client places by script, the width,
-- height, x and y on a 1024 x 768 screen. An id without a row is described with no size, which the
-- client takes as no window.
WndInfo = {
	[156] = { 440, 460, 292, 150 }, -- the key-binding window
	[159] = { 77, 34, 900, 0 }, -- the quick slots
	[181] = { 440, 375, 292, 150 }, -- the store search
	[182] = { 208, 24, 0, 134 }, -- the basic window's button bar, eight buttons a row below it
}

function GetWindowInfo(id)
	local info = WndInfo[id]
	if info == nil then
		return 0, 0, 0, 0
	end
	return info[1], info[2], info[3], info[4]
end

-- The hot keys the launcher's tool tips name, by the window an icon opens; other windows have none.
HotKeyOfWindow = {
	[8] = "Alt+E", -- the items
	[10] = "Alt+Q", -- the equipment
	[11] = "Alt+A", -- the status
	[37] = "Alt+S", -- the skills
	[69] = "Alt+Z", -- the party
	[263] = "Alt+M", -- the mail
}

function GetBeHaviorOfWindow(id)
	return HotKeyOfWindow[id]
end
