#include "platform/net/curl_global.hpp"

#include <dlfcn.h>

#include <atomic>
#include <future>
#include <mutex>

#include "platform/net/curl_api.hpp"

// Debian's libcurl links GnuTLS through librtmp and libldap, which use it for rtmp and ldaps addresses
// alone; the game's transfers are http and https only, over OpenSSL. GnuTLS initialises itself as soon as
// it is loaded (random pool, system priorities, PKCS#11 set-up), which left ~0.9 MB resident for nothing.
// A program opts out by defining this function (GnuTLS's own GNUTLS_SKIP_GLOBAL_INIT does the same); the
// link exports it so the loader binds GnuTLS's weak one to it. Either user of GnuTLS calls
// gnutls_global_init itself before it needs it.
extern "C" int _gnutls_global_init_skip();
extern "C" int _gnutls_global_init_skip() { return 1; }

namespace engine {
namespace {

// The library's name by its ABI (libcurl's soname since 7.16), as the dynamic linker would find it.
constexpr const char* kLibrary = "libcurl.so.4";

enum class Phase { Loading, Ready, Failed };

struct Loaded {
    std::atomic<Phase> phase{Phase::Loading};
    CurlApi api;
    std::string failure;  // written before phase turns Failed
    std::once_flag started;
    std::atomic<bool> putOff{false};
    std::shared_future<void> loader;  // waited for at exit, should the game end while libcurl still loads
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

template <typename F>
bool Find(void* library, const char* name, F& slot, std::string& failure) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    if (!slot && failure.empty()) failure = std::string("libcurl has no ") + name;
    return slot != nullptr;
}

void Load(Loaded& s) {
    // The handle is never closed: libcurl stays for the rest of the run, as a linked library would.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    std::string failure;
    if (!library) {
        const char* why = dlerror();
        failure = std::string("libcurl could not be loaded: ") + (why ? why : kLibrary);
    } else {
        CurlApi& a = s.api;
        decltype(&curl_global_init) globalInit = nullptr;
        Find(library, "curl_global_init", globalInit, failure);
        Find(library, "curl_easy_init", a.easyInit, failure);
        Find(library, "curl_easy_cleanup", a.easyCleanup, failure);
        Find(library, "curl_easy_setopt", a.easySetopt, failure);
        Find(library, "curl_easy_getinfo", a.easyGetinfo, failure);
        Find(library, "curl_easy_strerror", a.easyStrerror, failure);
        Find(library, "curl_multi_init", a.multiInit, failure);
        Find(library, "curl_multi_cleanup", a.multiCleanup, failure);
        Find(library, "curl_multi_add_handle", a.multiAddHandle, failure);
        Find(library, "curl_multi_remove_handle", a.multiRemoveHandle, failure);
        Find(library, "curl_multi_perform", a.multiPerform, failure);
        Find(library, "curl_multi_info_read", a.multiInfoRead, failure);
        Find(library, "curl_multi_strerror", a.multiStrerror, failure);
        Find(library, "curl_slist_append", a.slistAppend, failure);
        Find(library, "curl_slist_free_all", a.slistFreeAll, failure);
        // libcurl is never cleaned up: handles may still be alive in static objects at exit, and the OS
        // reclaims everything anyway.
        if (failure.empty())
            if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
                failure = std::string("libcurl initialisation failed: ") + a.easyStrerror(code);
    }
    if (failure.empty()) {
        s.phase.store(Phase::Ready, std::memory_order_release);
    } else {
        s.failure = std::move(failure);
        s.phase.store(Phase::Failed, std::memory_order_release);
    }
}

}  // namespace

void LoadCurlSoon() {
    Loaded& s = State();
    std::call_once(s.started, [&s] { s.loader = std::async(std::launch::async, [&s] { Load(s); }).share(); });
}

void PutOffCurl() { State().putOff.store(true); }

void LoadCurlWhenNeeded() {
    Loaded& s = State();
    if (s.putOff.load()) return;
    LoadCurlSoon();
    s.loader.wait();
}

const CurlApi* CurlIfReady() {
    const Loaded& s = State();
    return s.phase.load(std::memory_order_acquire) == Phase::Ready ? &s.api : nullptr;
}

std::string CurlFailure() {
    const Loaded& s = State();
    return s.phase.load(std::memory_order_acquire) == Phase::Failed ? s.failure : std::string{};
}

}  // namespace engine
