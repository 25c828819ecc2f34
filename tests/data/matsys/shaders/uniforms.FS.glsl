#version 120
// One uniform per kind of parameter; every one is used, so that all stay active.
uniform float f1;
uniform vec3 f3;
uniform ivec2 i2;
uniform ivec4 i4;
uniform vec2 fv2[2];
uniform vec4 fv4;
uniform int iv1[3];
uniform ivec3 iv3[2];
uniform sampler2D tex;
uniform vec4 keep = vec4(0.25, 0.5, 0.75, 1.0);
void main() {
    float s = f1 + f3.z + float(i2.y + i4.w + iv1[2] + iv3[1].z) + fv2[1].y + fv4.w;
    gl_FragColor = keep * s + texture2D(tex, vec2(0.5));
}
