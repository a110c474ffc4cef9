-- Monsters: map, id, type, amount in the high 16 bits with the job below, name, second name, level
-- and the properties in place of the cell.
Navi_Mob = {
	{ "demofield", 20001, 300, 5 * 65536 + 1002, "Bloblet", "bloblet", 3, 0 },
}
