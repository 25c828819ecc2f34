# Read after materials.cfg: materials that the game's *_MATERIAL keys can name. A graphic
# whose key names one is drawn all in it.
STRAW_BURST_PROG == DEF_COLOR_MAT
STRAW_BURST_MAT_DEF_COLOR_MAT_PARAMS == color4v:4iv = E8,C8,50,FF
