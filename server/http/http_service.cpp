#include "http/http_service.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>
#include <thread>

#include "db/connection.hpp"
#include "http/connection_watch.hpp"
#include "http/url_form.hpp"
#include "log.hpp"

namespace marblix_service {

namespace {

using Clock = std::chrono::steady_clock;

// The path as sent, made safe for a log: printable, bounded, without spaces or quotes.
std::string LoggablePath(const std::string& path) {
    std::string out;
    for (char c : path.substr(0, 80)) out += (c >= 0x21 && c <= 0x7E && c != '"') ? c : '?';
    if (path.size() > 80) out += "...";
    return out;
}

// A log value in quotes, with quotes and backslashes escaped and control characters replaced.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text.substr(0, 200)) {
        if (c == '"' || c == '\\') out += '\\';
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    }
    return out + "\"";
}

bool IsRequestId(const char* text) {
    const std::size_t n = std::strlen(text);
    if (n == 0 || n > 64) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

std::string AddressText(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "?";
    char host[INET6_ADDRSTRLEN] = "?";
    const sockaddr* sa = info->client_addr;
    if (sa->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(sa)->sin_addr, host, sizeof host);
    else if (sa->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr, host, sizeof host);
    return host;
}

const char* Header(MHD_Connection* connection, const char* name) {
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
}

bool IsForm(const char* contentType) {
    static const char kForm[] = "application/x-www-form-urlencoded";
    return contentType && strncasecmp(contentType, kForm, sizeof kForm - 1) == 0 &&
           (contentType[sizeof kForm - 1] == '\0' || contentType[sizeof kForm - 1] == ';');
}

// The player a request names, when it names one plainly; anything else is refused by the route.
bool PlayerKey(const FormParams& form, std::string& key) {
    for (const auto& [k, v] : form)
        if (k == "uuid") {
            if (v.empty() || v.size() > 19 || v.find_first_not_of("0123456789") != std::string::npos) return false;
            key = v;
            return true;
        }
    return false;
}

HttpAnswer RateLimited(int retryAfter) {
    HttpAnswer a = HttpAnswer::Json(429, R"({"respond":2,"error":"rate_limited"})", 2, "rate limited");
    a.headers.emplace_back("Retry-After", std::to_string(retryAfter));
    return a;
}

}  // namespace

struct HttpService::Exchange {
    Clock::time_point start = Clock::now();
    std::string rawUri;
    bool begun = false;      // the head is in and was checked
    bool answered = false;   // a response is queued
    bool answering = false;  // being answered: counted in answering_ until completed
    bool tooLarge = false;
    std::string body;
    HttpRequest request;
    HttpAnswer answer;
    std::string route = "other";
    std::string id;
    std::string origin;  // allowed to read the answer; empty: none
    ConnectionWatch::Entry* watch = nullptr;
};

// libmicrohttpd's callbacks, all on the thread that serves the connection.
struct HttpCallbacks {
    static MHD_Result Accept(void* cls, const sockaddr*, socklen_t) {
        return static_cast<HttpService*>(cls)->stopping_ ? MHD_NO : MHD_YES;
    }

    static void* UriLog(void* cls, const char* uri, MHD_Connection*) {
        auto* x = new HttpService::Exchange;
        x->rawUri = uri ? uri : "";
        (void)cls;
        return x;
    }

