// The floor for the game's frame rate: a GLFW window of the game's size that only clears and
// swaps. Run it on the same X server as the game (tests/e2e/measure.py does); the frames per
// second are the items per second. The argument is the swap interval: 0 is vertical sync off.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

void BM_BareWindowClearAndSwap(benchmark::State& state) {
    if (!glfwInit()) {
        state.SkipWithError("no X display");
        return;
    }
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    GLFWwindow* window = glfwCreateWindow(WIDTH, HEIGHT, "bare window", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        state.SkipWithError("no window");
        return;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(static_cast<int>(state.range(0)));
    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    state.SetItemsProcessed(state.iterations());
    glfwDestroyWindow(window);
    glfwTerminate();
}

BENCHMARK(BM_BareWindowClearAndSwap)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

} // namespace
