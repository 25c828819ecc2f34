badlink_SHADERS == flat.VS.glsl, unresolved.FS.glsl
