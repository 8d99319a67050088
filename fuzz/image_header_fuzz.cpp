// The picture header reader on any bytes: it never reads past the end (the sanitizers watch) and a
// size it gives is never zero; the same bytes give the same answer.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.hpp"
#include "platform/render/image_header.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto got = engine::ReadImageSize({data, size});
    if (got) fuzz::Check(got->width > 0 && got->height > 0, "a size is never zero");
    fuzz::Check(engine::ReadImageSize({data, size}) == got, "the same bytes, the same answer");
    return 0;
}
