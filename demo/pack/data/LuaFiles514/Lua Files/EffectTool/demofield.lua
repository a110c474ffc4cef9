-- The demo field's effect tool data. Emitter 0 is the smoke beside the start; emitter 1, on the
-- pond's north bank, becomes orange sparks rising from the bank nearest the start.
_demofield_effect_version = 2

_demofield_emitterInfo = {
  [1] = {
    {10, "effect\\pok1.tga"},
    {6, 255, 140, 40, 255},
    {7, 8, 16},
    {1, -0.5, -1.0, -0.5},
    {2, 0.5, -3.0, 0.5},
    {8, 1.5, 3},
    {9, 2, 3},
    {4, -230, -0.6, -285},
  },
}
