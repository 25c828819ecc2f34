FILES == flat.VS.glsl
