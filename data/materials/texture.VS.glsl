// A picture on the surface, tinted by the current colour.
varying vec2 uv;

void main() {
    gl_Position = ftransform();
    uv = gl_MultiTexCoord0.st;
    gl_FrontColor = gl_Color;
}
