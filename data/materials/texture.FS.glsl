// The picture times the current colour.
uniform sampler2D tex0;
varying vec2 uv;

void main() {
    gl_FragColor = texture2D(tex0, uv) * gl_Color;
}
