#pragma once
// The world-view tables that the navigation windows read from the data scripts.
//
// Minimal form: nothing is read yet.
class CLuaBridge;

// Loads the world-view script tables through the given bridge.
inline void LoadWorldViewData(CLuaBridge* bridge) { (void)bridge; }
