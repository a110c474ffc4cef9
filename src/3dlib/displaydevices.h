#pragma once
// The display devices that the graphic settings offer.

// Asks the callback once per display device (its index) and returns 0, or -1 when the system
// reports no display. The callback's answer does not stop the enumeration.
int EnumerateDisplayDevices(int (*callback)(int device));
