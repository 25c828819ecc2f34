// The floor for the game's frame rate: a GLFW window of the game's size that only clears and
// swaps. Run it on the same X server as the game (tests/e2e/measure.py does); the frames per
// second are the items per second. The argument is the swap interval: 0 is vertical sync off.
//
// Beside it, the same window drawing one picture over the whole of it each frame, as the game
// does with its background: with a software renderer the cost of filling the window with a
// filtered picture sets a second floor that no amount of work on the game's own drawing lifts.
// And that window held to 60 frames a second: the floor of the CPU a paced game uses.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <vector>

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr int PICTURE_SIZE = 512; // the size of the game's background picture

GLFWwindow* openWindow(benchmark::State& state) {
    if (!glfwInit()) {
        state.SkipWithError("no X display");
        return nullptr;
    }
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    GLFWwindow* window = glfwCreateWindow(WIDTH, HEIGHT, "bare window", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        state.SkipWithError("no window");
        return nullptr;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(static_cast<int>(state.range(0)));
    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    return window;
}

void closeWindow(benchmark::State& state, GLFWwindow* window) {
    state.SetItemsProcessed(state.iterations());
    glfwDestroyWindow(window);
    glfwTerminate();
}

void BM_BareWindowClearAndSwap(benchmark::State& state) {
    GLFWwindow* window = openWindow(state);
    if (!window) {
        return;
    }
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    closeWindow(state, window);
}

// A picture with some detail, filtered linearly, bound and enabled.
GLuint makePicture() {
    std::vector<unsigned char> pixels(4 * PICTURE_SIZE * PICTURE_SIZE);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<unsigned char>((i * 7) % 251);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PICTURE_SIZE, PICTURE_SIZE, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    glEnable(GL_TEXTURE_2D);
    return texture;
}

// The picture stretched over the window, then the swap.
void drawPictureFrame(GLFWwindow* window) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(-1.0f, -1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(1.0f, -1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glfwSwapBuffers(window);
    glfwPollEvents();
}

void BM_WindowWithOnePicture(benchmark::State& state) {
    GLFWwindow* window = openWindow(state);
    if (!window) {
        return;
    }
    GLuint texture = makePicture();
    for (auto _ : state) {
        drawPictureFrame(window);
    }
    glDeleteTextures(1, &texture);
    closeWindow(state, window);
}

// CPU time of the whole process (the renderer's threads too), in seconds.
double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The floor for a game held to a frame rate: the same picture at most that many frames a
// second, sleeping in between. "cpu_per_second" is the CPU-seconds the process uses per
// second.
void BM_WindowWithOnePicturePaced(benchmark::State& state) {
    GLFWwindow* window = openWindow(state);
    if (!window) {
        return;
    }
    GLuint texture = makePicture();
    const double period = 1.0 / static_cast<double>(state.range(1));
    const double cpuBefore = processSeconds();
    const double start = glfwGetTime();
    double next = start;
    for (auto _ : state) {
        drawPictureFrame(window);
        next += period;
        for (double left = next - glfwGetTime(); left > 0.0; left = next - glfwGetTime()) {
            glfwWaitEventsTimeout(left);
        }
    }
    const double seconds = glfwGetTime() - start;
    state.counters["cpu_per_second"] = (processSeconds() - cpuBefore) / seconds;
    glDeleteTextures(1, &texture);
    closeWindow(state, window);
}

BENCHMARK(BM_BareWindowClearAndSwap)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

BENCHMARK(BM_WindowWithOnePicture)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

BENCHMARK(BM_WindowWithOnePicturePaced)
    ->Args({0, 60})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

} // namespace
