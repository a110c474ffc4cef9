#pragma once
// The stores of primitive records as one: what the world and the effects ask of every store. The
// stores step and draw after the world's objects, in this order: ground rings, snow flakes, lens
// rings, hit splinters, spiral sprites, screen flares, oriented quads, drift sprites.
#include <cstddef>

class CKesEffect;
class CMatrix;

namespace primstores {

// The world's walk begins: what it launches waits for the next walk.
void BeginStep();
// One step of every store, after the world's objects.
void Step();
// Every store's records, after the world's objects.
void Render(const CMatrix& view);
// Every record goes (the world deletes its objects).
void Clear();
// The effect goes, or lets go of its primitives: its records end at the next step.
void MasterGone(CKesEffect& master);
// The effect's records alive in every store.
size_t CountOf(const CKesEffect& master);

}  // namespace primstores