    static void Connection(void* cls, MHD_Connection* connection, void** socketContext,
                           MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<HttpService*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            ++self.metrics_.openConnections;
            const MHD_ConnectionInfo* fd = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            *socketContext = fd ? self.watch_->Opened(fd->connect_fd) : nullptr;
        } else {
            --self.metrics_.openConnections;
            if (*socketContext) self.watch_->Closed(static_cast<ConnectionWatch::Entry*>(*socketContext));
            *socketContext = nullptr;
        }
    }

    static MHD_Result Queue(HttpService& self, MHD_Connection* connection, HttpService::Exchange& x,
                            HttpAnswer answer) {
        x.answer = std::move(answer);
        x.answered = true;
        if (!x.answering) {
            x.answering = true;
            ++self.answering_;
        }
        if (x.watch) ConnectionWatch::Answering(x.watch);
        HttpAnswer& a = x.answer;
        MHD_Response* response = MHD_create_response_from_buffer(a.body.size(), a.body.data(), MHD_RESPMEM_PERSISTENT);
        if (!response) return MHD_NO;
        MHD_add_response_header(response, "Content-Type", a.contentType.c_str());
        MHD_add_response_header(response, "X-Request-Id", x.id.c_str());
        if (!x.origin.empty()) {
            MHD_add_response_header(response, "Access-Control-Allow-Origin", x.origin.c_str());
            MHD_add_response_header(response, "Vary", "Origin");
        }
        for (const auto& [name, value] : a.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
        if (self.stopping_) MHD_add_response_header(response, "Connection", "close");
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(a.status), response);
        MHD_destroy_response(response);  // the body stays with the exchange until the answer is sent
        return queued;
    }

    // The head is in: who asks, for what, from which page; what can be refused before any body.
    static bool Begin(HttpService& self, MHD_Connection* connection, HttpService::Exchange& x, const char* url,
                      const char* method, HttpAnswer& refusal) {
        x.begun = true;
        x.request.method = method ? method : "";
        x.request.path = url ? url : "";
        x.request.address = AddressText(connection);
        x.route = self.routes_.LabelOf(x.request.path);
        const std::size_t q = x.rawUri.find('?');
        if (q != std::string::npos) x.request.query = ParseUrlEncoded(std::string_view(x.rawUri).substr(q + 1));
        const char* id = Header(connection, "X-Request-Id");
        x.id = id && IsRequestId(id) ? id : self.idPrefix_ + std::to_string(self.nextId_++);

        // The browser build calls from its page's origin: that origin, and only a configured one, is
        // told it may read the answers.
        const char* originHeader = Header(connection, "Origin");
        const std::string origin = originHeader ? originHeader : "";
        const auto& allowed = self.options_.allowedOrigins;
        const bool originAllowed = std::find(allowed.begin(), allowed.end(), origin) != allowed.end();
        if (originAllowed) x.origin = origin;

        int retryAfter = 0;
        if (!self.addressLimiter_.Take(x.request.address, retryAfter)) {
            self.metrics_.CountRefusal("rate_limited");
            refusal = RateLimited(retryAfter);
            return false;
        }
        if (x.request.method == "OPTIONS") {
            refusal = HttpAnswer::Json(originAllowed ? 204 : 403, "", -1);
            if (originAllowed) {
                refusal.headers = {{"Access-Control-Allow-Methods", "POST, GET"},
                                   {"Access-Control-Allow-Headers", "Content-Type"},
                                   {"Access-Control-Max-Age", "600"}};
            }
            return false;
        }
        // A page elsewhere can send a form POST without asking first; its changes are refused, not
        // only its reading of the answer. Callers that send no Origin (the game, tools) are not pages.
        if (x.request.method == "POST" && originHeader && !originAllowed) {
            self.metrics_.CountRefusal("origin");
            refusal = FaultAnswer(403);
            refusal.fault = "origin not allowed";
            return false;
        }
        // A body somewhat over the cap is read and dropped, so that a client that only reads once it
        // has sent everything still gets its 413; one far over it is answered at once.
        const char* length = Header(connection, "Content-Length");
        const unsigned long long declared = length ? std::strtoull(length, nullptr, 10) : 0;
        if (declared > self.options_.maxBodyBytes) x.tooLarge = true;
        if (declared > 16 * self.options_.maxBodyBytes) {
            self.metrics_.CountRefusal("too_large");
            refusal = FaultAnswer(413);
            refusal.fault = "body over the cap";
            return false;
        }
        return true;
    }

    static HttpAnswer Route(HttpService& self, MHD_Connection* connection, HttpService::Exchange& x) {
        if (x.tooLarge) {
            self.metrics_.CountRefusal("too_large");
            HttpAnswer refusal = FaultAnswer(413);
            refusal.fault = "body over the cap";
            return refusal;
        }
        if (IsForm(Header(connection, "Content-Type"))) x.request.form = ParseUrlEncoded(x.body);
        std::string player;
        int retryAfter = 0;
        if (PlayerKey(x.request.form, player) && !self.playerLimiter_.Take(player, retryAfter)) {
            self.metrics_.CountRefusal("rate_limited");
            return RateLimited(retryAfter);
        }
        try {
            return self.routes_.Answer(x.request, x.route);
        } catch (const DatabaseError& e) {
            ++self.metrics_.databaseErrors;
            LogLine("error id=" + x.id + " path=" + LoggablePath(x.request.path) + " database: " + e.what());
        } catch (const std::exception& e) {
            LogLine("error id=" + x.id + " path=" + LoggablePath(x.request.path) + ": " + e.what());
        } catch (...) {
            LogLine("error id=" + x.id + " path=" + LoggablePath(x.request.path) + ": unknown failure");
        }
        HttpAnswer failed = FaultAnswer(500);
        failed.fault = "internal error";
        return failed;
    }

    static MHD_Result Access(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                             const char* uploadData, size_t* uploadSize, void** context) {
        auto& self = *static_cast<HttpService*>(cls);
        auto* x = static_cast<HttpService::Exchange*>(*context);
        if (!x) *context = x = new HttpService::Exchange;
        if (!x->begun) {
            ++self.metrics_.requestsInProgress;
            x->watch = Watched(connection);
            HttpAnswer refusal;
            if (!Begin(self, connection, *x, url, method, refusal)) return Queue(self, connection, *x, refusal);
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            if (!x->tooLarge && x->body.size() + *uploadSize > self.options_.maxBodyBytes) {
                x->tooLarge = true;
                x->body.clear();
                x->body.shrink_to_fit();
            } else if (!x->tooLarge) {
                x->body.append(uploadData, *uploadSize);
            }
            *uploadSize = 0;
            return MHD_YES;
        }
        if (x->answered) return MHD_YES;
        if (x->watch) ConnectionWatch::Answering(x->watch);
        x->answering = true;  // a stop waits for it from here, database and all
        ++self.answering_;
        return Queue(self, connection, *x, Route(self, connection, *x));
    }

    static ConnectionWatch::Entry* Watched(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<ConnectionWatch::Entry*>(info->socket_context) : nullptr;
    }

    static void Completed(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode code) {
        auto& self = *static_cast<HttpService*>(cls);
        std::unique_ptr<HttpService::Exchange> x(static_cast<HttpService::Exchange*>(*context));
        *context = nullptr;
        if (!x || !x->begun) return;
        --self.metrics_.requestsInProgress;
        if (x->answering) --self.answering_;
        if (x->watch) ConnectionWatch::Answered(x->watch);
        const double seconds = std::chrono::duration<double>(Clock::now() - x->start).count();
        const bool sent = code == MHD_REQUEST_TERMINATED_COMPLETED_OK;
        if (sent && x->answered)
            self.metrics_.CountRequest(x->route, x->answer.respond, seconds);
        else if (!x->answered && code == MHD_REQUEST_TERMINATED_TIMEOUT_REACHED)
            self.metrics_.CountRefusal("timeout");
        if (!self.options_.logRequests) return;
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.2f", seconds * 1000);
        std::string method = x->request.method.substr(0, 8);
        for (char& c : method)
            if (!std::isalpha(static_cast<unsigned char>(c))) c = '?';
        std::string line = "request id=" + x->id + " addr=" + x->request.address + " method=" + method +
                           " path=" + LoggablePath(x->request.path) +
                           " status=" + (x->answered ? std::to_string(x->answer.status) : std::string("none"));
        if (x->answered && x->answer.respond >= 0) line += " respond=" + std::to_string(x->answer.respond);
        line += std::string(" ms=") + ms;
        if (!sent) line += x->answered ? " outcome=not_sent" : " outcome=closed_before_answer";
        if (x->answered && !x->answer.fault.empty()) line += " fault=" + Quoted(x->answer.fault);
        LogRequestLine(line);
    }

    // The library's own complaints (a connection over the cap, a socket error) can come by the
    // thousand under attack: at most one a second reaches the log.
    static void Logger(void*, const char* format, va_list args) {
        static std::atomic<std::int64_t> lastMs{0};
        const std::int64_t now = ConnectionWatch::NowMs();
        std::int64_t last = lastMs.load();
        if (now - last < 1000 || !lastMs.compare_exchange_strong(last, now)) return;
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        std::string line = text;
        while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
        LogLine("http: " + line);
    }
};

