#version 120
uniform vec4 tint;
uniform float scale;
void main() {
    gl_FragColor = vec4(tint.rgb * scale, tint.a);
}
