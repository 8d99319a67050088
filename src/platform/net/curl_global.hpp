#pragma once
// libcurl for the whole process, loaded when the game first needs the network instead of before main:
// with its closure (TLS, Kerberos, LDAP, SSH, IDN: some 33 libraries) it cost every start about 12 ms
// before the first frame could be drawn. It is loaded and initialised once, on a thread of its own.
#include <string>

namespace engine {

struct CurlApi;  // platform/net/curl_api.hpp

// Starts loading and initialising libcurl (the first call; later ones do nothing). Never blocks.
void LoadCurlSoon();

// For a window's start: libcurl is not loaded on first need but when LoadCurlSoon() is called (once
// the first frame is on screen), so that its loading does not compete with drawing that frame.
// Transfers asked for meanwhile wait.
void PutOffCurl();

// What a transport calls when it needs libcurl: unless the loading was put off, loads it and waits
// until it is there (once per run, as a linked library would cost at start), so that without a
// window transfers begin exactly when they are asked for.
void LoadCurlWhenNeeded();

// libcurl, once loaded and initialised; nullptr while it is still loading or when it cannot be had
// (then CurlFailure() says why). Never blocks.
const CurlApi* CurlIfReady();

// Empty while libcurl is loading or ready; otherwise why it could not be loaded or initialised.
std::string CurlFailure();

}  // namespace engine
