#pragma once
// The main thread runs the window, the modes and the interface. Other threads (the map loader, the
// background workers) never touch those: what they must show is queued here and run by the main
// thread when it pumps its messages.
#include <functional>

// Makes the calling thread the main thread (start-up does this first; until then it is the thread
// that ran the static initialisers).
void SetMainThread();
bool IsMainThread();

// Runs the task at once on the main thread; on any other thread queues it for the main thread.
void RunOnMainThread(std::function<void()> task);
// Main thread only: runs the queued tasks in the order they were queued. Returns how many ran.
int RunMainThreadTasks();
// Main thread only: drops the queued tasks without running them (what a closing program, or a fresh
// start in the same process, leaves unshown). Returns how many were dropped.
int DropMainThreadTasks();
