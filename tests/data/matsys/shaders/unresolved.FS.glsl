#version 120
// Compiles, but nothing defines shade(), so it cannot be linked.
vec4 shade();
void main() {
    gl_FragColor = shade();
}
