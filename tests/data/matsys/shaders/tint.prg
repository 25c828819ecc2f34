tint_SHADERS == flat.VS.glsl, tintcolor.FS.glsl
tint_PARAMS == "tint : 4f = 0.25, 0.5, 0.125, 1
scale : 1f = 2"
