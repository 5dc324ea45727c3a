// A bare SDL2 window with a renderer: the yardstick the game's own window is measured against.
// Prints the same figures as `marbletrail --frame-stats`.

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
const auto kStart = std::chrono::steady_clock::now();
}

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<double> times;
    double firstFrame = -1.0;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        Uint64 begin = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 94, 158, 69, 255);
        SDL_RenderClear(renderer);
        times.push_back(double(SDL_GetPerformanceCounter() - begin) / double(frequency));
        SDL_RenderPresent(renderer);
        if (firstFrame < 0.0) {
            firstFrame =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
        }
    }
    std::sort(times.begin(), times.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(
        stderr, "frames %zu first-frame %.0f ms median %.2f ms p99 %.2f ms peak-rss %ld MB\n",
        times.size(), firstFrame * 1000.0, times[times.size() / 2] * 1000.0,
        times[std::min(times.size() - 1, std::size_t(0.99 * double(times.size())))] * 1000.0,
        usage.ru_maxrss / 1024);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
