// A drawn frame of a busy stage against as many bare sprites, through the same SDL renderer.

#include <benchmark/benchmark.h>

#include "common/GridMapData.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/window/BestRenderer.h"

namespace vantor {
namespace {

constexpr Screen screen{};
constexpr int tile = 48;

/// The ball bounces in a clearing, and the rest of the screen is full.
std::string crowdedStage() {
    constexpr int kinds[] = {3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 19, 39, 47};
    // Around these two cells, columns 12 to 14 of rows 5 to 9 stay empty. The loops fill the other
    // 375 of the 390 cells, and the kind changes with x + y, so that neighbours in a row or column
    // differ.
    std::vector<StageCell> cells{{1, 0, 13, 7}, {3, 0, 13, 8}};
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 26; ++x) {
            if (std::abs(x - 13) > 1 || std::abs(y - 7) > 2)
                cells.push_back({kinds[(x + y) % std::size(kinds)], 0, x, y});
        }
    }
    return writeStageText(cells, 1, 1);
}

template <class Draw>
Seconds timeOf(SDL_Renderer* renderer, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Reading a pixel waits until all is really drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Picture::Pixel pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return std::chrono::steady_clock::now() - start;
}

// Draws the game and the bare sprites in turn on the same renderer, so that both meet the same
// conditions, and reports how many times longer the game takes. The number of sprites comes from
// one drawn frame before the loop and stays fixed from then on.
void compareWithBareSprites(benchmark::State& state, SDL_Renderer* sdl) {
    const ScratchFolder folder;
    Driver game({.settings = {.folder = folder.path()}});
    game.playText(crowdedStage());
    game.wait(2s);
    Renderer renderer(game.engine(), {sdl});
    renderer.draw();
    const int sprites = renderer.statistics().sprites;

    const Handle<SDL_Texture, SDL_DestroyTexture> texture(
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tile, tile));
    // The top byte is the alpha, 0xc0 or 192 of 255, so each sprite has to be blended with what
    // lies below it.
    const std::vector<Picture::Pixel> pixels(tile * tile, 0xc05b6a9e);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), tile * sizeof pixels[0]);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const auto drawBareSprites = [&] {
        // A clip rectangle left over from the game's drawing would cut these sprites off.
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderClear(sdl);
        constexpr int columns = screen.width / tile;
        for (int i = 0; i < sprites; ++i) {
            // Fills rows from left to right: sprite number `columns` begins the second row, at y =
            // 48. Past the bottom, the remainder brings y back to the top, so that further sprites
            // still land on the screen and cost as much.
            const SDL_Rect place{i % columns * tile, i / columns * tile % screen.height, tile, tile};
            SDL_RenderCopy(sdl, texture.get(), nullptr, &place);
        }
    };

    // The first time, a driver compiles its shaders.
    timeOf(sdl, drawBareSprites);
    Seconds drawn{}, bare{};
    for ([[maybe_unused]] auto iteration : state) {
        // The game's own step stays outside the measured time, which covers drawing alone.
        game.frames();
        const Seconds frame = timeOf(sdl, [&] { renderer.draw(); });
        state.SetIterationTime(frame.count());
        drawn += frame;
        bare += timeOf(sdl, drawBareSprites);
    }
    state.counters["sprites"] = sprites;
    // A quotient of two durations is a plain number: 3 means that the frame took three times as
    // long as its sprites alone.
    state.counters["timesBareSprites"] = drawn / bare;
}

void drawnFrameInMemory(benchmark::State& state) {
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGB888));
    const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    compareWithBareSprites(state, renderer.get());
}

void drawnFrameInWindow(benchmark::State& state) {
    const Handle<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("Vantor", 0, 0, screen.width, screen.height, SDL_WINDOW_OPENGL));
    const auto renderer = createBestRenderer(window.get());
    if (!renderer) return state.SkipWithError("there is no display");
    compareWithBareSprites(state, renderer.get());
}

// The count is fixed because the library would otherwise choose it by the reported time, which
// leaves out the game's steps and the bare sprites.
BENCHMARK(drawnFrameInMemory)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawnFrameInWindow)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
