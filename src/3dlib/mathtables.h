#pragma once
// Degree-indexed tables of radians, sines and cosines for the integer degrees 0..360, built once at
// start-up. Negative degrees read entry 361 + d (the value of d + 1 degrees up to a full turn), as
// the stored data and effect scripts were tuned against.

void BuildTrigTables();
float GetRadianByDegree(int degree);
float GetSinByDegree(int degree);
float GetCosByDegree(int degree);
