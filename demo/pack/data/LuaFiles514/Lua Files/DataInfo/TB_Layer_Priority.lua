-- Drawing priority of the character layers.
TB_Layer_Priority = {}
