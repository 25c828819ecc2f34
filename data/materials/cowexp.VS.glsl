// The cow explosion: the burst's own coordinates tile the fire picture over it.
varying vec2 uv;

void main() {
    gl_Position = ftransform();
    uv = gl_Vertex.xy;
    gl_FrontColor = vec4(1.0);
}
