# The fragment shader is defined under the program's own name.
solo.FS_SHADERS == flat.VS.glsl
solo.FS_CODE == void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }
