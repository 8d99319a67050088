// marblix-icons OUT_DIR NAME SIZE...: the desktop icon, composed from the game's embedded art, as
// NAME.svg and as NAME-SIZE.png for each size.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/app_icon.hpp"
#include "platform/backend/sdl/svg_png.hpp"

// Exit code 2 means bad arguments and 1 means missing art or a failed write. With no sizes given,
// only the SVG is produced.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: marblix-icons OUT_DIR NAME [SIZE...]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    // Checked before the output directory is created, so missing art leaves nothing behind.
    if (marblix::AppIconSvg(256).empty()) {
        std::fprintf(stderr, "marblix-icons: the icon's art is missing\n");
        return 1;
    }
    std::error_code ec;
    // A failure here is not reported by itself: without the directory the SVG stream below cannot
    // open, and its check ends the run.
    std::filesystem::create_directories(out, ec);
    {
        std::ofstream svg(out / (name + ".svg"), std::ios::binary);
        svg << marblix::AppIconSvg(256);
        if (!svg) {
            std::fprintf(stderr, "marblix-icons: cannot write %s.svg\n", name.c_str());
            return 1;
        }
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi yields 0 for text that does not start with a number, so the lower bound turns such
        // words away too. PNGs already written for earlier sizes stay.
        if (size < 8 || size > 4096) {
            std::fprintf(stderr, "marblix-icons: bad size %s\n", argv[i]);
            return 2;
        }
        std::string error;
        const std::filesystem::path png = out / (name + "-" + std::to_string(size) + ".png");
        if (!engine::WriteSvgAsPng(marblix::AppIconSvg(size), size, png, &error)) {
            std::fprintf(stderr, "marblix-icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
