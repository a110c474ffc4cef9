-- Effects drawn even with the lighter effect setting.
ForceRenderEffect = {}
