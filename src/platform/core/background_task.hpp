#pragma once
// Work that should not hold up a frame: on a thread of its own where the platform has threads, at once on
// the calling thread where it has none (the browser build). Either way the result arrives through a future
// that is ready when the work is done, so callers poll it the same way.
#include <future>
#include <type_traits>
#include <utility>

namespace engine {

template <class Work>
std::future<std::invoke_result_t<Work>> RunInBackground(Work&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    std::promise<std::invoke_result_t<Work>> done;
    done.set_value(std::forward<Work>(work)());
    return done.get_future();
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace engine
