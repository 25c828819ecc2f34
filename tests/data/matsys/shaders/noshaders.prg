noshaders_PARAMS == a : 1f = 1