HttpService::HttpService(HttpOptions options)
    : options_(std::move(options)),
      addressLimiter_(options_.perAddress),
      playerLimiter_(options_.perPlayer),
      watch_(std::make_unique<ConnectionWatch>(std::chrono::seconds(options_.idleSeconds + options_.requestSeconds),
                                               metrics_.connectionsCut)) {
    metrics_.requestThreads = options_.threads;
    // Request ids tell this process's requests apart from another's behind the same balancer.
    std::random_device random;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%08x-", static_cast<unsigned>(random()));
    idPrefix_ = prefix;
}

HttpService::~HttpService() {
    Stop();
    if (listenFd_ >= 0) ::close(listenFd_);
}

int HttpService::Bind() {
    const std::string where = options_.host + ":" + std::to_string(options_.port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (int rc = getaddrinfo(options_.host.c_str(), std::to_string(options_.port).c_str(), &hints, &found); rc != 0)
        throw std::runtime_error("cannot listen on " + where + ": " + gai_strerror(rc));
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, freeaddrinfo);
    const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) throw std::runtime_error("cannot listen on " + where + ": " + std::strerror(errno));
    // SO_REUSEADDR lets a restart bind past connections in TIME_WAIT; it never lets two live
    // services share a port (SO_REUSEPORT would, splitting the players between them).
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EADDRINUSE)
            throw std::runtime_error("cannot listen on " + where +
                                     ": the address is already in use (is another marblix-service running there?)");
        throw std::runtime_error("cannot listen on " + where + ": " + std::strerror(error));
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    listenFd_ = fd;
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

