// marblix-icons ART_DIR OUT_DIR NAME SIZE...: the desktop icon from the game's art, as NAME.svg and
// as NAME-SIZE.png for each size.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "icon_art.hpp"
#include "platform/backend/sdl/svg_png.hpp"

namespace {

bool Read(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: marblix-icons ART_DIR OUT_DIR NAME [SIZE...]\n");
        return 2;
    }
    const std::filesystem::path art = argv[1], out = argv[2];
    const std::string name = argv[3];
    std::string cell, a, b, c;
    for (auto [file, text] : {std::pair{"cell_tile.svg", &cell}, std::pair{"ball_red.svg", &a},
                              std::pair{"ball_yellow.svg", &b}, std::pair{"ball_blue.svg", &c}})
        if (!Read(art / file, *text)) {
            std::fprintf(stderr, "marblix-icons: cannot read %s\n", (art / file).c_str());
            return 1;
        }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    {
        std::ofstream svg(out / (name + ".svg"), std::ios::binary);
        svg << marblix::icons::ComposeIcon(cell, a, b, c, 256);
        if (!svg) {
            std::fprintf(stderr, "marblix-icons: cannot write %s.svg\n", name.c_str());
            return 1;
        }
    }
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 4096) {
            std::fprintf(stderr, "marblix-icons: bad size %s\n", argv[i]);
            return 2;
        }
        std::string error;
        const std::filesystem::path png = out / (name + "-" + std::to_string(size) + ".png");
        if (!engine::WriteSvgAsPng(marblix::icons::ComposeIcon(cell, a, b, c, size), size, png, &error)) {
            std::fprintf(stderr, "marblix-icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
