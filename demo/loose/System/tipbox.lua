-- The help tips of the tip box: each tip is added by id with its title, whether it is listed (in
-- the search and among the tips shown at start) and its picture (a sprite name, or a bitmap under
-- the interface folder; "" for none), then its pages ("\\n" starts a new line), the picture's cell
-- and scale, and the marks drawn over it.
function main()
	local ok, text = AddTip(1, "Moving around", 1, "cursors")
	if not ok then return false, text end
	AddPage(1, "Click on the ground to walk there.\\nThe camera follows you.")
	AddPage(1, "A click on a town mark of the mini map starts the navigation there.")
	AddImgcoord(1, 5, 200)
	AddPageEx(1, 6, 0, 60, 200, 180, 120, 6)

	ok, text = AddTip(2, "Talking to people", 1, "")
	if not ok then return false, text end
	AddPage(2, "Press Enter to open the chat row, type, and press Enter again to say it.\\nType /h for the list of commands.")
	AddPage(2, "Click on a character standing in the world to talk to it.")
	return true, "good"
end
