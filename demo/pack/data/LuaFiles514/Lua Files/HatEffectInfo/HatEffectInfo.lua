-- Effects shown with headgear.
HatEffectInfo = {}
