#pragma once
// The world-view tables that the navigation windows read from the data scripts.
//
// Not built yet: nothing is read.
class CLuaBridge;

// Loads the world-view script tables through the given bridge.
inline void LoadWorldViewData(CLuaBridge* bridge) { (void)bridge; }