void HttpService::Start() {
    if (listenFd_ < 0) throw std::runtime_error("the HTTP server is not bound");
    const unsigned threads = static_cast<unsigned>(std::max(1, options_.threads));
    const unsigned connections = std::max(threads, static_cast<unsigned>(options_.maxConnections));
    daemon_ = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_ERROR_LOG, 0, nullptr, nullptr,
                               &HttpCallbacks::Access, this, MHD_OPTION_EXTERNAL_LOGGER, &HttpCallbacks::Logger, this,
                               MHD_OPTION_LISTEN_SOCKET, listenFd_, MHD_OPTION_THREAD_POOL_SIZE, threads,
                               MHD_OPTION_CONNECTION_LIMIT, connections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
                               static_cast<unsigned>(options_.maxConnectionsPerAddress), MHD_OPTION_CONNECTION_TIMEOUT,
                               static_cast<unsigned>(options_.idleSeconds), MHD_OPTION_URI_LOG_CALLBACK,
                               &HttpCallbacks::UriLog, this, MHD_OPTION_NOTIFY_COMPLETED, &HttpCallbacks::Completed,
                               this, MHD_OPTION_NOTIFY_CONNECTION, &HttpCallbacks::Connection, this, MHD_OPTION_END);
    if (!daemon_) throw std::runtime_error("the HTTP server did not start");
}

void HttpService::Stop() {
    if (!daemon_) return;
    stopping_ = true;
    // From here new connections are closed as they come (Accept), and the answers in flight tell
    // their clients to close. (The library's own quiescing can abort the process in thread-pool epoll
    // mode when a worker is busy with its listening socket.)
    // Requests being answered are waited for; one whose body is still coming gets a moment, not the
    // whole grace: a slow sender must not hold up the stop.
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(options_.stopSeconds);
    while (Clock::now() < deadline &&
           (answering_ > 0 || (metrics_.requestsInProgress > 0 && Clock::now() < start + std::chrono::seconds(1))))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    MHD_stop_daemon(daemon_);  // closes the listening socket too
    daemon_ = nullptr;
    listenFd_ = -1;
}

}  // namespace marblix_service
