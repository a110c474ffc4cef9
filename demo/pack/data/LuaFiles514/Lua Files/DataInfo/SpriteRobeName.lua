-- Garment sprite names by view id.
RobeNameTable = {}
