CODE == "#version 120
uniform vec4 glow;
void main() {
gl_FragColor = glow;
}"
