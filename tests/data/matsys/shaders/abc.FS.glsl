#version 120
uniform float a;
uniform float c;
void main() {
    gl_FragColor = vec4(a, c, 0.0, 1.0);
}
