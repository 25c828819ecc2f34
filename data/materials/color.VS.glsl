// Flat colour: positions only.
void main() {
    gl_Position = ftransform();
}
