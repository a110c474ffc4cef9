#pragma once
// What the game mode shows when the ammunition of an equipment set changes: the ammunition status
// icon while one is chosen, and the player's status message of the change. Outside the game mode
// nothing shows.
void ShowAmmoChange(bool chosen);
