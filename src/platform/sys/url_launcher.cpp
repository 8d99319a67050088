#include "platform/sys/url_launcher.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace engine {

void LaunchBrowser(const std::string& url) {
    // No shell: the address is one argument, whatever characters it holds.
    pid_t pid = fork();
    if (pid == 0) {
        execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid > 0) {
        // Reap without blocking the frame: xdg-open returns quickly.
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
}

}  // namespace engine
