// marblix-icons [--maskable] OUT_DIR NAME SIZE...: the desktop icon, composed from the game's embedded
// art, as NAME.svg and as NAME-SIZE.png for each size. --maskable draws it for a phone's launcher,
// which cuts its own shape out of the picture: a full-bleed background, the icon inside the middle
// 70 % (every launcher's shape keeps the middle 80 % circle).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/app_icon.hpp"
#include "platform/backend/sdl/svg_png.hpp"

namespace {

constexpr const char* kMaskBackground = "#1b1038";  // the page's background and theme colour

std::string Icon(int size, bool maskable) {
    std::string icon = marblix::AppIconSvg(size);
    if (!maskable || icon.empty()) return icon;
    // The icon's own drawing is 76 units square.
    const std::string s = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
           "\" viewBox=\"0 0 76 76\"><rect width=\"76\" height=\"76\" fill=\"" + kMaskBackground +
           "\"/><g transform=\"translate(11.4 11.4) scale(0.7)\">" + marblix::SvgBody(icon, "m") + "</g></svg>";
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
    if (maskable) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: marblix-icons [--maskable] OUT_DIR NAME [SIZE...]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    if (marblix::AppIconSvg(256).empty()) {
        std::fprintf(stderr, "marblix-icons: the icon's art is missing\n");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    {
        std::ofstream svg(out / (name + ".svg"), std::ios::binary);
        svg << Icon(256, maskable);
        if (!svg) {
            std::fprintf(stderr, "marblix-icons: cannot write %s.svg\n", name.c_str());
            return 1;
        }
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 4096) {
            std::fprintf(stderr, "marblix-icons: bad size %s\n", argv[i]);
            return 2;
        }
        std::string error;
        const std::filesystem::path png = out / (name + "-" + std::to_string(size) + ".png");
        if (!engine::WriteSvgAsPng(Icon(size, maskable), size, png, &error)) {
            std::fprintf(stderr, "marblix-icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
