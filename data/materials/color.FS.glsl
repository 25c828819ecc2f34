// Flat colour from the material's colour, given as four bytes.
uniform ivec4 color4v;

void main() {
    gl_FragColor = vec4(color4v) / 255.0;
}
