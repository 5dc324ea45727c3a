// A bare SDL2 window with a renderer: the yardstick the game's own window is measured against.
// Prints the same figures as `marbletrail --frame-stats`.
//
//   mt_bare_window [FRAMES] [--picture]
//
// With --picture it also draws one blended, scaled picture every frame, as any window that shows
// a picture must: on a software GL driver (a virtual display) the first such draw compiles the
// driver's drawing code, which costs time and memory a window that only clears never pays.

#include <SDL.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const auto kStart = std::chrono::steady_clock::now();

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A soft disc on a clear ground, like one of the game's pictures.
SDL_Texture* MakePicture(SDL_Renderer* renderer) {
    constexpr int kSize = 256;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              std::ptrdiff_t(y) * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - kSize / 2;
            const int dy = y - kSize / 2;
            const bool inside = dx * dx + dy * dy < (kSize / 2 - 4) * (kSize / 2 - 4);
            row[x] = inside ? 0xFFE0A040u : 0x00000000u;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    bool picture = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--picture") == 0) {
            picture = true;
        } else {
            frames = std::max(1, std::atoi(argv[i]));
        }
    }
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
    SDL_Texture* texture = picture ? MakePicture(renderer) : nullptr;
    std::vector<double> times;
    double firstFrame = -1.0;
    double cpuAtStart = 0.0;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    for (int i = 0; i < frames; ++i) {
        Uint64 begin = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 94, 158, 69, 255);
        SDL_RenderClear(renderer);
        if (texture) {
            const SDL_FRect to{float(100 + i % 200), 100.0f, 300.0f, 300.0f};
            SDL_RenderCopyF(renderer, texture, nullptr, &to);
        }
        SDL_RenderPresent(renderer);
        // Counted as the game counts its frames: the whole turn of the loop, the first left out.
        if (i > 0) times.push_back(double(SDL_GetPerformanceCounter() - begin) / double(frequency));
        if (firstFrame < 0.0) {
            firstFrame =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
            cpuAtStart = ProcessCpuSeconds();
        }
    }
    const double cpu = ProcessCpuSeconds() - cpuAtStart;
    const std::size_t early = std::min<std::size_t>(times.size(), 120);
    const double worstEarly =
        early ? *std::max_element(times.begin(), times.begin() + std::ptrdiff_t(early)) : 0.0;
    const double counted = double(times.size());
    std::sort(times.begin(), times.end());
    auto at = [&](double q) {
        if (times.empty()) return 0.0;
        return times[std::min(times.size() - 1, std::size_t(q * double(times.size())))];
    };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr,
                 "frames %zu first-frame %.0f ms median %.2f ms p99 %.2f ms worst %.2f ms "
                 "worst-of-first-120 %.2f ms cpu-per-frame %.2f ms peak-rss %ld MB\n",
                 times.size(), firstFrame * 1000.0, at(0.5) * 1000.0, at(0.99) * 1000.0,
                 times.empty() ? 0.0 : times.back() * 1000.0, worstEarly * 1000.0,
                 counted > 0 ? cpu / counted * 1000.0 : 0.0, usage.ru_maxrss / 1024);
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
